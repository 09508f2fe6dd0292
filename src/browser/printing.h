// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <memory>

class QPrintDialog;
class QWidget;

// PrintDialog1: the standard print dialog over the one printer the main window prints on.
class PrintDialog final
{
public:
    PrintDialog();
    ~PrintDialog();
    PrintDialog(const PrintDialog &) = delete;
    PrintDialog &operator=(const PrintDialog &) = delete;

    // Made on first use: setting up a printer loads the print system, which start-up need not wait
    // for.
    QPrinter &printer();

    // Runs the dialog; true when the learner confirms. The page range and selection chosen
    // there never limit what is printed.
    bool execute(QWidget *parent);

    // The dialog as it opens: copies 1, page range from 1, pages 1 to 50, page numbers and
    // selection enabled.
    std::unique_ptr<QPrintDialog> makeDialog(QWidget *parent);

    // Tests answer the dialog in advance: the function sets the printer up as the learner
    // would and returns true to print, false to cancel.
    using Script = std::function<bool(QPrinter &printer)>;
    void setScript(Script script) { m_script = std::move(script); }

private:
    std::unique_ptr<QPrinter> m_printer;
    Script m_script;
};

namespace printing {

// One open print job: the document and its first page are started on construction and the
// job is always ended on destruction, also when printing fails midway.
// Throws AppError with the printer's message when the job cannot start.
class PrintJob final
{
public:
    explicit PrintJob(QPrinter &printer);
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    QPainter &painter() { return m_painter; }
    QPrinter &printer() { return m_printer; }

    // True while a job runs; a second one cannot start meanwhile.
    static bool inProgress();

private:
    QPrinter &m_printer;
    QPainter m_painter;
};

// What keeps a job from starting on the printer, in the printer's own words, or nothing:
// printing to a file, or to a printer by name, which must be one of those installed, or, with
// no name, to the default one.
QString printerProblem(const QString &outputFile, const QString &printerName,
                       const QStringList &installed, bool hasDefault);

// A screen font at its size on paper: pixel sizes are for a 96 dpi screen.
QFont paperFont(const QFont &screenFont, int printerResolution);

// Prints the lines, each followed by a line break, in the font and colour, as one job.
void printLines(QPrinter &printer, const QStringList &lines, const QFont &screenFont,
                const QColor &color);

} // namespace printing
