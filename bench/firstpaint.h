// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "measure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>

namespace bench {

// Ends a start-up run once the widget has been painted for the first time: prints the
// monotonic time then and the peak resident memory, and quits the event loop.
class FirstPaint final : public QObject
{
public:
    explicit FirstPaint(QWidget *widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued, so the paint itself is finished when the time is taken.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("shown_ns=%lld peak_kib=%lld\n", monotonicNs(), statusKib("VmHWM"));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace bench
