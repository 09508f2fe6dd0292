// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesrecovery.h"

#include "common/contentfile.h"
#include "common/errors.h"
#include "common/messages.h"
#include "notes/notesfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool writeRecovery(const QString &text)
{
    try {
        notes::write(notes::RecoveryName, content::encode(text), notes::InPlace::Refused);
        return true;
    } catch (...) {
        // Nothing may leave the writer thread's event loop; the caller reports the failure.
        return false;
    }
}

} // namespace

NotesRecovery::NotesRecovery(std::function<QString()> text, std::function<bool()> edited,
                             QObject *parent)
    : QObject(parent), m_text(std::move(text)), m_edited(std::move(edited))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &NotesRecovery::writeLater);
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
    if (!m_timer.isActive())
        m_timer.start();
}

void NotesRecovery::writeLater()
{
    if (!m_edited())
        return;
    // The copy is taken here; encoding and writing happen on the writer thread.
    post([this, text = m_text()] {
        const bool ok = writeRecovery(text);
        QMetaObject::invokeMethod(
            this, [this, ok] { written(ok); }, Qt::QueuedConnection);
    });
}

void NotesRecovery::written(bool ok)
{
    if (ok) {
        m_failureReported = false;
        return;
    }
    // Once, not every two seconds while the learner types.
    if (m_failureReported)
        return;
    m_failureReported = true;
    errors::report(messages::cannotCreate(notes::RecoveryName));
}

void NotesRecovery::writeNow()
{
    m_timer.stop();
    if (!m_edited())
        return;
    const QString text = m_text();
    bool ok = false;
    if (m_writer.isRunning())
        QMetaObject::invokeMethod(
            &m_writerContext, [&] { ok = writeRecovery(text); }, Qt::BlockingQueuedConnection);
    else
        ok = writeRecovery(text);
    if (!ok)
        throw AppError(messages::cannotCreate(notes::RecoveryName));
}

void NotesRecovery::discard()
{
    m_timer.stop();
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
    const QFileInfo recovery(notes::RecoveryName);
    if (!recovery.isFile())
        return false;
    const QFileInfo saved(notes::FileName);
    // A tie is offered: dropping edits is the worse mistake.
    return !saved.exists() || recovery.lastModified() >= saved.lastModified();
}

QString NotesRecovery::read()
{
    return content::load(notes::RecoveryName);
}
