// SPDX-License-Identifier: GPL-3.0-or-later
// The print queues asked through libcups, the library Qt's own print support is built on: its
// last answer is kept per thread, so it tells what became of the job Qt just handed over.
#include "browser/printqueue.h"

#include <cups/cups.h>

namespace {

// A printer name may carry an instance after a slash; the queue is the part before it.
QByteArray queueName(const QString &printer)
{
    return printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

QString messageFor(ipp_status_t status)
{
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("Printer selected is not accepting jobs");
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return QStringLiteral("Printer selected is not valid");
    const QString text = QString::fromLocal8Bit(cupsLastErrorString());
    return text.isEmpty() ? QString::fromLatin1(ippErrorString(status)) : text;
}

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

namespace printqueue {

bool canAsk()
{
    return true;
}

QString refusal(const QString &printer)
{
    cups_dest_t *dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queueName(printer).constData(), nullptr);
    if (!dest) {
        const ipp_status_t status = cupsLastError();
        return messageFor(failed(status) ? status : IPP_STATUS_ERROR_NOT_FOUND);
    }
    const char *accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    return refuses ? messageFor(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) : QString();
}

QString submissionError()
{
    const ipp_status_t status = cupsLastError();
    return failed(status) ? messageFor(status) : QString();
}

QList<int> ownHeldJobs(const QString &printer)
{
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queueName(printer).constData(), 1,
                                   CUPS_WHICHJOBS_ACTIVE);
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        if (jobs[i].state == IPP_JSTATE_HELD)
            ids << jobs[i].id;
    cupsFreeJobs(count, jobs);
    return ids;
}

void cancelJob(const QString &printer, int job)
{
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queueName(printer).constData(), job, 0);
}

} // namespace printqueue
