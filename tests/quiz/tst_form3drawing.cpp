// SPDX-License-Identifier: GPL-3.0-or-later
// The test window as drawn, in pixels: every screen in both scripts and in every font the
// question lines can fall back to.
#include "isolation.h"
#include "quiz/autolabel.h"
#include "quiz/form3.h"
#include "quiz/questionbank.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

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

void goToScreen(TForm3 &form, int screen)
{
    for (int k = 0; k < screen - 1; ++k)
        form.questionButtons()[k]->click();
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

    void screens_data()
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

    // Nothing of a glyph is cut off by its line's box: its top and bottom rows stay clear, and
    // the box lies inside the window's client area, which would cut it too.
    void noGlyphClipped_data() { screens_data(); }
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

private:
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
