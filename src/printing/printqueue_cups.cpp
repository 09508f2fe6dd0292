// SPDX-License-Identifier: GPL-3.0-or-later
// The print queues asked through libcups, the library Qt's own print support is built on: its
// last answer is kept per thread, so it tells what became of the job Qt just handed over.
// libcups is loaded when printing first asks, as Qt loads its print plugin, so start-up never
// pays for it and its dependencies.
#include "common/messages.h"
#include "printing/printqueue.h"

#include <QLibrary>

#include <cups/cups.h>

namespace {

struct Cups
{
    decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&::cupsGetOption) getOption = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;
    decltype(&::ippErrorString) errorString = nullptr;
    decltype(&::cupsGetJobs2) getJobs = nullptr;
    decltype(&::cupsFreeJobs) freeJobs = nullptr;
    decltype(&::cupsCancelJob2) cancelJob = nullptr;

    bool complete() const
    {
        return getNamedDest && getOption && freeDests && lastError && lastErrorString &&
               errorString && getJobs && freeJobs && cancelJob;
    }
};

// The functions, or none of them when libcups cannot be loaded.
const Cups *cups()
{
    static const Cups loaded = [] {
        Cups c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        const auto resolve = [&library](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
        };
        resolve(c.getNamedDest, "cupsGetNamedDest");
        resolve(c.getOption, "cupsGetOption");
        resolve(c.freeDests, "cupsFreeDests");
        resolve(c.lastError, "cupsLastError");
        resolve(c.lastErrorString, "cupsLastErrorString");
        resolve(c.errorString, "ippErrorString");
        resolve(c.getJobs, "cupsGetJobs2");
        resolve(c.freeJobs, "cupsFreeJobs");
        resolve(c.cancelJob, "cupsCancelJob2");
        return c.complete() ? c : Cups{};
    }();
    return loaded.complete() ? &loaded : nullptr;
}

// A printer name may carry an instance after a slash; the queue is the part before it.
QByteArray queueName(const QString &printer)
{
    return printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
}

QString messageFor(ipp_status_t status)
{
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return messages::printerNotAccepting();
    if (status == IPP_STATUS_ERROR_NOT_FOUND)
        return messages::printerNotValid();
    const QString text = QString::fromLocal8Bit(cups()->lastErrorString());
    return text.isEmpty() ? QString::fromLatin1(cups()->errorString(status)) : text;
}

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace

namespace printqueue {

bool canAsk()
{
    return cups() != nullptr;
}

QString refusal(const QString &printer)
{
    const Cups *c = cups();
    if (!c)
        return {};
    cups_dest_t *dest = c->getNamedDest(CUPS_HTTP_DEFAULT, queueName(printer).constData(), nullptr);
    if (!dest) {
        const ipp_status_t status = c->lastError();
        return messageFor(failed(status) ? status : IPP_STATUS_ERROR_NOT_FOUND);
    }
    const char *accepting =
        c->getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    c->freeDests(1, dest);
    return refuses ? messageFor(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) : QString();
}

QString submissionError()
{
    if (!cups())
        return {};
    const ipp_status_t status = cups()->lastError();
    return failed(status) ? messageFor(status) : QString();
}

QList<int> ownHeldJobs(const QString &printer)
{
    const Cups *c = cups();
    if (!c)
        return {};
    cups_job_t *jobs = nullptr;
    const int count = c->getJobs(CUPS_HTTP_DEFAULT, &jobs, queueName(printer).constData(), 1,
                                 CUPS_WHICHJOBS_ACTIVE);
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        if (jobs[i].state == IPP_JSTATE_HELD)
            ids << jobs[i].id;
    c->freeJobs(count, jobs);
    return ids;
}

void cancelJob(const QString &printer, int job)
{
    if (const Cups *c = cups())
        c->cancelJob(CUPS_HTTP_DEFAULT, queueName(printer).constData(), job, 0);
}

} // namespace printqueue
