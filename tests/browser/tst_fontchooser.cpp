// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/fontchooser.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "errorrecorder.h"
#include "workdir.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

TextPanel *panel(TFormStart &window, const QString &which)
{
    return which == QLatin1String("Memo1") ? window.Memo1 : window.Memo2;
}

QFont face(const char *family, int pixelSize, bool bold, bool italic)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Runs the menu command and, once the real dialog is up, hands it to act.
void withDialog(QAction *command, const std::function<void(QFontDialog &)> &act)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QFontDialog *>(w);
            if (dialog && dialog->isVisible() && !seen) {
                seen = true;
                act(*dialog);
            }
        }
    });
    poll.start();
    QTimer::singleShot(10000, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QFontDialog *>(w))
                dialog->reject();
    });
    command->trigger();
    QVERIFY2(seen, "the font dialog never showed");
}

QComboBox *colorBox(QFontDialog &dialog)
{
    for (QComboBox *box : dialog.findChildren<QComboBox *>())
        if (box->accessibleName() == QLatin1String("Boja"))
            return box;
    return nullptr;
}

} // namespace

class TestFontChooser : public QObject
{
    Q_OBJECT

private slots:
    // Each command opens on its own panel's font and colour, and a confirmed choice goes to
    // that panel only; a cancel changes nothing.
    void commandOpensOnItsPanel_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("other");
        QTest::newRow("Slova gradiva") << "Slova1"
                                       << "Memo1"
                                       << "Memo2";
        QTest::newRow("Slova beleski") << "Slovabeleski1"
                                       << "Memo2"
                                       << "Memo1";
    }
    void commandOpensOnItsPanel()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        QFETCH(QString, other);
        WorkDir dir;
        dir.write("Start.nuv", "Varelok\r\n");
        ErrorRecorder recorder;
        TFormStart window;
        // The two panels differ, so a chooser showing the wrong one is seen.
        window.Memo1->setTextFont(face("Liberation Sans", 17, false, true), QColor(255, 255, 0));
        window.Memo2->setTextFont(face("Liberation Mono", 15, true, false), QColor(0, 255, 255));
        const QFont otherFont = panel(window, other)->font();
        const QColor otherColor = panel(window, other)->textColor();

        QList<FontChoice> shown;
        const FontChoice chosen{face("DejaVu Sans", 21, true, true), QColor(255, 0, 255)};
        window.FontDialog1.setScript([&](const FontChoice &opened) -> std::optional<FontChoice> {
            shown << opened;
            if (shown.size() == 1)
                return chosen;
            return std::nullopt;
        });
        action(&window, command)->trigger();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].font, target == "Memo1" ? face("Liberation Sans", 17, false, true)
                                                  : face("Liberation Mono", 15, true, false));
        QCOMPARE(shown[0].color, target == "Memo1" ? QColor(255, 255, 0) : QColor(0, 255, 255));
        QCOMPARE(panel(window, target)->font(), chosen.font);
        QCOMPARE(panel(window, target)->textColor(), chosen.color);
        QCOMPARE(panel(window, target)->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(panel(window, other)->font(), otherFont);
        QCOMPARE(panel(window, other)->textColor(), otherColor);

        // The next time it opens on what the panel now has; cancelling keeps it.
        action(&window, command)->trigger();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].font, chosen.font);
        QCOMPARE(shown[1].color, chosen.color);
        QCOMPARE(panel(window, target)->font(), chosen.font);
        QVERIFY(recorder.messages.isEmpty());
    }

    // The real dialog, confirmed as it opens, leaves the panel exactly as it was: lime bold
    // text on black, not the window-text colour that vanished on the black panel.
    void okUnchangedKeepsThePanel_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("Slova gradiva") << "Slova1"
                                       << "Memo1";
        QTest::newRow("Slova beleski") << "Slovabeleski1"
                                       << "Memo2";
    }
    void okUnchangedKeepsThePanel()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        TextPanel *p = panel(window, target);
        const QFont before = p->font();
        const QColor beforeColor = p->textColor();
        QCOMPARE(beforeColor, QColor(0, 255, 0));

        withDialog(action(&window, command), [&](QFontDialog &dialog) {
            // It shows the face the panel is drawn in, its style and its colour.
            QCOMPARE(dialog.currentFont().family(), QFontInfo(before).family());
            QVERIFY(dialog.currentFont().bold());
            QCOMPARE(QFontInfo(dialog.currentFont()).pixelSize(), QFontInfo(before).pixelSize());
            QComboBox *colors = colorBox(dialog);
            QVERIFY(colors);
            QCOMPARE(colors->currentData().value<QColor>(), QColor(0, 255, 0));
            QCOMPARE(colors->currentText(), QStringLiteral("Svetlozelena"));
            // The sample previews the panel: lime on black, and follows the colour chosen.
            auto *sample = dialog.findChild<QLineEdit *>("qt_fontDialog_sampleEdit");
            QVERIFY(sample);
            QCOMPARE(sample->palette().color(QPalette::Text), QColor(0, 255, 0));
            QCOMPARE(sample->palette().color(QPalette::Base), QColor(Qt::black));
            colors->setCurrentIndex(colors->findText(QStringLiteral("Tirkizna")));
            QCOMPARE(sample->palette().color(QPalette::Text), QColor(0, 255, 255));
            colors->setCurrentIndex(colors->findText(QStringLiteral("Svetlozelena")));
            dialog.accept();
        });
        QCOMPARE(p->font(), before);
        QCOMPARE(p->textColor(), beforeColor);
    }

    // Changing only the colour in the real dialog keeps the panel's exact font.
    void colourOnlyKeepsTheFont()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        const QFont before = window.Memo1->font();
        withDialog(action(&window, "Slova1"), [&](QFontDialog &dialog) {
            QComboBox *colors = colorBox(dialog);
            QVERIFY(colors);
            colors->setCurrentIndex(colors->findText(QStringLiteral("Žuta")));
            dialog.accept();
        });
        QCOMPARE(window.Memo1->font(), before);
        QCOMPARE(window.Memo1->textColor(), QColor(255, 255, 0));
    }

    // A colour outside the 16 is offered as the current one, and kept on OK.
    void colourOutsideTheStandardOnesIsOffered()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.Memo2->setTextFont(window.Memo2->font(), QColor(0x12, 0x34, 0x56));
        withDialog(action(&window, "Slovabeleski1"), [&](QFontDialog &dialog) {
            QComboBox *colors = colorBox(dialog);
            QVERIFY(colors);
            QCOMPARE(colors->currentData().value<QColor>(), QColor(0x12, 0x34, 0x56));
            dialog.accept();
        });
        QCOMPARE(window.Memo2->textColor(), QColor(0x12, 0x34, 0x56));
    }

    void cancelChangesNothing()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        const QFont before = window.Memo1->font();
        withDialog(action(&window, "Slova1"), [&](QFontDialog &dialog) {
            QComboBox *colors = colorBox(dialog);
            QVERIFY(colors);
            colors->setCurrentIndex(colors->findText(QStringLiteral("Crna")));
            dialog.reject();
        });
        QCOMPARE(window.Memo1->font(), before);
        QCOMPARE(window.Memo1->textColor(), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestFontChooser)
#include "tst_fontchooser.moc"
