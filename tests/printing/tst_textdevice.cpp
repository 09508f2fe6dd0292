// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/textdevice.h"

#include <QStringList>
#include <QtTest>

#include <vector>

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

// The same widths, measured in constant time from sums over the one text the device is given,
// so that on every run drawn the old rule can be replayed, even on a line of half a mebibyte:
// from the whole rest of the run, cut back one character at a time, never inside a surrogate
// pair, until it fits from the current x; when nothing fits at the left edge, one character.
class ReplaySurface final : public TextSurface
{
public:
    ReplaySurface(QStringView text, QSize page) : m_text(text), m_page(page)
    {
        m_sums.reserve(text.size() + 1);
        m_sums.push_back(0);
        for (QChar c : text)
            m_sums.push_back(m_sums.back() + width(c));
    }

    static int width(QChar c) { return c == u'i' ? 3 : c == u'W' ? 150 : c.isSurrogate() ? 7 : 10; }

    int runWidth(QStringView run) const override
    {
        const qsizetype from = run.isEmpty() ? 0 : run.data() - m_text.data();
        return int(m_sums[from + run.size()] - m_sums[from]);
    }
    int charHeight() const override { return 10; }
    int averageCharWidth() const override { return 5; }
    QSize pageSize() const override { return m_page; }
    void drawRun(QPoint at, QStringView run) override
    {
        const qsizetype from = run.data() - m_text.data();
        if (from >= m_runEnd) {
            m_runEnd = from;
            while (m_runEnd < m_text.size() && !QStringView(u"\t\n\f\r").contains(m_text[m_runEnd]))
                ++m_runEnd;
        }
        const QStringView rest = m_text.sliced(from, m_runEnd - from);
        qsizetype length = rest.size();
        while (length > 0 && at.x() + runWidth(rest.first(length)) > m_page.width()) {
            --length;
            if (length > 0 && rest[length].isLowSurrogate() && rest[length - 1].isHighSurrogate())
                --length;
        }
        const bool nothingFits = length == 0;
        if (nothingFits && at.x() == 0)
            length =
                rest.size() > 1 && rest[0].isHighSurrogate() && rest[1].isLowSurrogate() ? 2 : 1;
        if (run.size() != length && mismatches.isEmpty())
            mismatches << QStringLiteral("at %1,%2 drew %3 characters where the old rule drew %4")
                              .arg(at.x())
                              .arg(at.y())
                              .arg(run.size())
                              .arg(length);
        if (at.x() + runWidth(run) > m_page.width() && !nothingFits)
            ++overhanging;
        drawn += run;
        ++runs;
    }
    void newPage() override {}

    QStringList mismatches;
    QString drawn;
    qsizetype runs = 0;
    qsizetype overhanging = 0;

private:
    QStringView m_text;
    QSize m_page;
    std::vector<qint64> m_sums;
    qsizetype m_runEnd = 0; // the end of the run last drawn from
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
        // At exactly the limit the line still goes on the page: on a page 120 high, the ninth
        // line lands at y = 96 = 120 - 2h; only the tenth, at 108, is past it.
        QStringList toLimit;
        for (int y = 0; y <= 96; y += 12)
            toLimit << QStringLiteral("0,%1 a").arg(y);
        QTest::newRow("line at exactly page height minus 2h stays on the page")
            << QSize(100, 120) << repeated("a\r\n", 9) + "a"
            << (QStringList(toLimit) << "page"
                                     << "0,0 a");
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

    // A run too wide for the line is cut where cutting it back one character at a time did, in
    // as many measurements as doubling and halving take, so a line of half a mebibyte prints
    // as it did, without the time that grew with the square of its length.
    void cutsWhereCuttingBackDid_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("Wiki jotovanje i palatalizacija WW iii ");
        const QString pair = QString::fromUtf8("\xF0\x9D\x84\x9E");
        QTest::newRow("words of mixed widths") << QSize(100, 1000) << repeated(words, 20);
        QTest::newRow("cut at the current x after a CR and a tab")
            << QSize(97, 1000) << "abcdefgh\r" + repeated(words, 5) + "\t" + repeated(words, 5);
        QTest::newRow("surrogate pairs at every cut")
            << QSize(25, 1000) << repeated("a" + pair, 40);
        QTest::newRow("surrogate pairs on a page narrower than one")
            << QSize(5, 1000) << repeated(pair + "i", 10);
        QTest::newRow("only characters wider than the page") << QSize(100, 1000) << "WWWW";
        QTest::newRow("page one character wide") << QSize(10, 1000) << repeated(words, 3);
        QTest::newRow("half a mebibyte in one line")
            << QSize(9973, 1000)
            << repeated(words + "ab" + pair + "c ", 512 * 1024 / (words.size() + 6));
    }
    void cutsWhereCuttingBackDid()
    {
        QFETCH(QSize, page);
        QFETCH(QString, text);
        ReplaySurface surface(text, page);
        TextDevice device(surface);
        device.write(text);
        QCOMPARE(surface.mismatches, QStringList());
        QString printable = text;
        printable.remove(u'\t').remove(u'\r');
        QCOMPARE(surface.drawn, printable);
        QVERIFY(surface.runs > 1);
        // Only a character wider than the page itself runs past its edge.
        QCOMPARE(surface.overhanging, 0);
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
