// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesdocument.h"

#include "common/contentfile.h"
#include "common/errors.h"
#include "common/messages.h"
#include "notes/notesfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace notes {
namespace {

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A lock that only a living copy of the program holds: one whose process is gone is taken
// over, however old it is, and one whose process lives is never taken, however old.
std::unique_ptr<QLockFile> makeLock()
{
    auto lock = std::make_unique<QLockFile>(LockName);
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

Document::Document() = default;

Document::~Document() = default;

QString Document::openElsewhereMessage()
{
    return messages::notesOpenElsewhere();
}

bool Document::heldElsewhere() const
{
    return m_lockFile && !m_lockFile->isLocked() &&
           m_lockFile->error() == QLockFile::LockFailedError;
}

void Document::takeLock()
{
    if (!m_lockFile)
        m_lockFile = makeLock();
    if (!m_lockFile->isLocked())
        m_lockFile->tryLock(0);
}

Document::DiskState Document::stat()
{
    DiskState state;
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(FileName).constData(), &info) != 0)
        return state;
    state.present = true;
    state.regular = S_ISREG(info.st_mode);
    state.size = info.st_size;
    state.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#else
    const QFileInfo info(FileName);
    if (!info.exists())
        return state;
    state.present = true;
    state.regular = info.isFile();
    state.size = info.size();
    state.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
#endif
    return state;
}

QString Document::open()
{
    m_opened = true;
    takeLock();
    // Until the file is read, saving asks before it replaces the file.
    m_unreadable = true;
    // Taken before reading: should the file change meanwhile, its time no longer matches and
    // its content is compared when saving.
    DiskState state = stat();
    const std::optional<QByteArray> bytes = readBytes(FileName);
    m_unreadable = false;
    if (!bytes) {
        m_known = DiskState();
        return QString();
    }
    state.digest = digestOf(*bytes);
    m_known = state;
    return textOf(*bytes);
}

QString Document::savedText()
{
    return read(FileName).value_or(QString());
}

bool Document::unchanged(const DiskState &now) const
{
    if (now.present != m_known.present)
        return false;
    if (!now.present)
        return true;
    if (now.size != m_known.size)
        return false;
    if (now.modifiedNs == m_known.modifiedNs)
        return true;
    // Touched, or written again with the same text: only the content tells.
    try {
        return digestOf(content::read(FileName)) == m_known.digest;
    } catch (const AppError &) {
        return false;
    }
}

Document::Consent Document::consentNeeded() const
{
    if (m_unreadable)
        return existsAtName(FileName) ? Consent::Unread : Consent::NotNeeded;
    if (!m_opened)
        return Consent::NotNeeded;
    const DiskState now = stat();
    // Something other than a file at the name cannot be replaced: saving says so, asking
    // would not help.
    if (now.present && !now.regular)
        return Consent::NotNeeded;
    return unchanged(now) ? Consent::NotNeeded : Consent::Changed;
}

void Document::save(const QByteArray &bytes)
{
    if (heldElsewhere())
        throw AppError(openElsewhereMessage());
    notes::save(bytes, consentNeeded() != Consent::NotNeeded);
    m_unreadable = false;
    m_known = stat();
    m_known.digest = digestOf(bytes);
}

void Document::removeLeftovers()
{
    const std::unique_ptr<QLockFile> lock = makeLock();
    if (lock->tryLock(0))
        notes::removeLeftovers();
}

} // namespace notes
