// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark against a baseline that does the same work, side by side and
// interleaved in one run, and prints the table.
// Usage: varelok-bench CONTENT_DIR [SECTION...]
// Sections: startup, switch, longline, hardtexts, print, longrun, search, script, notes,
// practice; all when none is named.
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/dictionary.h"
#include "common/errors.h"
#include "common/transliteration.h"
#include "corpus.h"
#include "desktop.h"
#include "likepanel.h"
#include "measure.h"
#include "printbaseline.h"
#include "spelling/notesspelling.h"
#include "spelling/spellmarks.h"
#include "table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

namespace {

using bench::printNote;
using bench::printRow;
using bench::Samples;

QString contentDir;

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "varelok-bench: %s\n", qPrintable(what));
    std::exit(1);
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write %1").arg(fileName));
}

// A probe's report on its standard output: "name=value" fields, separated by spaces.
QHash<QByteArray, double> reportFields(const QByteArray &output)
{
    QHash<QByteArray, double> fields;
    for (const QByteArray &field : output.trimmed().split(' ')) {
        const QList<QByteArray> kv = field.split('=');
        fields.insert(kv.value(0), kv.value(1).toDouble());
    }
    return fields;
}

// ---- Start-up: separate processes, timed from the moment each is started.

struct StartupRun
{
    double mappedMs = 0;
    double shownMs = 0;
    double cpuMs = 0; // processor time the program used until then
    double peakKib = 0;
};

// With no desktop the programs run offscreen.
StartupRun runStartup(const QString &program, const QStringList &args,
                      const bench::VirtualDesktop *desktop = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(contentDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (desktop) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), desktop->display());
        if (!desktop->bus().isEmpty())
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), desktop->bus());
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(env);
    const long long start = bench::monotonicNs();
    process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        fail(QStringLiteral("%1 failed: %2")
                 .arg(program, QString::fromLocal8Bit(process.readAllStandardError())));
    StartupRun run;
    const auto fields = reportFields(process.readAllStandardOutput());
    if (fields.contains("mapped_ns"))
        run.mappedMs = (fields.value("mapped_ns") - start) / 1e6;
    if (fields.contains("shown_ns"))
        run.shownMs = (fields.value("shown_ns") - start) / 1e6;
    run.cpuMs = fields.value("cpu_ns") / 1e6;
    run.peakKib = fields.value("peak_kib");
    if (run.mappedMs <= 0 || run.shownMs < run.mappedMs)
        fail(QStringLiteral("%1 reported no mapping or paint").arg(program));
    return run;
}

void startupOffscreen()
{
    const QString ours = QStringLiteral("startup_varelok");
    const QString text = QStringLiteral("startup_baseline");
    runStartup(ours, {}); // warms the file cache for both
    runStartup(text, {});
    Samples oursMs, baseMs, oursCpu, baseCpu, oursKib, baseKib;
    for (int i = 0; i < 41; ++i) {
        const StartupRun o = runStartup(ours, {});
        const StartupRun b = runStartup(text, {});
        oursMs.add(o.shownMs);
        baseMs.add(b.shownMs);
        oursCpu.add(o.cpuMs);
        baseCpu.add(b.cpuMs);
        oursKib.add(o.peakKib / 1024);
        baseKib.add(b.peakKib / 1024);
    }
    // The baseline is a window with only the text, not the same controls: for reference.
    printRow("start-up offscreen, to text painted", "ms", oursMs, baseMs, 0);
    // Less disturbed by a busy machine than the time on the clock.
    printRow("  processor time until then", "ms", oursCpu, baseCpu, 0);
    printRow("peak memory after start-up", "MiB", oursKib, baseKib, 0);
}

void startupOnX()
{
    const bench::VirtualDesktop desktop;
    if (desktop.display().isEmpty()) {
        printNote("start-up under X: Xvfb did not start, so these lines are missing");
        return;
    }
    if (desktop.bus().isEmpty())
        printNote("start-up under X: no session bus, so each program launches its own");
    const QString ours = QStringLiteral("startup_varelok");
    const QString base = QStringLiteral("startup_baseline");
    const QString plain = QStringLiteral("startup_plain");
    const QStringList bare{QStringLiteral("bare")};
    // The settings a last run leaves: fonts, window, the start text at its top, notes closed.
    // The font as Qt 6 writes it: the older ten-field form reads as a heavier weight.
    QTemporaryDir settingsDir;
    const QStringList restored{settingsDir.filePath(QStringLiteral("varelok.ini"))};
    writeFile(restored.first(),
              "[izgled]\npismo=latinica\nsvetla_pozadina=false\n"
              "[gradivo]\nslova=\"Times New Roman,-1,13,5,700,0,0,0,0,0,0,0,0,0,0,1\"\n"
              "boja=#00ff00\n"
              "[prozor]\nmesto=100 100 457 260\nuvecan=false\n"
              "[citanje]\ntema=Start.nuv\npasus=0\n[beleske]\notvorene=false\n");
    runStartup(ours, restored, &desktop);
    runStartup(base, bare, &desktop);
    runStartup(base, {}, &desktop);
    runStartup(plain, {}, &desktop);
    Samples oursMapped, bareMapped, textMapped, plainMapped, oursPainted, textPainted, plainPainted,
        oursCpu, textCpu;
    for (int i = 0; i < 41; ++i) {
        const StartupRun o = runStartup(ours, restored, &desktop);
        const StartupRun p = runStartup(plain, {}, &desktop);
        const StartupRun b = runStartup(base, bare, &desktop);
        const StartupRun t = runStartup(base, {}, &desktop);
        oursMapped.add(o.mappedMs);
        bareMapped.add(b.mappedMs);
        textMapped.add(t.mappedMs);
        plainMapped.add(p.mappedMs);
        oursPainted.add(o.shownMs);
        textPainted.add(t.shownMs);
        plainPainted.add(p.shownMs);
        oursCpu.add(o.cpuMs);
        textCpu.add(t.cpuMs);
    }
    // The same window with the same controls, menus, fonts and text, built plainly: the goal.
    printRow("start-up X11, mapped vs plain same window", "ms", oursMapped, plainMapped, 1.05);
    printRow("start-up X11, painted vs plain same window", "ms", oursPainted, plainPainted, 1.05);
    // Neither baseline has the program's controls and menus: these are references.
    printRow("start-up X11, mapped vs empty window", "ms", oursMapped, bareMapped, 0);
    printRow("start-up X11, mapped vs window with text", "ms", oursMapped, textMapped, 0);
    printRow("start-up X11, to text painted", "ms", oursPainted, textPainted, 0);
    printRow("  processor time until then", "ms", oursCpu, textCpu, 0);
}

// ---- Topic switch: the main window against a bare editor set up as its panel is.

void topicSwitch(const QByteArray &corpus)
{
    struct Size
    {
        const char *name;
        qsizetype bytes;
        int runs;
        double goal;
    };
    const Size sizes[] = {{"topic switch 10 KiB", 10 * 1024, 201, 0},
                          {"topic switch 1 MiB", 1024 * 1024, 31, 1.00},
                          {"topic switch capacity (4 MiB)", qsizetype(content::Capacity), 9, 0}};

    TFormStart form;
    form.show();
    QPlainTextEdit edit;
    bench::likePanel(edit, *form.Memo1);
    edit.show();
    QCoreApplication::processEvents();

    for (const Size &size : sizes) {
        const QString fileName = QStringLiteral("Bench%1.nuv").arg(size.bytes);
        writeFile(fileName, bench::textOfSize(corpus, size.bytes));
        Samples ours, base;
        for (int i = 0; i < size.runs; ++i) {
            ours.add(bench::elapsedMs([&] {
                form.showTopic(fileName);
                QCoreApplication::processEvents();
            }));
            base.add(bench::elapsedMs([&] {
                if (!bench::plainShow(edit, fileName))
                    fail(QStringLiteral("cannot read %1").arg(fileName));
                QCoreApplication::processEvents();
            }));
        }
        if (form.Memo1->document()->toRawText() != edit.document()->toRawText())
            printNote("the baseline's text differs from the panel's: the line below is unfair");
        printRow(size.name, "ms", ours, base, size.goal);
    }
}

// ---- Long lines: one line in our panel against the same line in a plain editor.

struct PanelLoad
{
    double ms = 0;
    double grewKib = 0;
};

PanelLoad runPanelProbe(const char *mode, const QString &fileName)
{
    QProcess process;
    process.setWorkingDirectory(QDir::currentPath());
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/panelprobe"),
                  {QString::fromLatin1(mode), fileName});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        fail(QStringLiteral("panelprobe %1 failed: %2")
                 .arg(QString::fromLatin1(mode),
                      QString::fromLocal8Bit(process.readAllStandardError())));
    const auto fields = reportFields(process.readAllStandardOutput());
    return {fields.value("load_ms"), fields.value("grew_kib")};
}

void longLine(const QByteArray &corpus)
{
    const qsizetype size = 512 * 1024;
    const QByteArray lines = bench::textOfSize(corpus, size);
    QByteArray oneLine = lines;
    oneLine.replace("\r\n", "  "); // the same size, and no line break left
    writeFile(QStringLiteral("OneLine.nuv"), oneLine);
    writeFile(QStringLiteral("Lines.nuv"), lines);

    // The same work: each load in a fresh process, ours and the plain editor interleaved.
    Samples oursMs, plainMs, oursKib, plainKib;
    for (int i = 0; i < 15; ++i) {
        const PanelLoad o = runPanelProbe("ours", QStringLiteral("OneLine.nuv"));
        const PanelLoad p = runPanelProbe("plain", QStringLiteral("OneLine.nuv"));
        oursMs.add(o.ms);
        plainMs.add(p.ms);
        oursKib.add(o.grewKib / 1024);
        plainKib.add(p.grewKib / 1024);
    }
    printRow("512 KiB in one line vs plain editor", "ms", oursMs, plainMs, 1.10);
    printRow("  resident memory it grew by", "MiB", oursKib, plainKib, 1.10);

    // For reference: the one line against the same bytes in ordinary lines, both in the panel.
    TFormStart form;
    form.show();
    QCoreApplication::processEvents();
    Samples ours, base;
    for (int i = 0; i < 15; ++i) {
        ours.add(bench::elapsedMs([&] {
            form.showTopic(QStringLiteral("OneLine.nuv"));
            QCoreApplication::processEvents();
        }));
        base.add(bench::elapsedMs([&] {
            form.showTopic(QStringLiteral("Lines.nuv"));
            QCoreApplication::processEvents();
        }));
    }
    printRow("512 KiB in one line vs in ordinary lines", "ms", ours, base, 0);
}

// ---- Texts that froze the program: millions of lines, bare CRs, a letter under millions of
// combining marks. Each 4 MiB load in a fresh process, ours and a plain editor given the same
// text interleaved; then the switch to Cyrillic against a plain editor given the Cyrillic text.

void hardTexts()
{
    const qsizetype size = content::Capacity;
    struct Input
    {
        const char *name;
        QByteArray bytes;
    };
    QByteArray lines;
    lines.reserve(size);
    const QByteArray letters = "abcdefghijklmnoprstuvz";
    for (qsizetype i = 0; lines.size() + 2 <= size; ++i)
        lines.append(letters[i % letters.size()]).append('\n');
    QByteArray marks = "a";
    while (marks.size() + 2 <= size)
        marks.append("\xcc\x81"); // U+0301, the acute accent
    const Input inputs[] = {{"2 million short lines", lines},
                            {"4 MiB of bare CR", QByteArray(size, '\r')},
                            {"a letter under 2 million marks", marks}};
    for (const Input &input : inputs) {
        const QString latin = QStringLiteral("Hard.nuv");
        const QString cyrillic = QStringLiteral("HardCyrillic.nuv");
        writeFile(latin, input.bytes);
        writeFile(cyrillic, transliteration::toCyrillic(content::decode(input.bytes)).toUtf8());
        Samples oursMs, plainMs, oursKib, plainKib, switchMs, cyrillicMs, switchKib, cyrillicKib;
        for (int i = 0; i < 5; ++i) {
            const PanelLoad o = runPanelProbe("ours", latin);
            const PanelLoad p = runPanelProbe("plain", latin);
            const PanelLoad s = runPanelProbe("switch", latin);
            const PanelLoad c = runPanelProbe("plain", cyrillic);
            oursMs.add(o.ms);
            plainMs.add(p.ms);
            oursKib.add(o.grewKib / 1024);
            plainKib.add(p.grewKib / 1024);
            switchMs.add(s.ms);
            cyrillicMs.add(c.ms);
            switchKib.add(s.grewKib / 1024);
            cyrillicKib.add(c.grewKib / 1024);
        }
        char title[96];
        std::snprintf(title, sizeof title, "%s vs plain editor", input.name);
        printRow(title, "ms", oursMs, plainMs, 1.10);
        printRow("  resident memory it grew by", "MiB", oursKib, plainKib, 1.10);
        printRow("  switch to Cyrillic vs its plain load", "ms", switchMs, cyrillicMs, 1.50);
        // The switch starts with the Latin text shown, the plain load from nothing.
        printRow("  resident memory the switch grew by", "MiB", switchKib, cyrillicKib, 0);
    }
}

// ---- Printing: the panel's print command against a QPainter loop over the same lines.

// A thousand short lines of study text, none of which the panel wraps.
QString thousandLines(const QByteArray &corpus)
{
    const QStringList words = content::decode(corpus).split(
        QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList lines;
    for (qsizetype w = 0; lines.size() < 1000; w += 6)
        lines << QStringList(words.mid(w % (words.size() - 6), 6)).join(QLatin1Char(' '));
    return lines.join(QStringLiteral("\r\n"));
}

void printPanel(const QByteArray &corpus)
{
    const QString oursPdf = QDir::current().filePath(QStringLiteral("ours.pdf"));
    const QString basePdf = QDir::current().filePath(QStringLiteral("baseline.pdf"));
    const QString documentPdf = QDir::current().filePath(QStringLiteral("document.pdf"));

    TFormStart form;
    form.show();
    form.Memo1->setText(thousandLines(corpus));
    QCoreApplication::processEvents();
    const qsizetype laidOut = form.Memo1->layoutLines().size();
    if (laidOut != 1000)
        printNote(qPrintable(
            QStringLiteral("the panel lays out %1 lines, not 1000").arg(qlonglong(laidOut))));
    // The dialog is answered in advance: print to a PDF file.
    form.PrintDialog1.setScript([&oursPdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(oursPdf);
        return true;
    });
    // The same printer: the panel's is made at high resolution, with the default page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(basePdf);
    QPrinter documentPrinter(QPrinter::HighResolution);
    documentPrinter.setOutputFormat(QPrinter::PdfFormat);
    documentPrinter.setOutputFileName(documentPdf);
    QTextDocument document;
    document.setDefaultFont(form.Memo1->font());

    Samples ours, measured, drawn, viaDocument;
    int basePages = 0;
    int drawnPages = 0;
    for (int i = 0; i < 21; ++i) {
        ours.add(bench::elapsedMs([&] { form.Stampaj2Click(); }));
        measured.add(bench::elapsedMs([&] {
            basePages = bench::paintLaidOutLines(printer, *form.Memo1, bench::Measure::EachRun);
        }));
        drawn.add(
            bench::elapsedMs([&] { drawnPages = bench::paintLaidOutLines(printer, *form.Memo1); }));
        viaDocument.add(bench::elapsedMs([&] {
            document.setPlainText(form.Memo1->toPlainText());
            document.print(&documentPrinter);
        }));
    }
    const int oursPages = bench::pdfPages(oursPdf);
    if (basePages < 0)
        printNote("a line is wider than the page: the baseline would have to cut it");
    if (oursPages != basePages || drawnPages != basePages || bench::pdfPages(basePdf) != basePages)
        printNote(
            qPrintable(QStringLiteral("print pages differ: ours %1, baseline %2 (%3 in its file)")
                           .arg(oursPages)
                           .arg(basePages)
                           .arg(bench::pdfPages(basePdf))));
    if (printer.resolution() != form.PrintDialog1.printer().resolution() ||
        printer.pageLayout() != form.PrintDialog1.printer().pageLayout())
        printNote("the baseline's printer is not set up as the panel's: the line below is unfair");
    char what[96];
    std::snprintf(what, sizeof what, "print 1,000 lines, %d pages", oursPages);
    printRow(what, "ms", ours, measured, 1.05);
    printRow("  vs a loop that only draws", "ms", ours, drawn, 0);
    printRow("  vs QTextDocument::print", "ms", ours, viaDocument, 0);
}

// ---- Script switch: with the dictionaries against the rules alone, the same file, each first
// switch in a process of its own.

struct SwitchRun
{
    double firstMs = 0;
    double againMs = 0;
    bool ok = false;
};

SwitchRun runSwitchProbe(const char *mode, const QString &fileName)
{
    QProcess process;
    process.setWorkingDirectory(QDir::currentPath());
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/switchprobe"),
                  {QString::fromLatin1(mode), fileName});
    SwitchRun run;
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return run;
    const auto fields = reportFields(process.readAllStandardOutput());
    run.firstMs = fields.value("first_ms");
    run.againMs = fields.value("again_ms");
    run.ok = run.firstMs > 0;
    return run;
}

void scriptSwitch(const QByteArray &corpus)
{
    const QString fileName = QStringLiteral("Script1MiB.nuv");
    writeFile(fileName, bench::textOfSize(corpus, 1024 * 1024));
    Samples oursFirst, baseFirst, oursAgain, baseAgain;
    for (int i = 0; i < 21; ++i) {
        const SwitchRun o = runSwitchProbe("dictionary", fileName);
        if (!o.ok) {
            printNote("script switch: no Serbian dictionary (hunspell-sr), so these lines are "
                      "missing");
            return;
        }
        const SwitchRun b = runSwitchProbe("rules", fileName);
        if (!b.ok)
            fail(QStringLiteral("switchprobe rules failed"));
        oursFirst.add(o.firstMs);
        baseFirst.add(b.firstMs);
        oursAgain.add(o.againMs);
        baseAgain.add(b.againMs);
    }
    printRow("script switch 1 MiB, dictionary vs rules", "ms", oursFirst, baseFirst, 1.50);
    printRow("  the same text again", "ms", oursAgain, baseAgain, 1.50);
}

// ---- Notes with spelling: opening 1 MiB of notes until the words in view are checked,
// against the same with the check turned off.

void notesWithSpelling(const QByteArray &corpus)
{
    writeFile(QStringLiteral("Beleske.nuv"), bench::textOfSize(corpus, 1024 * 1024));
    TFormStart form;
    form.show();
    NotesSpelling &spelling = *form.notesSpelling();
    spelling.setEnabled(true);
    form.BitBtn1Click();
    while (!spelling.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!spelling.checker().hasDictionaries()) {
        printNote("notes with spelling: no Serbian dictionaries (hunspell-sr), so this line is "
                  "missing");
        return;
    }
    form.BitBtn14Click();
    QCoreApplication::processEvents();

    // Open, paint, and with the check on, check what is in view.
    const auto open = [&](bool checking) {
        spelling.setEnabled(checking);
        const double ms = bench::elapsedMs([&] {
            form.BitBtn1Click();
            QCoreApplication::processEvents();
            const QTextBlock top = form.Memo2->document()->firstBlock();
            while (checking && !spelling.marks()->isChecked(top))
                QCoreApplication::processEvents();
        });
        form.BitBtn14Click();
        QCoreApplication::processEvents();
        return ms;
    };
    Samples ours, base;
    for (int i = 0; i < 31; ++i) {
        ours.add(open(true));
        base.add(open(false));
    }
    printRow("open 1 MiB notes, spelling on vs off", "ms", ours, base, 1.20);
}

// ---- The long session: its own program, which prints its own lines.

void longRun()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/longrun"),
                  {contentDir});
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        fail(QStringLiteral("the long run failed"));
    std::fputs(process.readAllStandardOutput().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

void searchAcrossTexts(const QString &contentDir); // search.cpp
void practiceBench();                              // practice.cpp

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: varelok-bench CONTENT_DIR [SECTION...]\n");
        return 2;
    }
    QStringList sections;
    for (int i = 2; i < argc; ++i)
        sections << QString::fromLocal8Bit(argv[i]);
    const auto wanted = [&sections](const char *name) {
        return sections.isEmpty() || sections.contains(QLatin1String(name));
    };
    contentDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // An error box would wait for a click that never comes.
    errors::setSink([](const QString &text) { fail(text); });

    const QByteArray corpus = bench::corpus(contentDir);
    QTemporaryDir work;
    if (!work.isValid() || !QFile::copy(contentDir + QStringLiteral("/Start.nuv"),
                                        work.filePath(QStringLiteral("Start.nuv"))))
        return 1;
    QDir::setCurrent(work.path());

    bench::printHeader();
    if (wanted("startup")) {
        startupOffscreen();
        startupOnX();
    }
    if (wanted("switch"))
        topicSwitch(corpus);
    if (wanted("longline"))
        longLine(corpus);
    if (wanted("hardtexts"))
        hardTexts();
    if (wanted("print"))
        printPanel(corpus);
    if (wanted("longrun"))
        longRun();
    if (wanted("search"))
        searchAcrossTexts(contentDir);
    if (wanted("script"))
        scriptSwitch(corpus);
    if (wanted("notes"))
        notesWithSpelling(corpus);
    if (wanted("practice"))
        practiceBench();
    return 0;
}
