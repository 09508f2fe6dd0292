// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printlayout.h"
#include "printing/textdevice.h"

#include <QtTest>

namespace {

// Every character 10 wide, so a width of n0 holds n characters; tab stops 80 apart.
class MonospaceSurface final : public TextSurface
{
public:
    int runWidth(QStringView run) const override
    {
        ++measured;
        measuredCharacters += run.size();
        return 10 * int(run.size());
    }
    int charHeight() const override { return 10; }
    int averageCharWidth() const override { return 10; }
    QSize pageSize() const override { return {1000, 1000}; }
    void drawRun(QPoint, QStringView) override {}
    void newPage() override {}

    mutable int measured = 0;
    mutable qsizetype measuredCharacters = 0;
};

using Paragraphs = QList<printlayout::Paragraph>;

} // namespace

Q_DECLARE_METATYPE(Paragraphs)

class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    // A paragraph as the panel laid it out at its width, printed at the page's width: the
    // panel's lines where the panel is the narrower, laid out again at word boundaries where the
    // page is.
    void atTheNarrowerWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("panelLines");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QStringList>("printed");
        const QString book = QString::fromUtf8("Knjiga o književnom jeziku i pravopisu");
        const QStringList onePanelLine{book};
        QTest::newRow("panel 20, page 30: the panel's lines")
            << book << QStringList{QString::fromUtf8("Knjiga o književnom"), "jeziku i pravopisu"}
            << 300 << QStringList{QString::fromUtf8("Knjiga o književnom"), "jeziku i pravopisu"};
        QTest::newRow("panel 10, page 40: not joined up")
            << book
            << QStringList{"Knjiga o", QString::fromUtf8("književnom"), "jeziku i", "pravopisu"}
            << 400
            << QStringList{"Knjiga o", QString::fromUtf8("književnom"), "jeziku i", "pravopisu"};
        QTest::newRow("panel 40, page 40: the panel's line")
            << book << onePanelLine << 400 << onePanelLine;
        QTest::newRow("panel 40, page 38: exactly full")
            << book << onePanelLine << 380 << onePanelLine;
        QTest::newRow("panel 40, page 37: the last word goes on")
            << book << onePanelLine << 370
            << QStringList{QString::fromUtf8("Knjiga o književnom jeziku i"), "pravopisu"};
        QTest::newRow("panel 40, page 30")
            << book << onePanelLine << 300
            << QStringList{QString::fromUtf8("Knjiga o književnom jeziku i"), "pravopisu"};
        QTest::newRow("panel 40, page 15")
            << book << onePanelLine << 150
            << QStringList{"Knjiga o", QString::fromUtf8("književnom"), "jeziku i", "pravopisu"};
        QTest::newRow("panel 40, page 10: each word exactly fits or is alone")
            << book << onePanelLine << 100
            << QStringList{"Knjiga o", QString::fromUtf8("književnom"), "jeziku i", "pravopisu"};
        QTest::newRow("panel 40, page 9: a word longer than the line is cut as the device cuts")
            << book << onePanelLine << 90
            << QStringList{"Knjiga o", QString::fromUtf8("književno"), "m jeziku", "i",
                           "pravopisu"};
        QTest::newRow("two panel lines, one too wide: the whole paragraph again")
            << book << QStringList{QString::fromUtf8("Knjiga o književnom jeziku"), "i pravopisu"}
            << 200 << QStringList{QString::fromUtf8("Knjiga o književnom"), "jeziku i pravopisu"};
        QTest::newRow("the first panel line fits, the second not: the rest again")
            << book << QStringList{"Knjiga o", QString::fromUtf8("književnom jeziku i pravopisu")}
            << 200
            << QStringList{"Knjiga o", QString::fromUtf8("književnom jeziku i"), "pravopisu"};
        QTest::newRow("a long word among short ones")
            << "a nadnaravnonadnaravnonadnaravno b"
            << QStringList{"a nadnaravnonadnaravnonadnaravno b"} << 100
            << QStringList{"a", "nadnaravno", "nadnaravno", "nadnaravno", "b"};
        QTest::newRow("more than one space at a break")
            << "jedan   dva tri" << QStringList{"jedan   dva tri"} << 60
            << QStringList{"jedan", "dva", "tri"};
        QTest::newRow("after a hyphen")
            << QString::fromUtf8("narodna lirsko-epska pesma")
            << QStringList{QString::fromUtf8("narodna lirsko-epska pesma")} << 150
            << QStringList{"narodna lirsko-", "epska pesma"};
        QTest::newRow("never at a no-break space")
            << QString::fromUtf8("oko 10\u00a0km dalje")
            << QStringList{QString::fromUtf8("oko 10\u00a0km dalje")} << 80
            << QStringList{"oko", QString::fromUtf8("10\u00a0km"), "dalje"};
        QTest::newRow("a tab stop counts as the device moves")
            << "a\tb c" << QStringList{"a\tb c"} << 85 << QStringList{"a", "b c"};
        QTest::newRow("a tab stop that fits")
            << "a\tb" << QStringList{"a\tb"} << 90 << QStringList{"a\tb"};
        QTest::newRow("an empty paragraph is an empty line")
            << QString() << QStringList{QString()} << 100 << QStringList{QString()};
        QTest::newRow("a narrow page and a blank panel line")
            << "   " << QStringList{"   "} << 20 << QStringList{"   "};
    }
    void atTheNarrowerWidth()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, panelLines);
        QFETCH(int, pageWidth);
        QFETCH(QStringList, printed);
        const MonospaceSurface surface;
        QCOMPARE(printlayout::lines({{text, panelLines}}, pageWidth, surface), printed);
    }

    // Paragraphs are laid out one by one, in order.
    void paragraphsInOrder()
    {
        const MonospaceSurface surface;
        const Paragraphs paragraphs{{"prvi red", {"prvi red"}},
                                    {QString(), {QString()}},
                                    {"drugi pasus je duzi", {"drugi pasus je duzi"}}};
        QCOMPARE(printlayout::lines(paragraphs, 120, surface),
                 (QStringList{"prvi red", QString(), "drugi pasus", "je duzi"}));
    }

    // The cut of a word too long for a line is where the text device cuts the same run.
    void longWordCutAsTheDevice()
    {
        const MonospaceSurface surface;
        const QString word(57, QLatin1Char('m'));
        const QStringList printed = printlayout::wrap(word, 100, surface);
        QStringList device;
        QStringView rest(word);
        while (!rest.isEmpty()) {
            const qsizetype n = fitRun(rest, 100, surface).length;
            device << rest.first(n).toString();
            rest = rest.sliced(n);
        }
        QCOMPARE(printed, device);
        QCOMPARE(printed.size(), 6);
    }

    // A word of a mebibyte is cut with measurements of about a line each, not of its rest.
    void hugeWordMeasuresLittle()
    {
        const MonospaceSurface surface;
        const QString word(1 << 20, QLatin1Char('m'));
        const QStringList printed = printlayout::wrap(word, 1000, surface);
        QCOMPARE(printed.size(), (1 << 20) / 100 + 1);
        QCOMPARE(printed.first().size(), 100);
        QCOMPARE(printed.last().size(), (1 << 20) % 100);
        // The whole word once, then every piece with some dozen measures of up to 2 lines.
        QVERIFY2(surface.measuredCharacters < 2 * qsizetype(1 << 20) + 40 * 256 * printed.size(),
                 qPrintable(QString::number(surface.measuredCharacters)));
    }

    void advanceWithTabs()
    {
        const MonospaceSurface surface;
        QCOMPARE(printlayout::advance(u"abc", surface), 30);
        // From x = 10 a tab goes to the stop at 80.
        QCOMPARE(printlayout::advance(u"a\tb", surface), 90);
        QCOMPARE(printlayout::advance(u"\t", surface), 80);
    }
};

QTEST_APPLESS_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
