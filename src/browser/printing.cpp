// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/printing.h"

#include "common/errors.h"
#include "browser/textdevice.h"

#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace {

bool jobRunning = false;

constexpr int ScreenDpi = 96;

// A page of a job on a printer, measured and drawn through the job's painter.
class PainterSurface final : public TextSurface
{
public:
    explicit PainterSurface(printing::PrintJob &job)
        : m_job(job), m_metrics(job.painter().fontMetrics())
    {}

    int runWidth(QStringView run) const override
    {
        return m_metrics.horizontalAdvance(run.toString());
    }
    int charHeight() const override { return m_metrics.height(); }
    int averageCharWidth() const override { return m_metrics.averageCharWidth(); }
    QSize pageSize() const override { return {m_job.printer().width(), m_job.printer().height()}; }
    void drawRun(QPoint topLeft, QStringView run) override
    {
        m_job.painter().drawText(topLeft + QPoint(0, m_metrics.ascent()), run.toString());
    }
    void newPage() override
    {
        if (!m_job.printer().newPage())
            throw AppError(QStringLiteral("Printer is not currently printing"));
    }

private:
    printing::PrintJob &m_job;
    QFontMetrics m_metrics;
};

void checkPrinter(const QPrinter &printer)
{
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
        return hasDefault ? QString()
                          : QStringLiteral("There is no default printer currently selected");
    // Qt quietly prints to the default queue when the named printer does not exist.
    if (!installed.contains(printerName))
        return QStringLiteral("Printer selected is not valid");
    return {};
}

PrintJob::PrintJob(QPrinter &printer) : m_printer(printer)
{
    if (jobRunning)
        throw AppError(QStringLiteral("Printing in progress"));
    checkPrinter(printer);
    printer.setDocName(QString());
    if (!m_painter.begin(&printer)) {
        if (!printer.outputFileName().isEmpty())
            throw AppError(QStringLiteral("Cannot create file %1").arg(printer.outputFileName()));
        throw AppError(QStringLiteral("Printer selected is not valid"));
    }
    jobRunning = true;
}

PrintJob::~PrintJob()
{
    m_painter.end();
    jobRunning = false;
}

bool PrintJob::inProgress()
{
    return jobRunning;
}

QFont paperFont(const QFont &screenFont, int printerResolution)
{
    QFont font = screenFont;
    if (screenFont.pixelSize() > 0)
        font.setPixelSize(
            qMax(1, qRound(screenFont.pixelSize() * double(printerResolution) / ScreenDpi)));
    return font;
}

void printLines(QPrinter &printer, const QStringList &lines, const QFont &screenFont,
                const QColor &color)
{
    PrintJob job(printer);
    job.painter().setFont(paperFont(screenFont, printer.resolution()));
    job.painter().setPen(color);
    PainterSurface surface(job);
    TextDevice device(surface);
    for (const QString &line : lines)
        device.writeLine(line);
}

} // namespace printing
