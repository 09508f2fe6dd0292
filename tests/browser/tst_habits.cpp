// SPDX-License-Identifier: GPL-3.0-or-later
// The habits of a desktop program in the main window: Ctrl+S, the unsaved mark, F1, zoom,
// going back and forward through the topics, the light background, and what is remembered.
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "browser/topichistory.h"
#include "common/usersettings.h"
#include "isolation.h"
#include "settingsisolation.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QtTest>

namespace {

QByteArray manyParagraphs(const char *word)
{
    QByteArray text;
    for (int i = 0; i < 200; ++i)
        text += QByteArray(word) + ' ' + QByteArray::number(i) + "\r\n";
    return text;
}

} // namespace

class TestHabits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_settings.emplace();
        m_isolation.dir().write(u"Start.nuv"_qs, manyParagraphs("uputstvo"));
        m_isolation.dir().write(u"Metafora.nuv"_qs, manyParagraphs("metafora"));
        m_isolation.dir().write(u"Ep.nuv"_qs, manyParagraphs("ep"));
    }
    void cleanup()
    {
        m_settings.reset();
        m_isolation.end();
    }

    void historyGoesBackAndForward()
    {
        TopicHistory h;
        h.start({u"Start.nuv"_qs, 0});
        QVERIFY(!h.canGoBack());
        h.show(u"A.nuv"_qs, 4); // the start text was left at paragraph 4
        h.show(u"B.nuv"_qs, 9);
        QCOMPARE(*h.back(2), (TopicHistory::Place{u"A.nuv"_qs, 9}));
        QCOMPARE(*h.back(9), (TopicHistory::Place{u"Start.nuv"_qs, 4}));
        QVERIFY(!h.back(0));
        QCOMPARE(*h.forward(4), (TopicHistory::Place{u"A.nuv"_qs, 9}));
        QCOMPARE(*h.forward(1), (TopicHistory::Place{u"B.nuv"_qs, 2}));
        QVERIFY(!h.forward(0));
        // A new topic after going back drops what lay ahead.
        h.back(2);
        h.show(u"C.nuv"_qs, 5);
        QVERIFY(!h.canGoForward());
        QCOMPARE(*h.back(0), (TopicHistory::Place{u"A.nuv"_qs, 5}));
        // The same topic again is no new place.
        h.forward(0);
        const auto size = h.size();
        h.show(u"C.nuv"_qs, 3);
        QCOMPARE(h.size(), size);
        for (int i = 0; i < 300; ++i)
            h.show(QString::number(i), 0);
        QCOMPARE(h.size(), TopicHistory::Capacity);
    }

    // Alt+Left and Alt+Right, and the mouse's Back button, each topic at its reading place.
    void backAndForwardKeepTheReadingPlace()
    {
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showTopic(u"Metafora.nuv"_qs);
        w.Memo1->showParagraphAtTop(40);
        QCOMPARE(w.Memo1->topParagraph(), 40);
        w.showTopic(u"Ep.nuv"_qs);
        QCOMPARE(w.Memo1->topParagraph(), 0);
        QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w.currentTopic(), u"Metafora.nuv"_qs);
        QCOMPARE(w.Memo1->topParagraph(), 40);
        QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w.currentTopic(), u"Start.nuv"_qs);
        QTest::mouseClick(w.Memo1->viewport(), Qt::ForwardButton);
        QCOMPARE(w.currentTopic(), u"Metafora.nuv"_qs);
        QTest::keyClick(&w, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(w.currentTopic(), u"Ep.nuv"_qs);
        QTest::mouseClick(w.Memo1->viewport(), Qt::BackButton);
        QCOMPARE(w.currentTopic(), u"Metafora.nuv"_qs);
        QCOMPARE(w.Memo1->topParagraph(), 40);
    }

    // F1 is help: the how-to text, reached back with Alt+Left.
    void f1ShowsHelp()
    {
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.showTopic(u"Ep.nuv"_qs);
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(w.currentTopic(), u"Start.nuv"_qs);
        QVERIFY(w.Memo1->toPlainText().startsWith(u"uputstvo 0"_qs));
        QTest::keyClick(&w, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(w.currentTopic(), u"Ep.nuv"_qs);
    }

    // Ctrl+S saves the open notes; the title's mark shows unsaved edits.
    void ctrlSSavesTheNotes()
    {
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction *save = w.findChild<QAction *>(u"SacuvajBeleske1"_qs);
        QVERIFY(!save->isEnabled()); // notes closed
        w.BitBtn1Click();
        m_isolation.errors().messages.clear(); // no notes file yet
        QVERIFY(save->isEnabled());
        w.Memo2->insertPlainText(u"moje beleške"_qs);
        QVERIFY(w.isWindowModified());
        QTest::keySequence(&w, QKeySequence::Save);
        QCOMPARE(m_isolation.dir().read(u"Beleske.nuv"_qs), QByteArray("moje beleške"));
        QVERIFY(!w.isWindowModified());
        w.BitBtn14Click();
        QVERIFY(!save->isEnabled());
    }

    // Ctrl++, Ctrl+- and Ctrl+0, and Ctrl with the wheel, zoom the panel under the mouse.
    void zoom()
    {
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.BitBtn1Click();
        m_isolation.errors().messages.clear();
        const int material = w.Memo1->font().pixelSize();
        const int notes = w.Memo2->font().pixelSize();
        // The mouse over neither panel: the one with the focus.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() / 2, 5)));
        w.Memo1->setFocus();
        w.findChild<QAction *>(u"Vecaslova1"_qs)->trigger();
        QCOMPARE(w.Memo1->font().pixelSize(), material + 1);
        QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(w.Memo1->font().pixelSize(), material + 2);
        QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(w.Memo1->font().pixelSize(), material + 1);
        QCOMPARE(UserSettings::instance().zoom(UserSettings::Panel::Material), 1);
        QTest::keyClick(&w, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(w.Memo1->font().pixelSize(), material);
        // The wheel, one step a notch, on the notes; the material stays.
        QWheelEvent wheel(QPointF(5, 5), w.Memo2->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, 3 * 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(w.Memo2->viewport(), &wheel);
        QCOMPARE(w.Memo2->font().pixelSize(), notes + 3);
        QCOMPARE(w.Memo1->font().pixelSize(), material);
        QCOMPARE(UserSettings::instance().zoom(UserSettings::Panel::Notes), 3);
    }

    // "Svetla pozadina": dark text on a light panel, and the printout takes the dark text.
    void lightBackground()
    {
        TFormStart w;
        QAction *light = w.findChild<QAction *>(u"Svetlapozadina1"_qs);
        QVERIFY(light->isCheckable() && !light->isChecked());
        QCOMPARE(w.Memo1->textColor(), QColor(0, 255, 0));
        light->trigger();
        for (TextPanel *panel : {w.Memo1, w.Memo2}) {
            QVERIFY(panel->palette().color(QPalette::Base).lightness() > 200);
            QVERIFY(panel->textColor().lightness() < 60);
        }
        QVERIFY(UserSettings::instance().lightBackground());
        light->trigger();
        QCOMPARE(w.Memo2->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(w.Memo2->textColor(), QColor(0, 255, 0));
    }

    // What one run leaves, the next one starts with.
    void rememberedFromRunToRun()
    {
        QFont font(u"Liberation Sans"_qs);
        font.setPixelSize(15);
        {
            TFormStart w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.FontDialog1.setScript([&](const FontChoice &) {
                return std::optional<FontChoice>(FontChoice{font, QColor(Qt::yellow)});
            });
            w.Slova1Click();
            w.scriptSwitch()->setScript(ui::Script::Cyrillic);
            w.findChild<QAction *>(u"Svetlapozadina1"_qs)->trigger();
            w.showTopic(u"Metafora.nuv"_qs);
            w.Memo1->showParagraphAtTop(25);
            w.resize(700, 500);
            w.move(30, 40);
            QVERIFY(w.close());
        }
        ui::setScript(ui::Script::Latin);
        UserSettings::instance().open(m_settings->fileName()); // as the next start reads it
        TFormStart w;
        QCOMPARE(ui::script(), ui::Script::Cyrillic);
        QCOMPARE(w.Memo1->chosenFont().family(), u"Liberation Sans"_qs);
        QCOMPARE(w.Memo1->chosenFont().pixelSize(), 15);
        QCOMPARE(w.Memo1->chosenColor(), QColor(Qt::yellow));
        QVERIFY(w.Memo1->lightBackground());
        QCOMPARE(w.currentTopic(), u"Metafora.nuv"_qs);
        QVERIFY(w.Memo1->toPlainText().startsWith(u"метафора"_qs));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.Memo1->topParagraph(), 25);
        QCOMPARE(w.size(), QSize(700, 500));

        // "Vrati podrazumevano": the part's look again, the reading stays.
        w.findChild<QAction *>(u"Vratipodrazumevano1"_qs)->trigger();
        QCOMPARE(ui::script(), ui::Script::Latin);
        QCOMPARE(w.Memo1->chosenColor(), QColor(0, 255, 0));
        QCOMPARE(w.Memo1->chosenFont().pixelSize(), 13);
        QVERIFY(!w.Memo1->lightBackground());
        QCOMPARE(w.currentTopic(), u"Metafora.nuv"_qs);
    }

    // Starting with the settings restored changes nothing in their file: a learner's own
    // comments and order stay, and the start never waits for the disk.
    void restoringLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("as the last run left it")
            << QByteArray("; written by hand\n[izgled]\npismo=latinica\nsvetla_pozadina=false\n"
                          "[gradivo]\nslova=\"Times New Roman,-1,13,5,700,0,0,0,0,0,0,0,0,0,0,1\"\n"
                          "boja=#00ff00\n[prozor]\nmesto=100 100 457 260\nuvecan=false\n"
                          "[citanje]\ntema=Ep.nuv\npasus=3\n[beleske]\notvorene=false\n");
        QTest::newRow("light background, Cyrillic, zoomed")
            << QByteArray("[izgled]\nsvetla_pozadina=true\npismo=cirilica\n"
                          "[gradivo]\nuvecanje=2\n; the notes\n[beleske]\nuvecanje=-1\n");
        QTest::newRow("nothing remembered yet") << QByteArray("; empty\n");
    }
    void restoringLeavesTheFileAsItWas()
    {
        QFETCH(QByteArray, contents);
        const QString name = m_settings->fileName();
        QVERIFY(QDir().mkpath(QFileInfo(name).path()));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
        file.close();
        UserSettings::instance().open(name);
        ui::setScript(UserSettings::instance().script());
        {
            TFormStart w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.resumeSession();
            QCoreApplication::processEvents();
            QVERIFY(UserSettings::instance().sync());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
    }

    // A remembered topic that is gone gives the start text, without an error box.
    void rememberedTopicGone()
    {
        UserSettings::instance().setLastTopic(u"Nema.nuv"_qs, 10);
        TFormStart w;
        QCOMPARE(w.currentTopic(), u"Start.nuv"_qs);
        QVERIFY(w.Memo1->toPlainText().startsWith(u"uputstvo 0"_qs));
    }

private:
    Isolation m_isolation;
    std::optional<SettingsIsolation> m_settings;
};

QTEST_MAIN(TestHabits)
#include "tst_habits.moc"
