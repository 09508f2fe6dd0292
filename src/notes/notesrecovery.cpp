// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesrecovery.h"

#include "common/contentfile.h"
#include "common/errors.h"
#include "common/messages.h"
#include "notes/notesfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

NotesRecovery::TimerFactory timerFactory;

class SingleShotTimer final : public NotesRecovery::Timer
{
public:
    explicit SingleShotTimer(std::function<void()> timeout)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(NotesRecovery::Delay);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(timeout));
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

// The notes file's permission bits, which the copy of its edits gets too, and private ones
// when there is no notes file yet. The owner may always read and write the copy.
unsigned permissionsOfNotes()
{
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(QFile::encodeName(notes::FileName).constData(), &info) == 0 && S_ISREG(info.st_mode))
        return unsigned(info.st_mode & 0777) | 0600;
#endif
    return 0600;
}

// The error's message, or nothing when the copy is on disk.
QString writeRecovery(const QString &text)
{
    try {
        const QByteArray bytes = content::encode(text);
        // Never a copy that the next start would refuse to read.
        if (bytes.size() > content::Capacity)
            return messages::recoveryTooLarge();
        notes::write(notes::RecoveryName, bytes,
                     {notes::InPlace::Refused, notes::Links::Replace, permissionsOfNotes()});
        return QString();
    } catch (const AppError &e) {
        // Nothing may leave the writer thread's event loop; the caller reports the failure.
        return e.message();
    } catch (...) {
        return messages::cannotCreate(notes::RecoveryName);
    }
}

} // namespace

void NotesRecovery::setTimerFactory(TimerFactory factory)
{
    timerFactory = std::move(factory);
}

NotesRecovery::NotesRecovery(std::function<QString()> text, std::function<bool()> edited,
                             QObject *parent)
    : QObject(parent), m_text(std::move(text)), m_edited(std::move(edited))
{
    auto timeout = [this] { writeLater(); };
    m_timer = timerFactory ? timerFactory(timeout) : std::make_unique<SingleShotTimer>(timeout);
    m_writer.setObjectName(QStringLiteral("NotesRecovery"));
    m_writerContext.moveToThread(&m_writer);
}

NotesRecovery::~NotesRecovery()
{
    if (!m_writer.isRunning())
        return;
    // Steps already given still run; the file is never left half done.
    post([] { QThread::currentThread()->quit(); });
    m_writer.wait();
}

void NotesRecovery::schedule()
{
    if (!m_timer->isActive())
        m_timer->start();
}

void NotesRecovery::writeLater()
{
    if (!m_edited())
        return;
    // The copy is taken here; encoding and writing happen on the writer thread.
    post([this, text = m_text()] {
        const QString error = writeRecovery(text);
        QMetaObject::invokeMethod(
            this, [this, error] { finished(error); }, Qt::QueuedConnection);
    });
}

void NotesRecovery::finished(const QString &error)
{
    if (error.isEmpty()) {
        m_failureReported = false;
    } else if (!m_failureReported) {
        // Once, not every two seconds while the learner types.
        m_failureReported = true;
        errors::report(error);
    }
    emit written(error.isEmpty());
}

void NotesRecovery::writeNow()
{
    m_timer->stop();
    if (!m_edited())
        return;
    const QString text = m_text();
    QString error;
    if (m_writer.isRunning())
        QMetaObject::invokeMethod(
            &m_writerContext, [&] { error = writeRecovery(text); }, Qt::BlockingQueuedConnection);
    else
        error = writeRecovery(text);
    if (!error.isEmpty())
        throw AppError(error);
}

void NotesRecovery::discard()
{
    m_timer->stop();
    const auto remove = [] { QFile::remove(notes::RecoveryName); };
    // After any write still pending, which must not bring the file back once it is gone.
    if (m_writer.isRunning())
        QMetaObject::invokeMethod(&m_writerContext, remove, Qt::BlockingQueuedConnection);
    else
        remove();
}

void NotesRecovery::post(std::function<void()> step)
{
    if (!m_writer.isRunning())
        m_writer.start(QThread::LowPriority);
    QMetaObject::invokeMethod(&m_writerContext, std::move(step), Qt::QueuedConnection);
}

bool NotesRecovery::isPending()
{
#ifdef Q_OS_UNIX
    // The name itself, not what a link there points to: only a file the program wrote.
    struct stat recovery;
    if (::lstat(QFile::encodeName(notes::RecoveryName).constData(), &recovery) != 0 ||
        !S_ISREG(recovery.st_mode) || recovery.st_uid != ::geteuid())
        return false;
    struct stat saved;
    if (::stat(QFile::encodeName(notes::FileName).constData(), &saved) != 0)
        return true;
    const auto ns = [](const struct stat &s) {
        return qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    };
    // A tie is offered: dropping edits is the worse mistake.
    return ns(recovery) >= ns(saved);
#else
    const QFileInfo recovery(notes::RecoveryName);
    if (!recovery.isFile() || recovery.isSymLink())
        return false;
    const QFileInfo saved(notes::FileName);
    return !saved.exists() || recovery.lastModified() >= saved.lastModified();
#endif
}

QString NotesRecovery::read()
{
    return content::load(notes::RecoveryName, content::LineBreak::CrLf,
                         content::Trust::OwnFileOnly);
}
