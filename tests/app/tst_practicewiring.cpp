// SPDX-License-Identifier: GPL-3.0-or-later
// The practice windows as the window set joins them to the main window and the test.
#include "actions.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/searchfold.h"
#include "isolation.h"
#include "practice/practicedata.h"
#include "practice/practicewindow.h"
#include "practice/progresscharts.h"
#include "practice/progresswindow.h"
#include "practicebank.h"
#include "quiz/autolabel.h"
#include "quiz/form3.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestPracticeWiring : public QObject
{
    Q_OBJECT

    Isolation m_isolation;
    std::unique_ptr<WindowSet> m_windows;

    TFormStart &main() { return *m_windows->formStart(); }

    // The practice window on the topic the main window shows, at its first question.
    PracticeWindow &startOnTopicShown()
    {
        action(&main(), u"Vezbanje1"_s)->trigger();
        PracticeWindow &w = *m_windows->practiceWindow();
        w.scopeList->setCurrentItem(w.scopeList->topLevelItem(0));
        w.startSelected();
        return w;
    }

private slots:
    void init()
    {
        m_isolation.begin();
        const QDir content(QStringLiteral(VARELOK_CONTENT_DIR));
        for (const char *name : {"Start.nuv", "Glagoli.nuv", "Glaspro.nuv", "Metafora.nuv"})
            QVERIFY(
                QFile::copy(content.filePath(QLatin1StringView(name)), QLatin1StringView(name)));
        QVERIFY(copyPracticeBank());
        m_windows = std::make_unique<WindowSet>();
        main().show();
    }
    void cleanup()
    {
        m_windows.reset();
        m_isolation.end();
    }

    // "Provera znanja" opens both windows, practice also with F9; neither is built before.
    void menuOpensTheWindows()
    {
        QVERIFY(!m_windows->hasPracticeWindow());
        QAction *practice = action(&main(), u"Vezbanje1"_s);
        QCOMPARE(practice->text(), u"Vežbanje..."_s);
        QCOMPARE(practice->shortcut(), QKeySequence(Qt::Key_F9));
        practice->trigger();
        QVERIFY(m_windows->practiceWindow()->isVisible());
        QVERIFY(main().isVisible());
        QAction *progress = action(&main(), u"Napredak1"_s);
        QCOMPARE(progress->text(), u"Napredak..."_s);
        progress->trigger();
        QVERIFY(m_windows->progressWindow()->isVisible());
    }

    // The first scope is the topic the main window shows, as it changes.
    void followsTheTopicShown()
    {
        action(&main(), u"Vezbanje1"_s)->trigger();
        PracticeWindow &w = *m_windows->practiceWindow();
        QVERIFY(w.scopeList->topLevelItem(0)->isDisabled()); // the start text
        action(&main(), u"Metafora1"_s)->trigger();
        QCOMPARE(w.scopeList->topLevelItem(0)->text(0), u"Tema u glavnom prozoru: Metafora"_s);
        QCOMPARE(w.scopeList->topLevelItem(0)->text(1), u"6"_s);
    }

    void showsThePassage_data()
    {
        QTest::addColumn<bool>("cyrillic");
        QTest::newRow("Latin") << false;
        QTest::newRow("Cyrillic") << true;
    }
    // "Pogledaj u tekstu" shows the study text in the main window with the passage selected,
    // in the script the panel shows.
    void showsThePassage()
    {
        QFETCH(bool, cyrillic);
        if (cyrillic)
            main().scriptSwitch()->setScript(transliteration::Script::Cyrillic);
        action(&main(), u"Glagoli1"_s)->trigger();
        action(&main(), u"Glasovnepromene1"_s)->trigger();
        PracticeWindow &w = startOnTopicShown();
        QCOMPARE(w.script(), main().scriptSwitch()->script());
        w.answerField->setText(u"junače"_s);
        w.checkButton->click();
        w.showInTextButton->click();
        QCOMPARE(main().currentTopic(), u"Glaspro.nuv"_s);
        const QString selected = main().Memo1->textCursor().selectedText();
        QCOMPARE(searchfold::fold(selected), searchfold::fold(u"junak – junače"_s));
        QCOMPARE(selected.startsWith(u'ј'), cyrillic);
        QVERIFY(main().Memo1->hasFocus() || !main().isActiveWindow());
    }

    // A passage over a line break and with other white space is found as well; one the text
    // does not hold leaves the text shown, nothing selected.
    void passageOverLines()
    {
        m_isolation.dir().write(u"Proba.nuv"_s, "Prvi red teksta\r\n  drugi   red teksta.\r\n");
        QVERIFY(main().showTopicAt(u"Proba.nuv"_s, u"teksta drugi red"_s));
        QCOMPARE(main().Memo1->textCursor().selectedText(), u"teksta\u2029  drugi   red"_s);
        QVERIFY(!main().showTopicAt(u"Proba.nuv"_s, u"treći red"_s));
        QVERIFY(main().Memo1->toPlainText().startsWith(u"Prvi red"_s));
    }

    // Switching the main window's script switches the practice windows too.
    void scriptFollowsTheMainWindow()
    {
        action(&main(), u"Vezbanje1"_s)->trigger();
        action(&main(), u"Napredak1"_s)->trigger();
        main().scriptSwitch()->setScript(transliteration::Script::Cyrillic);
        QCOMPARE(m_windows->practiceWindow()->windowTitle(), u"Вежбање"_s);
        QCOMPARE(m_windows->progressWindow()->windowTitle(), u"Напредак"_s);
        main().scriptSwitch()->setScript(transliteration::Script::Latin);
        QCOMPARE(m_windows->practiceWindow()->windowTitle(), u"Vežbanje"_s);
    }

    // A finished run of the test is kept with its score and time, and drawn in "Napredak".
    void testResultsAreKept()
    {
        TForm3 &test = *m_windows->form3();
        action(&main(), u"Jul19901"_s)->trigger();
        for (int k = 0; k < 9; ++k)
            for (QPushButton *button : test.questionButtons())
                if (button->isVisibleTo(&test)) {
                    button->click();
                    break;
                }
        const int score = test.Label7->text().toInt();
        QTRY_COMPARE(m_windows->practiceData().store(nullptr)->testResults().size(), 1);
        const practice::TestResult result =
            m_windows->practiceData().store(nullptr)->testResults().front();
        QCOMPARE(result.score, score);
        QVERIFY(result.seconds >= 0 && result.seconds < 60);
        action(&main(), u"Napredak1"_s)->trigger();
        QCOMPARE(m_windows->progressWindow()->scoreChart->results().size(), 1);
    }
};

QTEST_MAIN(TestPracticeWiring)
#include "tst_practicewiring.moc"
