// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/textdevice.h"

#include <QStringList>
#include <QtTest>

namespace {

// Exact metrics: every character is 10 wide except 'i' (3) and 'W' (150, wider than any page
// here); character height 10; average width 5, so tab stops are 40 apart.
class FakeSurface final : public TextSurface
{
public:
    explicit FakeSurface(QSize page) : m_page(page) {}

    int runWidth(QStringView run) const override
    {
        int width = 0;
        for (QChar c : run)
            width += c == u'i' ? 3 : c == u'W' ? 150 : 10;
        return width;
    }
    int charHeight() const override { return 10; }
    int averageCharWidth() const override { return 5; }
    QSize pageSize() const override { return m_page; }
    void drawRun(QPoint at, QStringView run) override
    {
        log << QStringLiteral("%1,%2 %3").arg(at.x()).arg(at.y()).arg(run);
    }
    void newPage() override { log << QStringLiteral("page"); }

    QStringList log;

private:
    QSize m_page;
};

QString repeated(const QString &s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

class TestTextDevice : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QSize page(100, 100);

        QTest::newRow("run that fits") << page << "abc" << QStringList{"0,0 abc"};
        QTest::newRow("run exactly the page width")
            << page << "abcdefghij" << QStringList{"0,0 abcdefghij"};
        QTest::newRow("long run cut back, rest on the next line at h = height + 2")
            << page << "abcdefghijklmnopqrstuvwxy"
            << QStringList{"0,0 abcdefghij", "0,12 klmnopqrst", "0,24 uvwxy"};
        QTest::newRow("run cut back at the current x after a CR")
            << page << "abcdefgh\rabcd" << QStringList{"0,0 abcdefgh", "80,0 ab", "0,12 cd"};
        QTest::newRow("CR only ends the run")
            << page << "ab\rcd" << QStringList{"0,0 ab", "20,0 cd"};
        QTest::newRow("CR LF moves down by h")
            << page << "ab\r\ncd" << QStringList{"0,0 ab", "0,12 cd"};
        QTest::newRow("lone LF breaks the line")
            << page << "ab\ncd" << QStringList{"0,0 ab", "0,12 cd"};
        QTest::newRow("empty lines move by the character height")
            << page << "\r\n\r\nx" << QStringList{"0,20 x"};
        QTest::newRow("h starts at 0 on each line")
            << page << "a\r\n\r\nb" << QStringList{"0,0 a", "0,22 b"};
        QTest::newRow("form feed starts a new page at the top left")
            << page << "ab\fcd" << QStringList{"0,0 ab", "page", "0,0 cd"};
        QTest::newRow("form feed resets h")
            << page << "a\fb\r\nc" << QStringList{"0,0 a", "page", "0,0 b", "0,12 c"};

        // Lines of h = 12: after line 7, y = 84 > 100 - 24, so line 8 starts page 2.
        QStringList lines;
        for (int y = 0; y <= 72; y += 12)
            lines << QStringLiteral("0,%1 a").arg(y);
        QTest::newRow("page break when y exceeds page height minus 2h")
            << page << repeated("a\r\n", 8)
            << (QStringList(lines) << "page"
                                   << "0,0 a");
        QTest::newRow("seven lines stay on one page")
            << page << repeated("a\r\n", 6) + "a" << lines;
        // Empty lines have h = 0, so the 2h margin is no guard there: the page also breaks
        // when not even one more character line would fit.
        QTest::newRow("nine empty lines leave room for one more line")
            << page << repeated("\r\n", 9) + "x" << QStringList{"0,90 x"};
        // Regression: after ten empty lines "x" was drawn at y = 100, below the page.
        QTest::newRow("line that would run off the page after empty lines goes to the next")
            << page << repeated("\r\n", 10) + "x" << QStringList{"page", "0,0 x"};
        QTest::newRow("empty lines go on across the page break")
            << page << repeated("\r\n", 11) + "x" << QStringList{"page", "0,10 x"};

        QTest::newRow("tab from the left edge to the first stop")
            << page << "\tx" << QStringList{"40,0 x"};
        QTest::newRow("tab ends the run") << page << "a\tb" << QStringList{"0,0 a", "40,0 b"};
        QTest::newRow("tab from a stop to the next")
            << page << "abcd\tx" << QStringList{"0,0 abcd", "80,0 x"};
        // x = 39: 40 - ((39 + 41) mod 40) + 1 = 41, one past the stop at 40.
        QTest::newRow("tab one short of a stop goes past the next")
            << page << "aaaiii\tx" << QStringList{"0,0 aaaiii", "80,0 x"};
        QTest::newRow("tab past the page width breaks the line")
            << page << "aaaaaaaaa\tb" << QStringList{"0,0 aaaaaaaaa", "0,12 b"};
        QTest::newRow("tab on an empty line breaks by the character height")
            << QSize(30, 100) << "\tb" << QStringList{"0,10 b"};

        QTest::newRow("character wider than the page drawn alone")
            << page << "W" << QStringList{"0,0 W"};
        QTest::newRow("too wide character moves to the left edge first")
            << page << "aWb" << QStringList{"0,0 a", "0,12 W", "0,24 b"};
        QTest::newRow("page narrower than any character, one per line")
            << QSize(5, 100) << "abc" << QStringList{"0,0 a", "0,12 b", "0,24 c"};
        QTest::newRow("surrogate pair never split")
            << QSize(25, 100) << QString::fromUtf8("a\xF0\x9D\x84\x9E")
            << QStringList{"0,0 a", QString::fromUtf8("0,12 \xF0\x9D\x84\x9E")};
    }
    void layout()
    {
        QFETCH(QSize, page);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        FakeSurface surface(page);
        TextDevice device(surface);
        device.write(text);
        QCOMPARE(surface.log, expected);
    }

    // Runs and control characters may arrive in pieces, as lines written one at a time do.
    void writeLineEqualsTextWithBreaks()
    {
        FakeSurface whole({100, 100});
        TextDevice a(whole);
        a.write(u"abcdefghijkl\r\n\r\nx\ty\r\n");
        FakeSurface lines({100, 100});
        TextDevice b(lines);
        b.writeLine(u"abcdefghijkl");
        b.writeLine(u"");
        b.writeLine(u"x\ty");
        QCOMPARE(lines.log, whole.log);
        QCOMPARE(b.position(), a.position());
        QCOMPARE(b.position(), QPoint(0, 46));
        QCOMPARE(b.lineHeight(), 0);
    }
};

QTEST_APPLESS_MAIN(TestTextDevice)
#include "tst_textdevice.moc"
