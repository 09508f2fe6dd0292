// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A full disk, for real: a tmpfs of 1 MiB mounted on the folder, unmounted when it goes, and
// filled up to the room asked for. Only where the test may mount (root, or CAP_SYS_ADMIN):
// tests skip where isMounted() is false.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : m_path(QFile::encodeName(folder))
    {
        ::mkdir(m_path.constData(), 0700);
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            "size=1m,mode=0700") == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
        ::rmdir(m_path.constData());
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // Fills the disk with a file of its own ("<folder>/.filler"), then gives back room bytes
    // of it.
    bool leaveRoom(qint64 room)
    {
        const QByteArray filler = m_path + "/.filler";
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        qint64 size = 0;
        while (::write(fd, block.constData(), size_t(block.size())) == block.size())
            size += block.size();
        const bool full = errno == ENOSPC;
        const bool cut = ::ftruncate(fd, off_t(std::max<qint64>(0, size - room))) == 0;
        ::close(fd);
        return full && cut;
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
};
