// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesfile.h"

#include "common/contentfile.h"
#include "common/errors.h"
#include "common/messages.h"
#include "common/temporaryfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace notes {
namespace {

using errors::WriteStep;

#ifdef Q_OS_UNIX

// Names are passed to the system as the bytes they are, relative to the working directory,
// so that a folder whose name is not valid UTF-8 needs no absolute path.
QByteArray native(const QString &name)
{
    return QFile::encodeName(name);
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // False when closing reports that written data was lost.
    bool close()
    {
        if (m_fd < 0)
            return true;
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    int m_fd;
};

// Writes all the bytes at the offset; done counts those written, also when it fails.
bool writeAt(int fd, const char *data, qint64 size, qint64 offset, qint64 &done)
{
    done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size_t(std::min<qint64>(size - done, 1 << 30)),
                                   off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

bool readAt(int fd, QByteArray &into, qint64 size)
{
    into.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into.data() + done, size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Makes sure the file has room for size bytes before any is written, so a full disk is found
// before the old text is touched. The error, or 0. The C library reserves block by block
// where the file system itself cannot.
int reserve(int fd, qint64 size)
{
    if (size == 0)
        return 0;
    int error;
    do
        error = ::posix_fallocate(fd, 0, off_t(size));
    while (error == EINTR);
    return error == EOPNOTSUPP ? 0 : error;
}

// Where a chain of links at the name ends: the file the learner's link stands for.
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return path;
        target.truncate(n);
        const qsizetype slash = path.lastIndexOf('/');
        path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
    }
    return path; // a loop of links: opening it says so
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The rename is on disk once the folder is.
void syncFolder(const QByteArray &path)
{
    const Descriptor folder(::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.isOpen())
        ::fsync(folder.get());
}

// A new file beside the target, removed again unless it was renamed into place.
class TemporaryFile
{
public:
    // The error, or 0.
    int create(const QByteArray &target, mode_t mode)
    {
        QByteArray name;
        const int fd = files::createBeside(target, mode, name);
        if (fd < 0)
            return errno;
        m_name = name;
        m_fd.reset(fd);
        return 0;
    }
    ~TemporaryFile()
    {
        m_fd.close();
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    Descriptor &fd() { return m_fd; }
    const QByteArray &name() const { return m_name; }
    void renamed() { m_name.clear(); }

private:
    QByteArray m_name;
    Descriptor m_fd;
};

// The folder refuses new files: the file itself is rewritten, with its old bytes kept in
// memory to be put back if writing fails midway.
void writeInPlace(const QString &name, const QByteArray &path, const QByteArray &bytes, Links links)
{
    const int flags = O_CLOEXEC | O_NOCTTY | (links == Links::Replace ? O_NOFOLLOW : 0);
    Descriptor fd(::open(path.constData(), O_RDWR | flags));
    bool restorable = fd.isOpen();
    if (!fd.isOpen() && errno == EACCES) // writable but unreadable: written without a way back
        fd.reset(::open(path.constData(), O_WRONLY | flags));
    if (!fd.isOpen())
        throw errors::cannotWrite(name, errno, WriteStep::File);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw errors::cannotWrite(name, 0, WriteStep::File);
    const qint64 oldSize = info.st_size;
    QByteArray old;
    if (restorable)
        restorable = readAt(fd.get(), old, oldSize);

    if (const int error = reserve(fd.get(), bytes.size())) {
        // Nothing of the old text was touched; only the size may have grown (where the C
        // library reserves block by block). Should cutting it back fail, the old text is still
        // whole at its start.
        if (::fstat(fd.get(), &info) == 0 && info.st_size != oldSize) {
            [[maybe_unused]] const int cut = ::ftruncate(fd.get(), off_t(oldSize));
        }
        throw errors::cannotWrite(name, error, WriteStep::File);
    }
    qint64 overwritten = 0;
    int error = 0;
    if (!writeAt(fd.get(), bytes.constData(), bytes.size(), 0, overwritten))
        error = errno;
    else if (::ftruncate(fd.get(), off_t(bytes.size())) != 0 || ::fsync(fd.get()) != 0)
        error = errno;
    if (error == 0)
        return;
    if (restorable) {
        // Only the part written over needs putting back; the rest was never touched.
        qint64 restored = 0;
        writeAt(fd.get(), old.constData(), std::min(overwritten, oldSize), 0, restored);
        if (::ftruncate(fd.get(), off_t(oldSize)) == 0)
            ::fsync(fd.get());
    }
    throw errors::cannotWrite(name, error, WriteStep::File);
}

#endif // Q_OS_UNIX

// rename(2): replaces the target in one step, which QFile::rename refuses to do. Never
// follows a link at either name. The error, or 0.
int replaceByRename(const QString &from, const QString &to)
{
#ifdef Q_OS_UNIX
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
#else
    QFile::remove(to);
    return QFile::rename(from, to) ? 0 : EIO;
#endif
}

} // namespace

bool existsAtName(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();
}

std::optional<QByteArray> readBytes(const QString &name)
{
    // A dangling link is no first use: something is there that cannot be read.
    if (!existsAtName(name))
        return std::nullopt;
    return content::read(name);
}

std::optional<QString> read(const QString &name)
{
    const std::optional<QByteArray> bytes = readBytes(name);
    if (!bytes)
        return std::nullopt;
    return textOf(*bytes);
}

QString textOf(const QByteArray &bytes)
{
    return content::decode(content::normalizeLineBreaks(bytes));
}

void write(const QString &name, const QByteArray &bytes, const WriteRules &rules)
{
#ifdef Q_OS_UNIX
    const QByteArray path = rules.links == Links::Follow ? followLinks(native(name)) : native(name);
    struct stat old;
    const bool replacesFile = ::lstat(path.constData(), &old) == 0 && S_ISREG(old.st_mode);
    std::optional<mode_t> exact;
    if (rules.permissions)
        exact = mode_t(*rules.permissions);
    else if (replacesFile)
        exact = old.st_mode & 07777;

    TemporaryFile temp;
    // Made private, and given its bits before anything is written into it; a new file
    // without bits asked for gets the usual ones, through the umask.
    if (const int error = temp.create(path, exact ? 0600 : 0666)) {
        const bool folderRefuses = error == EACCES || error == EPERM || error == EROFS;
        if (folderRefuses && replacesFile && rules.inPlace == InPlace::Allowed)
            return writeInPlace(name, path, bytes, rules.links);
        throw errors::cannotWrite(name, error, WriteStep::Folder);
    }
    const auto fail = [&name](int error, WriteStep step) {
        return errors::cannotWrite(name, error, step);
    };
    if (exact && ::fchmod(temp.fd().get(), *exact) != 0)
        throw fail(errno, WriteStep::File);
    if (const int error = reserve(temp.fd().get(), bytes.size()))
        throw fail(error, WriteStep::File);
    qint64 done = 0;
    if (!writeAt(temp.fd().get(), bytes.constData(), bytes.size(), 0, done) ||
        ::fsync(temp.fd().get()) != 0 || !temp.fd().close())
        throw fail(errno, WriteStep::File);
    if (::rename(temp.name().constData(), path.constData()) != 0)
        throw fail(errno, WriteStep::Folder);
    temp.renamed();
    syncFolder(path);
#else
    QSaveFile file(name);
    file.setDirectWriteFallback(rules.inPlace == InPlace::Allowed);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw errors::cannotWrite(name, 0, WriteStep::File);
    if (rules.permissions)
        QFile::setPermissions(name, QFileDevice::Permissions(*rules.permissions));
#endif
}

QByteArray encodeForSaving(const QString &text)
{
    QByteArray bytes = content::encode(text);
    if (bytes.size() > content::Capacity)
        throw AppError(messages::notesTooLargeToSave());
    return bytes;
}

void save(const QByteArray &bytes, bool keepOld)
{
    // The backup is made before writing: writing in place would truncate the old file first.
    const bool movedAside = keepOld && existsAtName(FileName);
    if (movedAside) {
        if (const int error = replaceByRename(FileName, BackupName))
            throw errors::cannotWrite(BackupName, error, WriteStep::Folder);
    }
    try {
        write(FileName, bytes, {InPlace::Allowed, Links::Follow, std::nullopt});
    } catch (const AppError &) {
        if (movedAside)
            replaceByRename(BackupName, FileName);
        throw;
    }
}

void removeLeftovers()
{
    // Named as the temporary files above are, and as those of Qt's QSaveFile, which earlier
    // versions of the program saved with.
    static const QRegularExpression temporary(
        QStringLiteral("^Beleske\\.nuv(\\.oporavak)?\\.[A-Za-z0-9]{6}$"));
    const QStringList names =
        QDir(QStringLiteral(".")).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!temporary.match(name).hasMatch())
            continue;
#ifdef Q_OS_UNIX
        struct stat info;
        if (::lstat(native(name).constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid())
            continue;
#endif
        QFile::remove(name);
    }
}

} // namespace notes
