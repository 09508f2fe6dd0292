// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errors.h"
#include "printing/printlayout.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QPrintDialog;
class QProgressDialog;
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

// One open print job: the document and its first page are started on construction. Throws
// AppError with the printer's message when the job cannot start, or when the printer's queue
// refuses jobs. A job printed to a file is written beside it first and takes its place only
// once it is a whole document: a full disk leaves no broken PDF, and an older one whole.
class PrintJob final
{
public:
    explicit PrintJob(QPrinter &printer);
    // A job neither finished nor aborted is ended as it stands, also when printing fails midway.
    ~PrintJob();
    PrintJob(const PrintJob &) = delete;
    PrintJob &operator=(const PrintJob &) = delete;

    QPainter &painter() { return m_painter; }
    QPrinter &printer() { return m_printer; }

    // Ends the document and hands it over. Throws AppError when the printing system refuses it
    // or the file cannot be written whole: Qt ends such a job as if it had printed.
    void finish();

    // Why the printer stopped taking pages: the file's cause, or the printer's message.
    AppError failure() const;

    // Ends the job so that none of it prints: no document is left in the queue or the file.
    void abort();

    // True while a job runs; a second one cannot start meanwhile.
    static bool inProgress();

private:
    bool toQueue() const;
    void close();
    // The file printed to replaces the one asked for; throws AppError when it is no whole
    // document or cannot take its place.
    void commitFile();
    void discardFile();

    QPrinter &m_printer;
    QPainter m_painter;
    bool m_open = false;
    QString m_target;       // the file asked for
    QByteArray m_temporary; // where the job writes it until it is whole
};

// What a running job shows the learner, and whether they asked to stop it.
class Progress
{
public:
    virtual ~Progress() = default;
    // Called after each finished page, with how many lines of all have been written.
    virtual void pageDone(int pages, qsizetype linesDone, qsizetype linesTotal) = 0;
    virtual bool cancelled() const = 0;
};

// The progress dialog: it shows once a job has run for about half a second, with the pages
// done and "Otkaži", and keeps the windows painting between pages.
class ProgressDialog final : public Progress
{
public:
    // Short jobs finish before it shows: it waits showAfter first (tests pass their own).
    static constexpr std::chrono::milliseconds ShowAfter{500};
    ProgressDialog(QWidget *owner, qsizetype linesTotal,
                   std::chrono::milliseconds showAfter = ShowAfter);
    ~ProgressDialog() override;

    void pageDone(int pages, qsizetype linesDone, qsizetype linesTotal) override;
    bool cancelled() const override;

    QProgressDialog &dialog() { return *m_dialog; }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

// Makes the progress for a job of so many lines. Tests put their own in place of the dialog;
// an empty factory restores it.
using ProgressFactory = std::function<std::unique_ptr<Progress>(QWidget *owner, qsizetype lines)>;
void setProgressFactory(ProgressFactory factory);

// What keeps a job from starting on the printer, in the printer's own words, or nothing:
// printing to a file, or to a printer by name, which must be one of those installed, or, with
// no name, to the default one.
QString printerProblem(const QString &outputFile, const QString &printerName,
                       const QStringList &installed, bool hasDefault);

// A screen font at its size on paper: pixel sizes are for a 96 dpi screen.
QFont paperFont(const QFont &screenFont, int printerResolution);

enum class Outcome
{
    Printed,
    Cancelled
};

// Prints the lines, each followed by a line break, in the font and colour, as one job; a
// colour that does not read on white paper prints black (papercolour.h). A line wider than
// the page goes on at word boundaries on the next. The progress dialog, if it shows, belongs
// to the owner window (by default the active one).
Outcome printLines(QPrinter &printer, const QStringList &lines, const QFont &screenFont,
                   const QColor &color, QWidget *owner = nullptr);

// Prints a panel's paragraphs as printLines() prints lines: each in the panel's lines where
// they fit the printable width, laid out again at that width where they do not
// (printlayout.h).
Outcome printParagraphs(QPrinter &printer, const QList<printlayout::Paragraph> &paragraphs,
                        const QFont &screenFont, const QColor &color, QWidget *owner = nullptr);

} // namespace printing
