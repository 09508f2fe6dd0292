// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace bench {

// Watches a start-up: notes the moment the first window is mapped (its first expose) and ends
// the run once the target widget has been painted for the first time, or at the mapping when
// there is no target. Prints the monotonic times, the processor time used by then and the peak
// resident memory.
class StartupProbe final : public QObject
{
public:
    explicit StartupProbe(QWidget *target = nullptr) : m_target(target)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && m_mappedNs == 0) {
            if (const auto *window = qobject_cast<QWindow *>(watched);
                window && window->isExposed()) {
                m_mappedNs = monotonicNs();
                if (!m_target)
                    finish();
            }
        } else if (event->type() == QEvent::Paint && watched == m_target && !m_finishing) {
            finish();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void finish()
    {
        m_finishing = true;
        // Queued, so the paint itself is finished when the time is taken.
        QMetaObject::invokeMethod(
            this,
            [this] {
                std::printf("mapped_ns=%lld shown_ns=%lld cpu_ns=%lld peak_kib=%lld\n", m_mappedNs,
                            monotonicNs(), cpuNs(), statusKib("VmHWM"));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }

    QWidget *m_target;
    long long m_mappedNs = 0;
    bool m_finishing = false;
};

} // namespace bench
