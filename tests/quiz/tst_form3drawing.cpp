// SPDX-License-Identifier: GPL-3.0-or-later
// The test window as drawn, in pixels: every screen in both scripts and in every font the
// question lines can fall back to.
#include "form3helpers.h"
#include "isolation.h"
#include "quiz/autolabel.h"
#include "quiz/form3.h"
#include "quiz/questionbank.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QtTest>

#include <cstdlib>
#include <optional>

using transliteration::Script;

namespace {

// The faces the window asks for that this machine has, and the one it draws with.
QStringList fontsTheTestCanShow(const QFont &font)
{
    QStringList out;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : font.families())
        if (installed.contains(family) && !out.contains(family))
            out << family;
    const QString drawn = QFontInfo(font).family();
    if (!out.contains(drawn))
        out << drawn;
    return out;
}

// The label alone, drawn on white.
QImage drawn(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool inkInRow(const QImage &image, int y)
{
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255))
            return true;
    return false;
}

// The first and last columns with ink, or {-1, -1} for none.
struct Columns
{
    int first = -1;
    int last = -1;
};

Columns inkColumns(const QImage &image)
{
    Columns c;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (c.first < 0)
                    c.first = x;
                c.last = x;
                break;
            }
        }
    }
    return c;
}

// The rows with ink.
QList<int> inkRows(const QImage &image)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (inkInRow(image, y))
            rows << y;
    return rows;
}

// The text drawn on one line as a label draws it, with only the characters from..from+length
// inked; the others take their room but leave no mark.
QImage drawnPart(const QString &text, const QFont &font, int from, int length)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    QTextCharFormat hidden;
    hidden.setForeground(Qt::transparent);
    QList<QTextLayout::FormatRange> formats;
    if (from > 0)
        formats.append({0, from, hidden});
    if (from + length < text.size())
        formats.append({from + length, int(text.size()) - from - length, hidden});
    layout.setFormats(formats);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(0, 10));
    return image;
}

QString scriptName(Script script)
{
    return script == Script::Latin ? QStringLiteral("Latin") : QStringLiteral("Cyrillic");
}

} // namespace

class TestForm3Drawing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_form.emplace();
    }
    void cleanup()
    {
        m_form.reset();
        m_isolation.end();
    }

    // Nothing of a glyph is cut off by its line's box: its top and bottom rows stay clear, and
    // the box lies inside the window's client area, which would cut it too.
    void noGlyphClipped_data() { screenRows(); }
    void noGlyphClipped()
    {
        QFETCH(int, screen);
        QFETCH(int, script);
        QFETCH(QString, family);
        TForm3 &f = *m_form;
        setFamily(family);
        f.setScript(Script(script));
        f.show();
        goToScreen(f, screen);
        const auto lines = f.lines();
        QList<AutoLabel *> labels(lines.begin(), lines.end());
        labels << f.Label4;
        int checked = 0;
        for (AutoLabel *label : labels) {
            if (label->text().trimmed().isEmpty())
                continue;
            ++checked;
            const QImage image = drawn(label);
            const QString where =
                QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text());
            QVERIFY2(!inkInRow(image, 0), qPrintable(where + QStringLiteral(": top row")));
            QVERIFY2(!inkInRow(image, image.height() - 1),
                     qPrintable(where + QStringLiteral(": bottom row")));
            QVERIFY2(f.clientArea()->rect().contains(label->geometry()),
                     qPrintable(where + QStringLiteral(": outside the client area")));
        }
        QVERIFY(checked >= 2);
    }

    // The underline runs from the first letter of its marked words to the last, to the
    // column, below their line and above the next one.
    void underlineCoversItsWords_data() { underlineRows(); }
    void underlineCoversItsWords()
    {
        QFETCH(int, screen);
        QFETCH(int, script);
        QFETCH(QString, family);
        QFETCH(bool, fontFirst);
        TForm3 &f = *m_form;
        f.setScript(Script(script));
        f.show();
        if (fontFirst)
            setFamily(family);
        goToScreen(f, screen);
        if (!fontFirst)
            setFamily(family);

        // Where the marked words are in the line as shown.
        const questionbank::Screen &s = questionbank::screens()[screen - 1];
        const QByteArray above = s.lines[1];
        const auto span = underline::parse(s.lines[2]);
        QVERIFY(span);
        const QString marked = yu::draw(above.mid(span->start, span->length), Script(script));
        const QString line = f.Text2->text();
        const int from = int(line.indexOf(marked));
        QVERIFY2(from >= 0, qPrintable(line));

        // The line as the window draws it, and the same text drawn here: they line up at an
        // offset, which then places the marked words' ink in the window.
        const Columns shownLine = inkColumns(drawn(f.Text2));
        const Columns wholeLine = inkColumns(drawnPart(line, f.Text2->font(), 0, int(line.size())));
        const int offset = shownLine.first - wholeLine.first;
        QCOMPARE(shownLine.last - wholeLine.last, offset);
        const Columns words =
            inkColumns(drawnPart(line, f.Text2->font(), from, int(marked.size())));
        const int wordsFrom = f.Text2->x() + offset + words.first;
        const int wordsTo = f.Text2->x() + offset + words.last;

        const QImage underline = drawn(f.Text3);
        const Columns rule = inkColumns(underline);
        QVERIFY2(rule.first >= 0, "no underline drawn");
        const int ruleFrom = f.Text3->x() + rule.first;
        const int ruleTo = f.Text3->x() + rule.last;
        const QString where = QStringLiteral("underline %1 to %2, words %3 to %4")
                                  .arg(ruleFrom)
                                  .arg(ruleTo)
                                  .arg(wordsFrom)
                                  .arg(wordsTo);
        QVERIFY2(std::abs(ruleFrom - wordsFrom) <= 1, qPrintable(where));
        QVERIFY2(std::abs(ruleTo - wordsTo) <= 1, qPrintable(where));

        // Below every mark of its line, above every mark of the next.
        const QList<int> lineRows = inkRows(drawn(f.Text2));
        const QList<int> ruleRows = inkRows(underline);
        const QList<int> nextRows = inkRows(drawn(f.Text4));
        QVERIFY(!lineRows.isEmpty() && !ruleRows.isEmpty() && !nextRows.isEmpty());
        QVERIFY2(f.Text2->y() + lineRows.last() < f.Text3->y() + ruleRows.first(),
                 qPrintable(where));
        QVERIFY2(f.Text3->y() + ruleRows.last() < f.Text4->y() + nextRows.first(),
                 qPrintable(where));
    }

private:
    // Every screen, in both scripts and every face.
    static void screenRows()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("family");
        TForm3 probe;
        for (const QString &family : fontsTheTestCanShow(probe.Text1->font()))
            for (const Script script : {Script::Latin, Script::Cyrillic})
                for (int screen = 1; screen <= 10; ++screen)
                    QTest::addRow("screen %d, %s, %s", screen, qPrintable(scriptName(script)),
                                  qPrintable(family))
                        << screen << int(script) << family;
    }

    // The screens with an underline, the font set before or after the screen is up.
    static void underlineRows()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fontFirst");
        TForm3 probe;
        for (const QString &family : fontsTheTestCanShow(probe.Text1->font()))
            for (const Script script : {Script::Latin, Script::Cyrillic})
                for (int screen : {3, 4, 5})
                    for (const bool fontFirst : {true, false})
                        QTest::addRow("screen %d, %s, %s, %s", screen,
                                      qPrintable(scriptName(script)), qPrintable(family),
                                      fontFirst ? "font set first" : "font changed on the screen")
                            << screen << int(script) << family << fontFirst;
    }

    // The face the question lines and the verdict are drawn in, as though it were the only one
    // installed.
    void setFamily(const QString &family)
    {
        const auto lines = m_form->lines();
        QList<AutoLabel *> labels(lines.begin(), lines.end());
        labels << m_form->Label4;
        for (AutoLabel *label : labels) {
            QFont font = label->font();
            font.setFamilies({family});
            label->setFont(font);
        }
    }

    Isolation m_isolation;
    std::optional<TForm3> m_form;
};

QTEST_MAIN(TestForm3Drawing)
#include "tst_form3drawing.moc"
