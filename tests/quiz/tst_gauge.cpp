// SPDX-License-Identifier: GPL-3.0-or-later
#include "isolation.h"
#include "quiz/gauge.h"

#include <QtTest>

#include <optional>

namespace {

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 64;
}

bool isLight(QRgb pixel)
{
    return qGray(pixel) > 191;
}

struct Counts
{
    int dark = 0;
    int light = 0;
};

Counts count(const QImage &image, const QRect &area)
{
    Counts c;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            c.dark += isDark(p);
            c.light += isLight(p);
        }
    return c;
}

} // namespace

class TestGauge : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_isolation.begin(); }
    void cleanup() { m_isolation.end(); }

    void progressStaysInRange_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("progress");
        QTest::newRow("nine steps of five") << 40 << 5 << 45;
        QTest::newRow("past the maximum") << 98 << 5 << 100;
        QTest::newRow("below the minimum") << 3 << -5 << 0;
    }
    void progressStaysInRange()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, progress);
        Gauge gauge(nullptr);
        gauge.setProgress(start);
        gauge.addProgress(delta);
        QCOMPARE(gauge.progress(), progress);
        QCOMPARE(gauge.percentText(), QStringLiteral("%1%").arg(progress));
    }

    void rangeIsZeroToHundred()
    {
        Gauge gauge(nullptr);
        QCOMPARE(gauge.minValue(), 0);
        QCOMPARE(gauge.maxValue(), 100);
        QCOMPARE(gauge.progress(), 0);
        QCOMPARE(gauge.percentText(), QStringLiteral("0%"));
    }

    // The figures read black over the white part and white over the black fill.
    // The fill's width is given here, not taken from the gauge: inside a one-pixel border the
    // bar is 335 pixels wide, and the fill covers the whole pixels of the share done.
    void textIsDrawnInverted_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("filledWidth");
        QTest::newRow("empty bar") << 0 << 0;
        QTest::newRow("text across the edge of the fill") << 50 << 167;
        QTest::newRow("one step short of full") << 95 << 318;
        QTest::newRow("full bar") << 100 << 335;
    }
    void textIsDrawnInverted()
    {
        QFETCH(int, progress);
        QFETCH(int, filledWidth);
        Gauge gauge(nullptr);
        gauge.resize(337, 25);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(24);
        gauge.setFont(font);
        gauge.setProgress(progress);
        QImage image(gauge.size(), QImage::Format_RGB32);
        image.fill(Qt::red);
        gauge.render(&image);

        const QRect bar = gauge.rect().adjusted(1, 1, -1, -1);
        const QRect filled(bar.left(), bar.top(), filledWidth, bar.height());
        const QRect unfilled(filled.right() + 1, bar.top(), bar.right() - filled.right(),
                             bar.height());
        const QRect text =
            QFontMetrics(font).boundingRect(bar, Qt::AlignCenter, gauge.percentText()) & bar;
        QVERIFY(!text.isEmpty());

        // Away from the text the two parts are solid.
        const QRect leftOfText(bar.left(), bar.top(), text.left() - bar.left(), bar.height());
        const Counts beside = count(image, leftOfText & unfilled);
        QCOMPARE(beside.light, (leftOfText & unfilled).width() * (leftOfText & unfilled).height());
        const Counts besideFill = count(image, leftOfText & filled);
        QCOMPARE(besideFill.dark, (leftOfText & filled).width() * (leftOfText & filled).height());

        const QRect textOnFill = text & filled;
        const QRect textOnWhite = text & unfilled;
        QVERIFY(!textOnFill.isEmpty() || !textOnWhite.isEmpty());
        if (!textOnFill.isEmpty())
            QVERIFY2(count(image, textOnFill).light > 10, "no white figures over the fill");
        if (!textOnWhite.isEmpty())
            QVERIFY2(count(image, textOnWhite).dark > 10, "no black figures over the white");
        QCOMPARE(progress == 50, !textOnFill.isEmpty() && !textOnWhite.isEmpty());
        // The fill ends where it should: its last column dark, the next one light.
        if (filledWidth > 0 && filledWidth < bar.width()) {
            QVERIFY(isDark(image.pixel(bar.left() + filledWidth - 1, bar.bottom())));
            QVERIFY(!isDark(image.pixel(bar.left() + filledWidth, bar.bottom())));
        }

        // A single-line black border all round.
        for (int x = 0; x < gauge.width(); ++x) {
            QVERIFY(isDark(image.pixel(x, 0)));
            QVERIFY(isDark(image.pixel(x, gauge.height() - 1)));
        }
        for (int y = 0; y < gauge.height(); ++y) {
            QVERIFY(isDark(image.pixel(0, y)));
            QVERIFY(isDark(image.pixel(gauge.width() - 1, y)));
        }
    }

private:
    Isolation m_isolation;
};

QTEST_MAIN(TestGauge)
#include "tst_gauge.moc"
