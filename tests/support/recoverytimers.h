// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/notesrecovery.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

// Takes the place of the recovery copy's timer for as long as it lives: a wait ends only when
// the test fires it, and every start is counted. No test waits for the clock.
class RecoveryTimers
{
public:
    class Timer final : public NotesRecovery::Timer
    {
    public:
        explicit Timer(std::function<void()> timeout) : m_timeout(std::move(timeout)) {}
        void start() override
        {
            ++starts;
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }

        // Ends the wait as the QTimer would; false when no wait was running.
        bool fire()
        {
            if (!m_active)
                return false;
            m_active = false;
            m_timeout();
            return true;
        }

        int starts = 0;

    private:
        std::function<void()> m_timeout;
        bool m_active = false;
    };

    RecoveryTimers()
    {
        NotesRecovery::setTimerFactory([this](std::function<void()> timeout) {
            auto timer = std::make_unique<Timer>(std::move(timeout));
            m_last = timer.get();
            return timer;
        });
    }
    ~RecoveryTimers() { NotesRecovery::setTimerFactory({}); }
    RecoveryTimers(const RecoveryTimers &) = delete;
    RecoveryTimers &operator=(const RecoveryTimers &) = delete;

    // The timer of the NotesRecovery made last, which must still be alive.
    Timer &last() { return *m_last; }

private:
    Timer *m_last = nullptr;
};

// Fires the recovery's wait and waits for the write it starts to end, on disk or not. Nothing
// when no wait was running.
inline std::optional<bool> fireAndWaitForCopy(NotesRecovery &recovery, RecoveryTimers::Timer &timer)
{
    QSignalSpy written(&recovery, &NotesRecovery::written);
    if (!timer.fire() || !written.wait(30000))
        return std::nullopt;
    return written.takeFirst().at(0).toBool();
}
