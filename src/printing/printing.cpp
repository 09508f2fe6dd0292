// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printing.h"

#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/messages.h"
#include "common/temporaryfile.h"
#include "printing/papercolour.h"
#include "printing/printqueue.h"
#include "printing/textdevice.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <climits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool jobRunning = false;

constexpr int ScreenDpi = 96;

// Qt's CUPS engine hands these name and value pairs to CUPS with the job, when the job ends.
const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

printing::ProgressFactory progressFactory;

// A page of a job on a printer, measured and drawn through the job's painter. The font and
// the page stay the same for the whole job, so their metrics are asked for once.
class PainterSurface final : public TextSurface
{
public:
    PainterSurface(printing::PrintJob &job, std::function<void(int pages)> pageDone)
        : m_job(job), m_metrics(job.painter().fontMetrics()), m_height(m_metrics.height()),
          m_ascent(m_metrics.ascent()), m_averageWidth(m_metrics.averageCharWidth()),
          m_page(job.printer().width(), job.printer().height()),
          m_layout(QString(), job.painter().font(), job.painter().device()),
          m_pageDone(std::move(pageDone))
    {
        // As drawText lays a string out: in the painter's direction, on one line.
        QTextOption option;
        option.setTextDirection(job.painter().layoutDirection());
        option.setWrapMode(QTextOption::NoWrap);
        m_layout.setTextOption(option);
        // Keeps the glyphs between measuring and drawing.
        m_layout.setCacheEnabled(true);
    }

    int runWidth(QStringView run) const override
    {
        if (!shapesAsDrawText(run))
            return m_metrics.horizontalAdvance(run.toString());
        return qRound(shaped(run).horizontalAdvance());
    }
    int charHeight() const override { return m_height; }
    int averageCharWidth() const override { return m_averageWidth; }
    QSize pageSize() const override { return m_page; }
    void drawRun(QPoint topLeft, QStringView run) override
    {
        if (!shapesAsDrawText(run)) {
            m_job.painter().drawText(topLeft + QPoint(0, m_ascent), run.toString());
            return;
        }
        // On the same baseline as drawText puts it.
        const QTextLine line = shaped(run);
        m_layout.draw(&m_job.painter(),
                      QPointF(topLeft.x(), topLeft.y() + m_ascent - line.ascent()));
    }
    void newPage() override
    {
        m_pageDone(++m_pagesDone);
        if (!m_job.printer().newPage())
            throw m_job.failure();
    }

private:
    // A line laid out by QTextLayout draws the same glyphs at the same places as drawText, but
    // for a soft hyphen, which it may show, and a line separator, where it ends the line.
    static bool shapesAsDrawText(QStringView run)
    {
        return !run.contains(QChar::SoftHyphen) && !run.contains(QChar::LineSeparator);
    }

    // Measuring a run costs as much as drawing it, since either shapes it: the run measured
    // last stays shaped, and is drawn from that when it fits.
    QTextLine shaped(QStringView run) const
    {
        if (m_layout.lineCount() == 0 || m_layout.text() != run) {
            m_layout.setText(run.toString());
            m_layout.beginLayout();
            m_layout.createLine();
            m_layout.endLayout();
        }
        return m_layout.lineAt(0);
    }

    printing::PrintJob &m_job;
    QFontMetrics m_metrics;
    int m_height;
    int m_ascent;
    int m_averageWidth;
    QSize m_page;
    mutable QTextLayout m_layout;
    std::function<void(int pages)> m_pageDone;
    int m_pagesDone = 0;
};

#ifdef Q_OS_UNIX
// Whether the file holds a whole PDF as Qt writes one: its last lines point at the cross
// reference table, which is where they say. A write that failed on the way, or stopped short,
// leaves no such end.
bool isWholePdf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly) || file.size() < 64)
        return false;
    const qint64 size = file.size();
    if (!file.seek(std::max<qint64>(0, size - 1024)))
        return false;
    const QByteArray tail = file.readAll();
    const qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0 || !tail.trimmed().endsWith("%%EOF"))
        return false;
    const QList<QByteArray> words = tail.mid(at).simplified().split(' ');
    bool number = false;
    const qint64 table = words.value(1).toLongLong(&number);
    if (!number || words.value(2) != "%%EOF" || table <= 0 || table >= size || !file.seek(table))
        return false;
    return file.read(4) == "xref";
}

// What stopped the file: writing on at its end says, since the cause is still there (no room,
// a size limit). 0 when writing works again.
int writeFailureOf(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno;
    const QByteArray block(64 * 1024, '\0');
    int error = 0;
    for (int i = 0; i < 64 && error == 0; ++i) {
        if (::write(fd, block.constData(), size_t(block.size())) != block.size())
            error = errno == 0 ? ENOSPC : errno;
    }
    ::close(fd);
    return error;
}
#endif

void checkPrinter(const QPrinter &printer)
{
    // A file needs no printer: the print system is not asked which ones it has.
    if (!printer.outputFileName().isEmpty())
        return;
    const QString problem = printing::printerProblem(
        printer.outputFileName(), printer.printerName(), QPrinterInfo::availablePrinterNames(),
        !QPrinterInfo::defaultPrinterName().isEmpty());
    if (!problem.isEmpty())
        throw AppError(problem);
}

} // namespace

PrintDialog::PrintDialog() = default;

PrintDialog::~PrintDialog() = default;

QPrinter &PrintDialog::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

std::unique_ptr<QPrintDialog> PrintDialog::makeDialog(QWidget *parent)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer(), parent);
    dialog->setMinMax(1, 50);
    // Qt's defaults keep printing to a PDF file, the way out when no printer is installed.
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog->setOption(QAbstractPrintDialog::PrintSelection, true);
    return dialog;
}

bool PrintDialog::execute(QWidget *parent)
{
    QPrinter &target = printer();
    target.setCopyCount(1);
    target.setPrintRange(QPrinter::AllPages);
    target.setFromTo(1, 50);
    bool confirmed = false;
    if (m_script) {
        confirmed = m_script(target);
    } else {
        const auto dialog = makeDialog(parent);
        confirmed = dialog->exec() == QDialog::Accepted;
    }
    // Every line is always printed, whatever range the learner chose.
    target.setPrintRange(QPrinter::AllPages);
    target.setPageRanges(QPageRanges());
    return confirmed;
}

namespace printing {

QString printerProblem(const QString &outputFile, const QString &printerName,
                       const QStringList &installed, bool hasDefault)
{
    if (!outputFile.isEmpty())
        return {}; // a file: opening it tells whether it can be written
    if (printerName.isEmpty())
        return hasDefault ? QString() : messages::noDefaultPrinter();
    // Qt quietly prints to the default queue when the named printer does not exist.
    if (!installed.contains(printerName))
        return messages::printerNotValid();
    return {};
}

PrintJob::PrintJob(QPrinter &printer) : m_printer(printer)
{
    if (jobRunning)
        throw AppError(messages::printingInProgress());
    checkPrinter(printer);
    if (toQueue()) {
        // Told now, the learner does not wait for a printout that the queue will refuse.
        const QString refusal = printqueue::refusal(printer.printerName());
        if (!refusal.isEmpty())
            throw AppError(refusal);
    }
    printer.setDocName(QString());
    m_target = printer.outputFileName();
#ifdef Q_OS_UNIX
    if (!m_target.isEmpty()) {
        const QByteArray target = QFile::encodeName(m_target);
        struct stat info;
        const bool exists = ::stat(target.constData(), &info) == 0;
        if (exists && S_ISDIR(info.st_mode))
            throw errors::cannotWrite(m_target, EISDIR, errors::WriteStep::File);
        // A device or a pipe is written as it is; a file, or none yet, beside first.
        if (!exists || S_ISREG(info.st_mode)) {
            const int fd = files::createBeside(target, 0666, m_temporary);
            if (fd < 0)
                throw errors::cannotWrite(m_target, errno, errors::WriteStep::Folder);
            ::close(fd);
            printer.setOutputFileName(QFile::decodeName(m_temporary));
        }
    }
#endif
    if (!m_painter.begin(&printer)) {
        discardFile();
        if (!m_target.isEmpty())
            throw AppError(messages::cannotCreate(m_target));
        throw AppError(messages::printerNotValid());
    }
    m_open = true;
    jobRunning = true;
}

PrintJob::~PrintJob()
{
    if (!m_open)
        return;
    close();
    // Ended as it stands: a whole document takes its place, a broken one goes.
    try {
        commitFile();
    } catch (const AppError &) {
    }
}

AppError PrintJob::failure() const
{
#ifdef Q_OS_UNIX
    if (!m_temporary.isEmpty())
        if (const int error = writeFailureOf(m_temporary))
            return errors::cannotWrite(m_target, error, errors::WriteStep::File);
#endif
    return AppError(messages::printerNotPrinting());
}

void PrintJob::commitFile()
{
    if (m_temporary.isEmpty())
        return;
#ifdef Q_OS_UNIX
    if (!isWholePdf(m_temporary)) {
        const AppError error = failure();
        discardFile();
        throw error;
    }
    if (::rename(m_temporary.constData(), QFile::encodeName(m_target).constData()) != 0) {
        const int error = errno;
        discardFile();
        throw errors::cannotWrite(m_target, error, errors::WriteStep::Folder);
    }
    m_temporary.clear();
#endif
}

void PrintJob::discardFile()
{
    if (!m_temporary.isEmpty()) {
        QFile::remove(QFile::decodeName(m_temporary));
        m_temporary.clear();
    }
    // The dialog offers the file asked for next time, not the one written beside it.
    if (!m_target.isEmpty())
        m_printer.setOutputFileName(m_target);
}

bool PrintJob::toQueue() const
{
    return m_printer.outputFormat() == QPrinter::NativeFormat &&
           m_printer.outputFileName().isEmpty();
}

void PrintJob::close()
{
    if (!m_open)
        return;
    m_painter.end();
    m_open = false;
    jobRunning = false;
    if (!m_target.isEmpty())
        m_printer.setOutputFileName(m_target);
}

void PrintJob::finish()
{
    const bool queued = toQueue();
    if (queued) {
        // Asked right before the job is handed over, which also clears the last answer.
        const QString refusal = printqueue::refusal(m_printer.printerName());
        if (!refusal.isEmpty()) {
            abort();
            throw AppError(refusal);
        }
    }
    close();
    commitFile();
    if (queued) {
        const QString error = printqueue::submissionError();
        if (!error.isEmpty())
            throw AppError(error);
    }
}

void PrintJob::abort()
{
    if (!m_open)
        return;
    // Some engines discard the job here; Qt's PDF and CUPS engines cannot, and hand over
    // whatever was drawn when the job ends.
    if (m_printer.abort()) {
        close();
        return;
    }
    if (!m_target.isEmpty()) {
        close();
        // No half document left that looks like a printout.
        if (m_temporary.isEmpty())
            QFile::remove(m_target);
        discardFile();
        return;
    }
    // The document goes to the queue held, so none of it prints, and is then taken off it:
    // the one held job of the learner's that was not there before. A build that cannot ask the
    // queues leaves it held there.
    const QString printer = m_printer.printerName();
    const QList<int> before = printqueue::ownHeldJobs(printer);
    QPrintEngine *engine = m_printer.printEngine();
    const QVariant options = engine->property(CupsOptions);
    engine->setProperty(CupsOptions,
                        QVariant(options.toStringList() << QStringLiteral("job-hold-until")
                                                        << QStringLiteral("indefinite")));
    close();
    engine->setProperty(CupsOptions, QVariant(options.toStringList()));
    for (const int job : printqueue::ownHeldJobs(printer))
        if (!before.contains(job))
            printqueue::cancelJob(printer, job);
}

bool PrintJob::inProgress()
{
    return jobRunning;
}

ProgressDialog::ProgressDialog(QWidget *owner, qsizetype linesTotal,
                               std::chrono::milliseconds showAfter)
    : m_dialog(std::make_unique<QProgressDialog>(
          ui::text(QStringLiteral("Odštampano stranica: %1")).arg(0), messages::cancelAnswer(), 0,
          int(qMin<qsizetype>(linesTotal, INT_MAX)), owner ? owner : QApplication::activeWindow()))
{
    m_dialog->setWindowTitle(ui::text(QStringLiteral("Štampanje")));
    m_dialog->setAccessibleName(ui::text(QStringLiteral("Štampanje")));
    if (auto *bar = m_dialog->findChild<QProgressBar *>())
        bar->setAccessibleName(ui::text(QStringLiteral("Odštampani redovi")));
    // Nothing else may start while a job runs, in any window.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(int(showAfter.count()));
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setValue(0); // starts the clock toward showing
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::pageDone(int pages, qsizetype linesDone, qsizetype)
{
    m_dialog->setLabelText(ui::text(QStringLiteral("Odštampano stranica: %1")).arg(pages));
    if (linesDone > 0) // the minimum would start the clock again
        m_dialog->setValue(int(qMin<qsizetype>(linesDone, m_dialog->maximum())));
    // Until the dialog shows, the learner's input waits, so that no command starts midway.
    QCoreApplication::processEvents(m_dialog->isVisible() ? QEventLoop::AllEvents
                                                          : QEventLoop::ExcludeUserInputEvents);
}

bool ProgressDialog::cancelled() const
{
    return m_dialog->wasCanceled();
}

void setProgressFactory(ProgressFactory factory)
{
    progressFactory = std::move(factory);
}

QFont paperFont(const QFont &screenFont, int printerResolution)
{
    QFont font = screenFont;
    if (screenFont.pixelSize() > 0)
        font.setPixelSize(
            qMax(1, qRound(screenFont.pixelSize() * double(printerResolution) / ScreenDpi)));
    return font;
}

Outcome printLines(QPrinter &printer, const QStringList &lines, const QFont &screenFont,
                   const QColor &color, QWidget *owner)
{
    QList<printlayout::Paragraph> paragraphs;
    paragraphs.reserve(lines.size());
    for (const QString &line : lines)
        paragraphs.append({line, {line}});
    return printParagraphs(printer, paragraphs, screenFont, color, owner);
}

Outcome printParagraphs(QPrinter &printer, const QList<printlayout::Paragraph> &paragraphs,
                        const QFont &screenFont, const QColor &color, QWidget *owner)
{
    PrintJob job(printer);
    job.painter().setFont(paperFont(screenFont, printer.resolution()));
    job.painter().setPen(papercolour::ink(color));
    // Progress counts the panel's lines: a paragraph laid out again may print more.
    qsizetype total = 0;
    for (const printlayout::Paragraph &p : paragraphs)
        total += p.lines.size();
    const std::unique_ptr<Progress> progress = progressFactory
                                                   ? progressFactory(owner, total)
                                                   : std::make_unique<ProgressDialog>(owner, total);
    qsizetype written = 0;
    PainterSurface surface(job, [&](int pages) { progress->pageDone(pages, written, total); });
    TextDevice device(surface);
    const int width = surface.pageSize().width();
    for (const printlayout::Paragraph &p : paragraphs) {
        const bool whole = printlayout::layOut(p, width, surface, [&](QStringView line) {
            if (progress->cancelled())
                return false;
            device.writeLine(line);
            return true;
        });
        if (!whole)
            break;
        written += p.lines.size();
    }
    if (progress->cancelled()) {
        job.abort();
        return Outcome::Cancelled;
    }
    job.finish();
    return Outcome::Printed;
}

} // namespace printing
