// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the program cleanly when the system asks it to: on SIGTERM, SIGINT or SIGHUP, and when
// the desktop session asks to save data before logout. The work in progress is kept first.
// The signal handler only writes a byte to a socket pair; the rest runs in the event loop.
// One at a time: the handlers are the process's own.
class SessionEnd final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionEnd)

public:
    explicit SessionEnd(std::function<void()> keepWork, QObject *parent = nullptr);
    ~SessionEnd() override;

private:
    void end();

    std::function<void()> m_keepWork;
    QSocketNotifier *m_notifier = nullptr;
    bool m_ended = false;
};
