// SPDX-License-Identifier: GPL-3.0-or-later
// Built without libcups: nothing can be asked of the queues.
#include "printing/printqueue.h"

namespace printqueue {

bool canAsk()
{
    return false;
}

QString refusal(const QString &)
{
    return {};
}

QString submissionError()
{
    return {};
}

QList<int> ownHeldJobs(const QString &)
{
    return {};
}

void cancelJob(const QString &, int) {}

} // namespace printqueue
