// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark against its baseline, side by side in one run, and prints medians.
// Usage: varelok-bench CONTENT_DIR
#include "common/errors.h"
#include "browser/contentfile.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "corpus.h"
#include "measure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

QString contentDir;

void printHeader()
{
    std::printf("%-34s %12s %12s %7s  %-8s %s\n", "benchmark (median)", "ours", "baseline", "ratio",
                "goal", "");
}

// One line of the table; the goal is the highest ratio allowed, 0 for none.
void printRow(const char *name, const char *unit, double ours, double baseline, double goal)
{
    const double ratio = baseline > 0 ? ours / baseline : 0;
    char title[64];
    std::snprintf(title, sizeof title, "%s (%s)", name, unit);
    if (goal > 0)
        std::printf("%-34s %12.2f %12.2f %7.2f  <= %-5.2f %s\n", title, ours, baseline, ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
    else
        std::printf("%-34s %12.2f %12.2f %7.2f  (none)\n", title, ours, baseline, ratio);
    std::fflush(stdout);
}

struct StartupRun
{
    double ms = 0;
    double peakKib = 0;
};

StartupRun runStartup(const QString &program)
{
    QProcess process;
    process.setWorkingDirectory(contentDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    const long long start = bench::monotonicNs();
    process.start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + program, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "varelok-bench: %s failed: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
        std::exit(1);
    }
    StartupRun run;
    for (const QByteArray &field : process.readAllStandardOutput().trimmed().split(' ')) {
        const QList<QByteArray> kv = field.split('=');
        if (kv.value(0) == "shown_ns")
            run.ms = (kv.value(1).toLongLong() - start) / 1e6;
        else if (kv.value(0) == "peak_kib")
            run.peakKib = kv.value(1).toDouble();
    }
    return run;
}

void startupAndMemory()
{
    const int runs = 21;
    std::vector<double> oursMs, baseMs, oursKib, baseKib;
    runStartup(QStringLiteral("startup_varelok")); // warms the file cache for both
    runStartup(QStringLiteral("startup_baseline"));
    for (int i = 0; i < runs; ++i) {
        const StartupRun ours = runStartup(QStringLiteral("startup_varelok"));
        const StartupRun base = runStartup(QStringLiteral("startup_baseline"));
        oursMs.push_back(ours.ms);
        baseMs.push_back(base.ms);
        oursKib.push_back(ours.peakKib);
        baseKib.push_back(base.peakKib);
    }
    printRow("start-up to shown", "ms", bench::median(oursMs), bench::median(baseMs), 1.25);
    printRow("peak memory after start-up", "MiB", bench::median(oursKib) / 1024,
             bench::median(baseKib) / 1024, 1.2);
}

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
                          {"topic switch 1 MiB", 1024 * 1024, 21, 1.5},
                          {"topic switch capacity (4 MiB)", qsizetype(content::Capacity), 9, 0}};

    TFormStart form;
    form.show();
    QPlainTextEdit edit;
    edit.resize(form.Memo1->size());
    edit.show();
    QCoreApplication::processEvents();

    for (const Size &size : sizes) {
        const QByteArray bytes = bench::textOfSize(corpus, size.bytes);
        const QString fileName = QStringLiteral("Bench%1.nuv").arg(size.bytes);
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::exit(1);
        file.close();
        // The baseline's text is decoded already, with the line breaks the editor expects.
        const QString decoded = content::decode(bytes).replace(QStringLiteral("\r\n"), "\n");

        std::vector<double> ours, base;
        for (int i = 0; i < size.runs; ++i) {
            ours.push_back(bench::elapsedMs([&] {
                form.showTopic(fileName);
                QCoreApplication::processEvents();
            }));
            base.push_back(bench::elapsedMs([&] {
                edit.setPlainText(decoded);
                QCoreApplication::processEvents();
            }));
        }
        printRow(size.name, "ms", bench::median(ours), bench::median(base), size.goal);
    }
}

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

void printToPdf(const QByteArray &corpus)
{
    const QString text = thousandLines(corpus);
    const QString pdf = QDir::current().filePath(QStringLiteral("bench.pdf"));

    TFormStart form;
    form.show();
    form.Memo1->setText(text);
    QCoreApplication::processEvents();
    const qsizetype laidOut = form.Memo1->layoutLines().size();
    if (laidOut != 1000)
        std::fprintf(stderr, "varelok-bench: the print panel lays out %lld lines, not 1000\n",
                     qlonglong(laidOut));
    // The dialog is answered in advance: print to a PDF file.
    form.PrintDialog1.setScript([&pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QTextDocument document;
    document.setDefaultFont(form.Memo1->font());

    std::vector<double> ours, base;
    for (int i = 0; i < 15; ++i) {
        ours.push_back(bench::elapsedMs([&] { form.Stampaj2Click(); }));
        base.push_back(bench::elapsedMs([&] {
            document.setPlainText(form.Memo1->toPlainText());
            document.print(&printer);
        }));
    }
    printRow("print 1,000 lines to PDF", "ms", bench::median(ours), bench::median(base), 1.0);
}

void longRun()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/longrun"),
                  {contentDir});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        std::fprintf(stderr, "varelok-bench: the long run failed\n");
        std::exit(1);
    }
    std::fputs(process.readAllStandardOutput().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

void searchAcrossTexts(const QString &contentDir); // search.cpp

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: varelok-bench CONTENT_DIR\n");
        return 2;
    }
    contentDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // An error box would wait for a click that never comes.
    errors::setSink([](const QString &text) {
        std::fprintf(stderr, "varelok-bench: %s\n", qPrintable(text));
        std::exit(1);
    });

    const QByteArray corpus = bench::corpus(contentDir);
    QTemporaryDir work;
    if (!work.isValid() || !QFile::copy(contentDir + QStringLiteral("/Start.nuv"),
                                        work.filePath(QStringLiteral("Start.nuv"))))
        return 1;
    QDir::setCurrent(work.path());

    printHeader();
    startupAndMemory();
    topicSwitch(corpus);
    printToPdf(corpus);
    searchAcrossTexts(contentDir);
    longRun();
    return 0;
}
