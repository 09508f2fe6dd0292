// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/temporaryfile.h"

#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#else
#include <QFile>
#endif

namespace files {

int createBeside(const QByteArray &target, unsigned permissions, QByteArray &name)
{
#ifdef Q_OS_UNIX
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = target + '.';
        for (int i = 0; i < 6; ++i)
            candidate += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        const int fd =
            ::open(candidate.constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, permissions);
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
#else
    Q_UNUSED(target);
    Q_UNUSED(permissions);
    Q_UNUSED(name);
    errno = ENOSYS;
    return -1;
#endif
}

} // namespace files
