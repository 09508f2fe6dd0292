// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QThread>

#include <chrono>
#include <functional>
#include <memory>

// A copy of the notes' unsaved edits in a recovery file beside the notes, as editors keep swap
// files, so that the edits outlive a crash or a kill. The copy is written on a thread of its
// own, so typing never waits for the disk. It is a private file of the learner's own: made with
// the notes file's permissions, never written through a link, and offered back only when it is
// a regular file of the learner's.
class NotesRecovery final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotesRecovery)

public:
    // text gives the edits; edited tells whether there are any that are not saved.
    NotesRecovery(std::function<QString()> text, std::function<bool()> edited,
                  QObject *parent = nullptr);
    ~NotesRecovery() override;

    // The longest the edits wait before they are written.
    static constexpr std::chrono::milliseconds Delay{2000};

    // The wait before writing. The program's is a single-shot QTimer of Delay; tests put in
    // one that they fire themselves.
    class Timer
    {
    public:
        virtual ~Timer() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
        virtual bool isActive() const = 0;
    };
    // Makes the timer of each new NotesRecovery, which calls timeout when the wait is over. An
    // empty factory restores the QTimer.
    using TimerFactory = std::function<std::unique_ptr<Timer>(std::function<void()> timeout)>;
    static void setTimerFactory(TimerFactory factory);

    // The edits changed. They are written within Delay of the first change since the last
    // write, so steady typing is kept every Delay as well.
    void schedule();

    // Writes the edits at once and returns when they are on disk; nothing when there are
    // none. Throws AppError.
    void writeNow();

    // The edits were saved or discarded: the recovery file goes, by the time this returns.
    void discard();

    // A recovery file of the learner's own is there that is not older than the notes file, or
    // there is no notes file.
    static bool isPending();
    // The recovery file's text. Throws AppError.
    static QString read();

signals:
    // A write the timer started has ended, on disk or not.
    void written(bool ok);

private:
    void writeLater();
    // Runs the step on the writer thread, after every step given before it.
    void post(std::function<void()> step);
    void finished(const QString &error);

    std::function<QString()> m_text;
    std::function<bool()> m_edited;
    std::unique_ptr<Timer> m_timer;
    QThread m_writer;
    QObject m_writerContext; // lives on m_writer
    bool m_failureReported = false;
};
