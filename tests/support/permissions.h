// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// File permission bits hold for the calling thread for as long as it lives, also when the
// tests run as root: the capabilities that override them are set aside, then restored.
class PermissionsHold
{
public:
    PermissionsHold()
    {
#ifdef Q_OS_LINUX
        if (::geteuid() != 0 || !get(m_saved))
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[0].effective &= ~(1u << cap);
        m_lowered = set(lowered);
#endif
    }
    ~PermissionsHold()
    {
#ifdef Q_OS_LINUX
        if (m_lowered)
            set(m_saved);
#endif
    }
    PermissionsHold(const PermissionsHold &) = delete;
    PermissionsHold &operator=(const PermissionsHold &) = delete;

private:
#ifdef Q_OS_LINUX
    static bool get(__user_cap_data_struct *data)
    {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capget, &header, data) == 0;
    }
    static bool set(__user_cap_data_struct *data)
    {
        __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(SYS_capset, &header, data) == 0;
    }
    __user_cap_data_struct m_saved[2] = {};
    bool m_lowered = false;
#endif
};
