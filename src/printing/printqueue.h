// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// What the print system's queues say about jobs. Qt ends a job as a success even when the
// queue refused it, so the program asks the print system itself where it is built to (libcups);
// elsewhere every answer is "nothing to say".
namespace printqueue {

// True when the program can ask the queues.
bool canAsk();

// Why the printer's queue would refuse a job now, as a message for the learner, or nothing
// when it takes jobs or cannot be asked. Asking also clears the print system's last answer,
// so call it right before a job is handed over.
QString refusal(const QString &printer);

// What the print system answered when the last job was handed over, as a message for the
// learner, or nothing when it took the job.
QString submissionError();

// The learner's own jobs that are held in the printer's queue.
QList<int> ownHeldJobs(const QString &printer);

// Removes the job from the printer's queue before anything of it prints.
void cancelJob(const QString &printer, int job);

} // namespace printqueue
