// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "errorrecorder.h"
#include "filesizelimit.h"
#include "permissions.h"
#include "printing/printing.h"
#include "smalldisk.h"
#include "workdir.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The printed pages, each as its lines with trailing blanks removed and empty lines dropped.
QList<QStringList> pdfPages(const QString &pdf)
{
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    QList<QStringList> pages;
    QStringList rawPages = text.split(QLatin1Char('\f'));
    if (rawPages.size() > 1 && rawPages.last().trimmed().isEmpty())
        rawPages.removeLast(); // pdftotext ends every page with a form feed
    for (const QString &page : rawPages) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n'))) {
            const QString trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                lines << trimmed;
        }
        pages << lines;
    }
    return pages;
}

// The first page rendered at a low resolution.
QImage pdfPageImage(const QString &pdf, const QString &prefix)
{
    const QString made = run("pdftoppm", {"-r", "60", "-f", "1", "-l", "1", "-png", pdf, prefix});
    if (made.startsWith(QLatin1Char('<')))
        return {};
    const QFileInfo info(prefix);
    const QStringList pages =
        info.dir().entryList({info.fileName() + QStringLiteral("*.png")}, QDir::Files);
    return pages.isEmpty() ? QImage() : QImage(info.dir().filePath(pages.first()));
}

// How many pixels are clearly of a colour rather than grey: a channel well apart from another.
int colouredPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            count += spread > 60;
        }
    }
    return count;
}

int inkedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 200;
    return count;
}

int pdfPageCount(const QString &pdf)
{
    const QString info = run("pdfinfo", {pdf});
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QStringList allLines(const QList<QStringList> &pages)
{
    QStringList lines;
    for (const QStringList &page : pages)
        lines += page;
    return lines;
}

QStringList nonEmpty(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

// Answers the print dialog with "print to this PDF file", counting how often it ran.
void printToPdf(TFormStart &window, const QString &path, int *asked = nullptr,
                std::function<void(QPrinter &)> choose = {})
{
    window.PrintDialog1.setScript([path, asked, choose](QPrinter &printer) {
        if (asked)
            ++*asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (choose)
            choose(printer);
        return true;
    });
}

QString numberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Linija broj %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Stands in for the progress dialog: keeps what it was told and cancels after a given page.
class CancellingProgress final : public printing::Progress
{
public:
    explicit CancellingProgress(int cancelAfter) : m_cancelAfter(cancelAfter) {}
    void pageDone(int pages, qsizetype linesDone, qsizetype linesTotal) override
    {
        calls << QList<qsizetype>{pages, linesDone, linesTotal};
        if (pages == m_cancelAfter)
            m_cancelled = true;
    }
    bool cancelled() const override { return m_cancelled; }

    static inline QList<QList<qsizetype>> calls;

private:
    int m_cancelAfter;
    bool m_cancelled = false;
};

// Every job gets a CancellingProgress while this lives; 0 never cancels.
class ProgressSeam
{
public:
    explicit ProgressSeam(int cancelAfter)
    {
        CancellingProgress::calls.clear();
        printing::setProgressFactory([cancelAfter](QWidget *, qsizetype) {
            return std::make_unique<CancellingProgress>(cancelAfter);
        });
    }
    ~ProgressSeam() { printing::setProgressFactory({}); }
};

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty() &&
                     !QStandardPaths::findExecutable("pdfinfo").isEmpty(),
                 "pdftotext and pdfinfo are needed (poppler-utils; ./dev installs it)");
        // The machine's own print queues stay out of these tests: a print server that is not
        // there has none, and no default one, before anything asks for printers.
        m_noServer.emplace();
        qputenv("CUPS_SERVER", m_noServer->filePath("cups.sock").toLocal8Bit());
        QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList());
    }

    // The dialog opens with copies 1 and the range from 1; the page range and selection are
    // offered, and printing to a file stays possible.
    void dialogSetUp()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        QList<int> copies;
        QList<int> from;
        window.PrintDialog1.setScript([&](QPrinter &printer) {
            copies << printer.copyCount();
            from << printer.fromPage();
            printer.setCopyCount(3);
            return false;
        });
        action(&window, "Stampaj2")->trigger();
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(copies, QList<int>({1, 1}));
        QCOMPARE(from, QList<int>({1, 1}));
        const auto dialog = window.PrintDialog1.makeDialog(&window);
        QCOMPARE(dialog->minPage(), 1);
        QCOMPARE(dialog->maxPage(), 50);
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintSelection));
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintToFile));
    }

    void cancelPrintsNothing()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        int asked = 0;
        window.PrintDialog1.setScript([&](QPrinter &printer) {
            ++asked;
            printer.setOutputFileName(dir.filePath("out.pdf"));
            return false;
        });
        action(&window, "Stampaj2")->trigger();
        action(&window, "Stampaj1")->trigger();
        QCOMPARE(asked, 2);
        QVERIFY(!QFile::exists(dir.filePath("out.pdf")));
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
    }

    void eachCommandPrintsItsPanel_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("notes");
        QTest::newRow("Stampaj gradivo (Opcije)") << "Stampaj2" << false;
        QTest::newRow("Stampaj (material context menu)") << "Stampaj3" << false;
        QTest::newRow("Stampaj beleske (Opcije)") << "Stampajbeleske1" << true;
        QTest::newRow("Stampaj (notes context menu)") << "Stampaj1" << true;
    }
    void eachCommandPrintsItsPanel()
    {
        QFETCH(QString, command);
        QFETCH(bool, notes);
        WorkDir dir;
        dir.write("Start.nuv", numberedLines(30).toUtf8());
        dir.write("Beleske.nuv", QString::fromUtf8("Moje beleske\r\ndruga linija č ć đ").toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.BitBtn1->click();
        const QString pdf = dir.filePath("out.pdf");
        int asked = 0;
        printToPdf(window, pdf, &asked);
        action(&window, command)->trigger();
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.messages.join("; ")));
        QCOMPARE(asked, 1);
        TextPanel *panel = notes ? window.Memo2 : window.Memo1;
        QCOMPARE(allLines(pdfPages(pdf)), nonEmpty(panel->layoutLines()));
        QCOMPARE(pdfPageCount(pdf), 1);
    }

    // A wrapped line counts as several, in the panel's current font, even when hidden.
    void notesPrintedAsLaidOutWhileClosed()
    {
        WorkDir dir;
        const QString longLine = QStringLiteral(
            "Ovo je dugacka linija beleski koja ne staje u sirinu panela pa se u njemu "
            "prelama u vise redova, i tako se i stampa na papiru");
        dir.write("Beleske.nuv", ("kratka\r\n" + longLine).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.BitBtn1->click();
        window.BitBtn14->click();
        const QStringList lines = window.Memo2->layoutLines();
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QCOMPARE(lines.first(), QStringLiteral("kratka"));
        QCOMPARE(lines.mid(1).join(' '), longLine);

        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampajbeleske1")->trigger();
        QCOMPARE(allLines(pdfPages(pdf)), lines);
    }

    // Never opened, the notes print what is saved, not the panel's initial text.
    void neverOpenedNotesPrintTheSavedNotes_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QStringList>("printed");
        QTest::newRow("saved notes")
            << QByteArray("sacuvane beleske") << QStringList{"sacuvane beleske"};
        QTest::newRow("no notes file: a blank page") << QByteArray() << QStringList();
    }
    void neverOpenedNotesPrintTheSavedNotes()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QStringList, printed);
        WorkDir dir;
        if (!saved.isEmpty())
            dir.write("Beleske.nuv", saved);
        ErrorRecorder recorder;
        TFormStart window;
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampajbeleske1")->trigger();
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
        QCOMPARE(pdfPageCount(pdf), 1);
        QCOMPARE(allLines(pdfPages(pdf)), printed);
    }

    // Regression: a panel never shown had no width yet, so it was laid out unwrapped.
    void neverShownPanelWrapsAtItsWidth()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        const QString text = QString(QStringLiteral("rec ")).repeated(60).trimmed();
        TFormStart hidden;
        hidden.Memo2->setText(text);
        TFormStart shown;
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        shown.Memo2->setText(text);
        shown.Memo2->show();
        QTRY_VERIFY(shown.Memo2->isVisible());
        const QStringList expected = shown.Memo2->layoutLines();
        QVERIFY(expected.size() > 1);
        QCOMPARE(hidden.Memo2->layoutLines(), expected);
    }

    void emptyPanelPrintsOneBlankPage()
    {
        WorkDir dir;
        dir.write("Beleske.nuv", QByteArray());
        ErrorRecorder recorder;
        TFormStart window;
        window.BitBtn1->click();
        QCOMPARE(window.Memo2->text(), QString());
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampaj1")->trigger();
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
        QCOMPARE(pdfPageCount(pdf), 1);
        QCOMPARE(allLines(pdfPages(pdf)), QStringList());
    }

    // Lines are h = character height + 2 apart; the page breaks once y passes its height
    // minus 2h. Neither the range nor the selection chosen in the dialog limits the printout.
    void pageBreaksAndWholeText_data()
    {
        QTest::addColumn<int>("range");
        QTest::newRow("all pages") << int(QPrinter::AllPages);
        QTest::newRow("selection chosen") << int(QPrinter::Selection);
        QTest::newRow("page range 2 to 2 chosen") << int(QPrinter::PageRange);
        QTest::newRow("current page chosen") << int(QPrinter::CurrentPage);
    }
    void pageBreaksAndWholeText()
    {
        QFETCH(int, range);
        WorkDir dir;
        dir.write("Start.nuv", numberedLines(150).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf, nullptr, [range](QPrinter &printer) {
            printer.setPrintRange(QPrinter::PrintRange(range));
            printer.setFromTo(2, 2);
        });
        action(&window, "Stampaj2")->trigger();
        QVERIFY(recorder.messages.isEmpty());

        QPrinter &printer = window.PrintDialog1.printer();
        const QFont font = printing::paperFont(window.Memo1->font(), printer.resolution());
        const int h = QFontMetrics(font, &printer).height() + 2;
        const int perPage = (printer.height() - 2 * h) / h + 1;
        QVERIFY(perPage < 150);
        const QList<QStringList> pages = pdfPages(pdf);
        QCOMPARE(pages.size(), (150 + perPage - 1) / perPage);
        QCOMPARE(pdfPageCount(pdf), int(pages.size()));
        QCOMPARE(pages.first().size(), perPage);
        QCOMPARE(pages.first().last(), QStringLiteral("Linija broj %1").arg(perPage));
        QCOMPARE(pages[1].first(), QStringLiteral("Linija broj %1").arg(perPage + 1));
        QCOMPARE(allLines(pages), numberedLines(150).split("\r\n"));
    }

    // A line is measured and drawn from one shaping of it, and lands on paper glyph for glyph
    // where drawText puts it, in any script and with the characters Qt lays out specially.
    void linesDrawnAsDrawTextDraws_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("Latin, ligatures and kerning")
            << QString::fromUtf8("Čitanka: fi ffl AV To, „Na Drini ćuprija“ – đak");
        QTest::newRow("Cyrillic") << QString::fromUtf8("Љубав и њива, џеп, ђак, ћуприја");
        QTest::newRow("right to left among Latin")
            << QString::fromUtf8("glas שלום עולם i عربي نص slog");
        QTest::newRow("combining marks and zero widths")
            << QString::fromUtf8("e\u0301 a\u0308 zero\u200bwidth\u200d joiner");
        QTest::newRow("outside the basic plane")
            << QString::fromUtf8("nota \U0001D11E i \U0001F600");
        QTest::newRow("soft hyphens") << QString::fromUtf8("pala\u00adtali\u00adzacija\u00ad");
        QTest::newRow("line separator") << QString::fromUtf8("prvi\u2028drugi deo");
        QTest::newRow("spaces at the end") << QString::fromUtf8("reč   ");
    }
    void linesDrawnAsDrawTextDraws()
    {
        QFETCH(QString, line);
        ProgressSeam seam(0);
        WorkDir dir;
        QFont font(QStringLiteral("Times New Roman"));
        font.setPixelSize(13);
        font.setBold(true);
        const auto boxes = [](const QString &pdf) {
            QString text = run("pdftotext", {"-bbox", pdf, "-"});
            return text.mid(text.indexOf(QStringLiteral("<page")));
        };

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("ours.pdf"));
        QCOMPARE(printing::printLines(printer, {line}, font, Qt::black),
                 printing::Outcome::Printed);

        QPrinter reference(QPrinter::HighResolution);
        reference.setOutputFormat(QPrinter::PdfFormat);
        reference.setOutputFileName(dir.filePath("reference.pdf"));
        QPainter painter(&reference);
        painter.setFont(printing::paperFont(font, reference.resolution()));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), line);
        painter.end();

        const QString printed = boxes(dir.filePath("ours.pdf"));
        QVERIFY2(printed.contains(QStringLiteral("<word")), qPrintable(printed));
        QCOMPARE(printed, boxes(dir.filePath("reference.pdf")));
    }

    // A window grown wider than the paper lays its panel's lines out wider than the page. They
    // are printed at the page's width at word boundaries, so no word is cut in two, and nothing
    // but the text is printed: no header, footer or page number on any page.
    void wideWindowPrintsWholeWords()
    {
        WorkDir dir;
        const QString paragraph = QString::fromUtf8(
            "Knjiga o književnom jeziku i pravopisu uči nas kako se piše i govori, kako se "
            "reči menjaju po padežima, licima i vremenima, i kako se rečenice slažu u celinu "
            "koja kazuje ono što hoćemo da kažemo, jasno, tačno i lepo, bez suvišnih reči.");
        QStringList paragraphs;
        for (int i = 1; i <= 40; ++i)
            paragraphs << QStringLiteral("%1. ").arg(i) + paragraph;
        dir.write("Start.nuv", paragraphs.join(QStringLiteral("\r\n")).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        window.resize(2600, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const QStringList panelLines = window.Memo1->layoutLines();
        QCOMPARE(panelLines.size(), 40); // one line a paragraph at this width
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampaj2")->trigger();
        QVERIFY2(recorder.messages.isEmpty(), qPrintable(recorder.messages.join("; ")));

        // Wider than the page: the printout has more lines than the panel.
        const QList<QStringList> pages = pdfPages(pdf);
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
        const QStringList printed = allLines(pages);
        QVERIFY2(printed.size() >= 2 * panelLines.size(), qPrintable(printed.join('\n')));
        const auto words = [](const QStringList &lines) {
            return lines.join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        };
        // Word for word the text, in order, on every page: no word cut, nothing added.
        QCOMPARE(words(printed), words(paragraphs));
    }

    // The panel's colour goes on paper only where it reads on white: the lime study text
    // prints black, a dark blue stays blue.
    void printedColourReadsOnWhite_data()
    {
        QTest::addColumn<QColor>("panel");
        QTest::addColumn<bool>("keepsColour");
        QTest::newRow("lime, as the study texts are shown") << QColor(0, 255, 0) << false;
        QTest::newRow("yellow") << QColor(255, 255, 0) << false;
        QTest::newRow("dark blue") << QColor(0, 0, 160) << true;
        QTest::newRow("dark red") << QColor(150, 0, 0) << true;
    }
    void printedColourReadsOnWhite()
    {
        QFETCH(QColor, panel);
        QFETCH(bool, keepsColour);
        WorkDir dir;
        dir.write("Start.nuv", QByteArray("MMMMMMMM MMMMMMMM\r\n").repeated(20));
        ErrorRecorder recorder;
        TFormStart window;
        window.Memo1->setTextFont(window.Memo1->font(), panel);
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampaj2")->trigger();
        QVERIFY(recorder.messages.isEmpty());
        const QImage page = pdfPageImage(pdf, dir.filePath("page"));
        QVERIFY(!page.isNull());
        QVERIFY(inkedPixels(page) > 100);
        if (keepsColour)
            QVERIFY(colouredPixels(page) > inkedPixels(page) / 2);
        else
            QCOMPARE(colouredPixels(page), 0);
    }

    // 13 px on a 96 dpi screen is about 10 pt on paper, not 13 printer dots.
    void fontKeepsItsSizeOnPaper()
    {
        QFont pixels(QStringLiteral("Times New Roman"));
        pixels.setPixelSize(13);
        QCOMPARE(printing::paperFont(pixels, 1200).pixelSize(), 163);
        QCOMPARE(printing::paperFont(pixels, 96).pixelSize(), 13);
        QFont points(QStringLiteral("Times New Roman"));
        points.setPointSize(12);
        QCOMPARE(printing::paperFont(points, 1200).pointSize(), 12);

        WorkDir dir;
        dir.write("Start.nuv", "prva\r\ndruga");
        ErrorRecorder recorder;
        TFormStart window;
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampaj2")->trigger();
        // Word boxes in points: the second line lies one line height (about 12 pt) lower.
        const QString boxes = run("pdftotext", {"-bbox", pdf, "-"});
        QList<double> tops;
        const QRegularExpression word(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\""));
        for (auto it = word.globalMatch(boxes); it.hasNext();)
            tops << it.next().captured(1).toDouble();
        QCOMPARE(tops.size(), 2);
        const double spacing = tops[1] - tops[0];
        QVERIFY2(spacing > 9 && spacing < 16, qPrintable(QString::number(spacing)));
    }

    void printerProblems_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("problem");
        const QString invalid = "Izabrani štampač nije ispravan.";
        const QString noDefault = "Nije izabran podrazumevani štampač.";
        QTest::newRow("installed printer") << ""
                                           << "laser" << true << "";
        QTest::newRow("unknown printer name") << ""
                                              << "nema" << true << invalid;
        QTest::newRow("unknown name, no default either") << ""
                                                         << "nema" << false << invalid;
        QTest::newRow("no name, a default printer") << ""
                                                    << "" << true << "";
        QTest::newRow("no name, no default printer") << ""
                                                     << "" << false << noDefault;
        QTest::newRow("to a file, no printer at all") << "out.pdf"
                                                      << "" << false << "";
        QTest::newRow("to a file through a named printer") << "out.ps"
                                                           << "nema" << false << "";
    }
    void printerProblems()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(bool, hasDefault);
        QFETCH(QString, problem);
        QCOMPARE(printing::printerProblem(file, name, {"laser", "inkjet"}, hasDefault), problem);
    }

    void printerFailures_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("PDF file in a missing folder")
            << "missing folder"
            << QString::fromUtf8("Datoteka %1/nema/out.pdf nije sačuvana: fascikla ne postoji.");
        QTest::newRow("no printer chosen, none the default")
            << "no default"
            << "Nije izabran podrazumevani štampač.";
    }
    // A failed job is ended, so the next print command prints.
    void printerFailures()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        if (how == "no default" && !QPrinterInfo::defaultPrinterName().isEmpty())
            QSKIP("this machine has a default printer");
        WorkDir dir;
        dir.write("Start.nuv", "gradivo");
        ErrorRecorder recorder;
        TFormStart window;
        window.PrintDialog1.setScript([&](QPrinter &printer) {
            printer.setOutputFileName(QString());
            if (how == "missing folder") {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(dir.filePath("nema/out.pdf"));
            } else {
                printer.setOutputFormat(QPrinter::NativeFormat);
                printer.setPrinterName(QString());
            }
            return true;
        });
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages, QStringList{message.arg(dir.path())});
        QVERIFY(!printing::PrintJob::inProgress());

        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(allLines(pdfPages(pdf)), QStringList{"gradivo"});
    }

    // Printing to a file that cannot be written, or not whole: the learner is told why, no
    // broken PDF is left, an older printout of that name stays as it was, and the next print
    // command prints.
    void printToFileFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("olderPrintout");
        QTest::addColumn<QString>("cause");
        QTest::newRow("a folder of that name") << "folder" << false << "na tom mestu je fascikla";
#ifdef Q_OS_UNIX
        QTest::newRow("a folder that refuses new files")
            << "read-only folder" << false << "fascikla ne dozvoljava upis";
        QTest::newRow("a full disk") << "full disk" << false << "nema mesta na disku";
        QTest::newRow("a full disk, an older printout there")
            << "full disk" << true << "nema mesta na disku";
        QTest::newRow("a file size limit, an older printout there")
            << "size limit" << true << "datoteka bi bila prevelika";
#endif
    }
    void printToFileFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, olderPrintout);
        QFETCH(QString, cause);
        WorkDir dir;
        dir.write("Start.nuv", numberedLines(400).toUtf8());
        QString folder = dir.path();
        std::optional<SmallDisk> disk;
        if (fault == "full disk") {
            folder = dir.filePath("disk");
            disk.emplace(folder);
            if (!disk->isMounted())
                QSKIP("a tmpfs cannot be mounted here (needs root or CAP_SYS_ADMIN)");
        }
        const QString pdf = folder + "/izlaz.pdf";
        const QByteArray older = "%PDF-1.4 an older printout";
        if (fault == "folder")
            QVERIFY(QDir().mkpath(pdf + "/unutra"));
        if (olderPrintout) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), older.size());
        }
        // The printout takes some 14 KB.
        if (disk)
            QVERIFY(disk->leaveRoom(4 * 1024));
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ErrorRecorder recorder;
        TFormStart window;
        printToPdf(window, pdf);
        {
            std::optional<PermissionsHold> permissions;
            std::optional<FileSizeLimit> limit;
            const QFile::Permissions bits = QFile::permissions(folder);
            if (fault == "read-only folder") {
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
                permissions.emplace();
            }
            if (fault == "size limit") {
                limit.emplace(4 * 1024);
                QVERIFY(limit->isSet());
            }
            action(&window, "Stampaj2")->trigger();
            permissions.reset();
            QVERIFY(QFile::setPermissions(folder, bits));
        }
        QCOMPARE(recorder.messages,
                 QStringList{QString::fromUtf8("Datoteka %1 nije sačuvana: %2.").arg(pdf, cause)});
        QVERIFY(!printing::PrintJob::inProgress());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 before);
        if (olderPrintout) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), older);
        }

        const QString elsewhere = dir.filePath("drugi.pdf");
        printToPdf(window, elsewhere);
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(allLines(pdfPages(elsewhere)), numberedLines(400).split("\r\n"));
    }

    void jobEndedWhenPrintingFailsMidway()
    {
        WorkDir dir;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("half.pdf"));
        try {
            printing::PrintJob job(printer);
            QVERIFY(printing::PrintJob::inProgress());
            // A second job cannot start while one runs.
            QVERIFY_THROWS_EXCEPTION(AppError, printing::PrintJob{printer});
            job.painter().drawText(100, 100, QStringLiteral("pola"));
            throw AppError(QStringLiteral("failed midway"));
        } catch (const AppError &e) {
            QCOMPARE(e.message(), QStringLiteral("failed midway"));
        }
        QVERIFY(!printing::PrintJob::inProgress());
        QCOMPARE(printer.printerState(), QPrinter::Idle);
        // The document was ended: a whole, readable PDF.
        QCOMPARE(pdfPageCount(dir.filePath("half.pdf")), 1);
    }

    // Between pages the job tells how far it is; cancelling after a page ends the job with no
    // message and no file, and the next print command prints the whole text again.
    void cancelEndsTheJob_data()
    {
        QTest::addColumn<int>("cancelAfter");
        QTest::newRow("after the first page") << 1;
        QTest::newRow("after the second page") << 2;
    }
    void cancelEndsTheJob()
    {
        QFETCH(int, cancelAfter);
        WorkDir dir;
        dir.write("Start.nuv", numberedLines(400).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        {
            ProgressSeam seam(cancelAfter);
            QPrinter &printer = window.PrintDialog1.printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            const auto outcome =
                printing::printLines(printer, window.Memo1->layoutLines(), window.Memo1->font(),
                                     window.Memo1->textColor(), &window);
            QCOMPARE(outcome, printing::Outcome::Cancelled);
            QCOMPARE(CancellingProgress::calls.size(), cancelAfter);
            const QList<qsizetype> last = CancellingProgress::calls.last();
            QCOMPARE(last[0], qsizetype(cancelAfter));
            QVERIFY(last[1] > 0 && last[1] < 400);
            QCOMPARE(last[2], qsizetype(400));
            QVERIFY(!printing::PrintJob::inProgress());
            QVERIFY(!QFile::exists(pdf));

            // Through the menu command: cancelled, nothing to report.
            action(&window, "Stampaj2")->trigger();
            QCOMPARE(recorder.messages, QStringList());
            QVERIFY(!QFile::exists(pdf));
        }
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(allLines(pdfPages(pdf)), numberedLines(400).split("\r\n"));
    }

    // Pages done, lines done of all, one call per finished page; a job never cancelled prints.
    void progressFollowsThePages()
    {
        WorkDir dir;
        dir.write("Start.nuv", numberedLines(400).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        const QString pdf = dir.filePath("out.pdf");
        printToPdf(window, pdf);
        ProgressSeam seam(0);
        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages, QStringList());
        const int pages = pdfPageCount(pdf);
        QVERIFY(pages > 2);
        QCOMPARE(CancellingProgress::calls.size(), pages - 1);
        for (int i = 0; i < pages - 1; ++i) {
            QCOMPARE(CancellingProgress::calls[i][0], qsizetype(i + 1));
            QCOMPARE(CancellingProgress::calls[i][2], qsizetype(400));
        }
        // The lines done at a page break are those on the pages so far; the line whose break
        // starts the next page is counted once it has ended.
        const QList<QStringList> printed = pdfPages(pdf);
        qsizetype onPages = 0;
        for (int i = 0; i < pages - 1; ++i) {
            onPages += printed[i].size();
            const qsizetype done = CancellingProgress::calls[i][1];
            QVERIFY2(done == onPages || done == onPages - 1, qPrintable(QString::number(done)));
        }
    }

    // The dialog waits about half a second before it shows, then offers "Otkaži"; events are
    // handled between pages, user input only once the dialog blocks the windows. The test
    // gives it no wait, rather than sleeping through it.
    void progressDialog()
    {
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QCOMPARE(printing::ProgressDialog(&owner, 120).dialog().minimumDuration(), 500);
        printing::ProgressDialog progress(&owner, 120, std::chrono::milliseconds(0));
        QProgressDialog &dialog = progress.dialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Štampanje"));
        QCOMPARE(dialog.accessibleName(), QStringLiteral("Štampanje"));
        QVERIFY(dialog.findChild<QProgressBar *>());
        QCOMPARE(dialog.findChild<QProgressBar *>()->accessibleName(),
                 QStringLiteral("Odštampani redovi"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.parentWidget(), &owner);
        QCOMPARE(dialog.maximum(), 120);
        QVERIFY(!dialog.isVisible());

        bool timerRan = false;
        QTimer::singleShot(0, &owner, [&] { timerRan = true; });
        progress.pageDone(1, 40, 120);
        QVERIFY(timerRan);
        QCOMPARE(dialog.value(), 40);
        QVERIFY(dialog.labelText().contains(QStringLiteral("Odštampano stranica: 1")));
        QTRY_VERIFY(dialog.isVisible());
        QVERIFY(!progress.cancelled());

        progress.pageDone(2, 80, 120);
        QVERIFY(dialog.labelText().contains(QStringLiteral("Odštampano stranica: 2")));
        QPushButton *cancel = dialog.findChild<QPushButton *>();
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Otkaži"));
        cancel->click();
        QVERIFY(progress.cancelled());
    }

    void printingInProgressMessage()
    {
        WorkDir dir;
        QPrinter printer;
        printer.setOutputFileName(dir.filePath("a.pdf"));
        printing::PrintJob job(printer);
        QPrinter other;
        other.setOutputFileName(dir.filePath("b.pdf"));
        try {
            printing::PrintJob second(other);
            QFAIL("a second job started");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), QStringLiteral("Štampanje je u toku."));
        }
        QVERIFY(printing::PrintJob::inProgress());
    }

private:
    std::optional<QTemporaryDir> m_noServer;
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
