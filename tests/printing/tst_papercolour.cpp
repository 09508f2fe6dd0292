// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/papercolour.h"

#include <QtTest>

// WCAG 2's contrast against white, and the colour text is printed in.
class TestPaperColour : public QObject
{
    Q_OBJECT

private slots:
    void contrast_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("ratio"); // as WCAG's formulas give it, to two places
        QTest::addColumn<QColor>("printed");
        const QColor black(Qt::black);
        QTest::newRow("lime, the study texts' colour") << QColor(0, 255, 0) << 1.37 << black;
        QTest::newRow("black") << QColor(0, 0, 0) << 21.0 << QColor(0, 0, 0);
        QTest::newRow("white") << QColor(255, 255, 255) << 1.0 << black;
        QTest::newRow("yellow") << QColor(255, 255, 0) << 1.07 << black;
        QTest::newRow("red, short of the bar") << QColor(255, 0, 0) << 4.0 << black;
        QTest::newRow("blue") << QColor(0, 0, 255) << 8.59 << QColor(0, 0, 255);
        QTest::newRow("green #008000") << QColor(0, 128, 0) << 5.14 << QColor(0, 128, 0);
        QTest::newRow("navy") << QColor(0, 0, 128) << 16.01 << QColor(0, 0, 128);
        QTest::newRow("grey #767676, just enough")
            << QColor(0x76, 0x76, 0x76) << 4.54 << QColor(0x76, 0x76, 0x76);
        QTest::newRow("grey #777777, just short") << QColor(0x77, 0x77, 0x77) << 4.48 << black;
        QTest::newRow("grey #959595, WCAG's 3 : 1 only")
            << QColor(0x95, 0x95, 0x95) << 2.995 << black;
        QTest::newRow("half-transparent black is grey #7F7F7F on paper")
            << QColor(0, 0, 0, 128) << 4.0 << black;
        QTest::newRow("transparent") << QColor(0, 0, 0, 0) << 1.0 << black;
        QTest::newRow("a colour given in HSV")
            << QColor::fromHsv(240, 255, 160) << 13.93 << QColor(0, 0, 160);
    }
    void contrast()
    {
        QFETCH(QColor, colour);
        QFETCH(double, ratio);
        QFETCH(QColor, printed);
        const double got = papercolour::contrastOnWhite(colour);
        QVERIFY2(std::abs(got - ratio) < 0.005, qPrintable(QString::number(got, 'f', 4)));
        QCOMPARE(papercolour::ink(colour).rgb(), printed.rgb());
    }

    // The reference points of WCAG's relative luminance.
    void luminance()
    {
        QCOMPARE(papercolour::relativeLuminance(Qt::black), 0.0);
        QCOMPARE(papercolour::relativeLuminance(Qt::white), 1.0);
        QVERIFY(std::abs(papercolour::relativeLuminance(QColor(0, 255, 0)) - 0.7152) < 1e-9);
        QVERIFY(std::abs(papercolour::relativeLuminance(QColor(10, 10, 10)) - 10 / 255.0 / 12.92) <
                1e-12);
    }

    void invalidColourPrintsBlack() { QCOMPARE(papercolour::ink(QColor()), QColor(Qt::black)); }
};

QTEST_APPLESS_MAIN(TestPaperColour)
#include "tst_papercolour.moc"
