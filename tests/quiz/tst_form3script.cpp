// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "common/interfacelanguage.h"
#include "form3helpers.h"
#include "isolation.h"
#include "quiz/autolabel.h"
#include "quiz/form3.h"
#include "quiz/gauge.h"
#include "quiz/questionbank.h"
#include "quiz/yutext.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <optional>

using transliteration::Script;

namespace {

QStringList drawn(const std::array<const char *, questionbank::LineCount> &texts, Script script)
{
    QStringList out;
    for (const char *text : texts)
        out << yu::draw(text ? text : "", script);
    return out;
}

QPushButton *visibleQuestionButton(const TForm3 &form)
{
    for (QPushButton *b : form.questionButtons())
        if (b->isVisibleTo(&form))
            return b;
    return nullptr;
}

} // namespace

// The test window follows "Ćirilica" of the main window, through the window set.
class TestForm3Script : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_windows.emplace();
        m_isolation.errors().messages.clear(); // no Start.nuv in the fixture folder
    }
    void cleanup()
    {
        ui::setScript(ui::Script::Latin); // the interface's script outlives the window
        m_windows.reset();
        m_isolation.end();
    }

    // Question lines, status labels and the gauge's name in Cyrillic; back in Latin exactly.
    void drawnInTheChosenScript()
    {
        TForm3 &f = *m_windows->form3();
        QAction *cyrillic = action(m_windows->formStart(), QStringLiteral("Cirilica1"));
        cyrillic->trigger();
        QCOMPARE(f.script(), Script::Cyrillic);
        QCOMPARE(f.Text1->text(), QStringLiteral("1. У наведеној реченици има грешака:"));
        QCOMPARE(f.Text2->text(),
                 QStringLiteral("чекају те испред политике у македонској улици у београду."));
        QCOMPARE(f.Text3->text(), QStringLiteral("Препиши дату реченицу правилно:"));
        QCOMPARE(f.Label11->text(), QStringLiteral("Тачно :"));
        QCOMPARE(f.Label8->text(), QStringLiteral("Време :"));
        QCOMPARE(f.Label6->text(), QStringLiteral("Урађено : "));
        QCOMPARE(f.Gauge1->accessibleName(), QStringLiteral("Урађено"));
        // The buttons and the title follow the interface.
        QCOMPARE(f.Btn1->text(), QStringLiteral("Питање 2"));
        QCOMPARE(f.BitBtn2->text(), QStringLiteral("Излаз"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Пријемни испит ЈУЛ 1990"));

        cyrillic->trigger();
        QCOMPARE(f.script(), Script::Latin);
        QCOMPARE(shownLines(f), drawn(questionbank::screens()[0].lines, Script::Latin));
        QCOMPARE(f.Label11->text(), QStringLiteral("Tačno :"));
        QCOMPARE(f.Label8->text(), QStringLiteral("Vreme :"));
        QCOMPARE(f.Gauge1->accessibleName(), QStringLiteral("Urađeno"));
    }

    // A whole run in Cyrillic: every expected answer typed in Cyrillic letters is right, the
    // verdicts and later screens are Cyrillic, and switching back shows the same screen and
    // verdict in Latin.
    void wholeRunTypedInCyrillic()
    {
        TForm3 &f = *m_windows->form3();
        action(m_windows->formStart(), QStringLiteral("Cirilica1"))->trigger();
        action(m_windows->formStart(), QStringLiteral("Jul19901"))->trigger();
        QVERIFY(f.isVisible());
        const auto bank = questionbank::screens();
        // Options named as Cyrillic names them: в and г for the exam's c and d.
        const QStringList answers{
            QStringLiteral("Чекају те испред \"Политике\" у Македонској улици у Београду."),
            QStringLiteral("Београд, главни град наше земље, лежи на ушћу Саве у Дунав."),
            QStringLiteral("б"),
            QStringLiteral("в"),
            QStringLiteral("в"),
            QStringLiteral("а)датив б)локатив"),
            QStringLiteral("г"),
            QStringLiteral("га, улици"),
            QStringLiteral("То су веште руке.")};
        for (int k = 0; k < questionbank::GradedScreens; ++k) {
            const QString typed = answers[k];
            answer(f, typed);
            QCOMPARE(f.Edit1->text(), typed);
            QPushButton *button = visibleQuestionButton(f);
            QVERIFY(button);
            button->click();
            QCOMPARE(f.Label7->text(), QString::number(k + 1));
            QCOMPARE(f.Label4->text(), yu::draw(bank[k].rightVerdict, Script::Cyrillic));
            if (k + 1 < questionbank::GradedScreens)
                QCOMPARE(f.Text1->text(), yu::draw(bank[k + 1].lines[0], Script::Cyrillic));
        }
        QCOMPARE(f.Label4->text(), QStringLiteral("Тачно"));
        QVERIFY(f.Text1->text().startsWith(QStringLiteral("10. Крај теста.")));

        f.close();
        action(m_windows->formStart(), QStringLiteral("Cirilica1"))->trigger();
        QCOMPARE(f.Label4->text(), QStringLiteral("Tačno"));
        QVERIFY(f.Text1->text().startsWith(QStringLiteral("10. Kraj testa.")));
    }

    // Typed in Latin letters or with the codes, the answer field shows Cyrillic, and the
    // answer is graded as before; a wrong answer stays wrong.
    void answerFieldInCyrillic_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("codes") << QStringLiteral("^ekaju te ispred \"Politike\" u Makedonskoj "
                                                 "ulici u Beogradu.")
                               << QStringLiteral("Чекају те испред \"Политике\" у Македонској "
                                                 "улици у Београду.")
                               << true;
        QTest::newRow("Serbian Latin letters")
            << QStringLiteral("Čekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu.")
            << QStringLiteral("Чекају те испред \"Политике\" у Македонској улици у Београду.")
            << true;
        QTest::newRow("plain C for Č is still wrong")
            << QStringLiteral("Cekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu.")
            << QStringLiteral("Цекају те испред \"Политике\" у Македонској улици у Београду.")
            << false;
        QTest::newRow("trailing space is still wrong")
            << QStringLiteral("Чекају те испред \"Политике\" у Македонској улици у Београду. ")
            << QStringLiteral("Чекају те испред \"Политике\" у Македонској улици у Београду. ")
            << false;
    }
    void answerFieldInCyrillic()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        TForm3 &f = *m_windows->form3();
        action(m_windows->formStart(), QStringLiteral("Cirilica1"))->trigger();
        action(m_windows->formStart(), QStringLiteral("Jul19901"))->trigger();
        answer(f, typed);
        QCOMPARE(f.Edit1->text(), shown);
        f.Btn1->click();
        QCOMPARE(f.Label7->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(f.Label4->text(), right ? QStringLiteral("Тачно") : QStringLiteral("Није тачно"));
    }

    // Screens 4, 5 and 7 name their options a) b) c) d); Cyrillic names them а) б) в) г), and
    // the letter the pupil reads is the one graded. Screen 3's a b v g are those letters
    // already.
    void optionLettersInCyrillic_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("options"); // the option lines, in Cyrillic
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const QStringList four{"а) супротна", "б) закључна", "в) искључна", "г) саставна"};
        const QStringList five{"а) временска", "б) последична", "в) намерна", "г) узрочна"};
        const QStringList seven{"а) перфекат", "б) имперфекат", "в) плусквамперфекат", "г) аорист"};
        const QStringList three{"а) објекатски скуп речи", "б) атрибутски скуп речи",
                                "в) субјекатски скуп речи", "г) прилошки скуп речи"};
        QTest::newRow("4: в") << 4 << four << "в" << true;
        QTest::newRow("4: v on a Latin keyboard is в") << 4 << four << "v" << true;
        QTest::newRow("4: ц names no option") << 4 << four << "ц" << false;
        QTest::newRow("4: c on a Latin keyboard is ц") << 4 << four << "c" << false;
        QTest::newRow("5: в") << 5 << five << "в" << true;
        QTest::newRow("5: г is another option") << 5 << five << "г" << false;
        QTest::newRow("7: г") << 7 << seven << "г" << true;
        QTest::newRow("7: д names no option") << 7 << seven << "д" << false;
        QTest::newRow("3: б, as before") << 3 << three << "б" << true;
    }
    void optionLettersInCyrillic()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, options);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TForm3 &f = *m_windows->form3();
        action(m_windows->formStart(), QStringLiteral("Cirilica1"))->trigger();
        action(m_windows->formStart(), QStringLiteral("Jul19901"))->trigger();
        for (int k = 0; k < screen - 1; ++k)
            f.questionButtons()[k]->click();
        const int first = screen == 7 ? 4 : 3;
        QCOMPARE(shownLines(f).mid(first, 4), options);
        answer(f, typed);
        f.questionButtons()[screen - 1]->click();
        QCOMPARE(f.Label7->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // In Latin the options keep the exam's letters, and so does grading.
    void optionLettersInLatin_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("optionD");
        QTest::newRow("4: c") << 4 << "c" << true << "d) sastavna";
        QTest::newRow("4: v names no option") << 4 << "v" << false << "d) sastavna";
        QTest::newRow("7: d") << 7 << "d" << true << "d) aorist";
        QTest::newRow("7: g names no option") << 7 << "g" << false << "d) aorist";
    }
    void optionLettersInLatin()
    {
        QFETCH(int, screen);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, optionD);
        TForm3 &f = *m_windows->form3();
        action(m_windows->formStart(), QStringLiteral("Jul19901"))->trigger();
        for (int k = 0; k < screen - 1; ++k)
            f.questionButtons()[k]->click();
        QVERIFY(shownLines(f).contains(optionD));
        answer(f, typed);
        f.questionButtons()[screen - 1]->click();
        QCOMPARE(f.Label7->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // Switching the script on an option screen relabels its options at once.
    void switchOnAnOptionScreenRelabels()
    {
        TForm3 &f = *m_windows->form3();
        QAction *cyrillic = action(m_windows->formStart(), QStringLiteral("Cirilica1"));
        action(m_windows->formStart(), QStringLiteral("Jul19901"))->trigger();
        for (int k = 0; k < 6; ++k)
            f.questionButtons()[k]->click();
        QCOMPARE(f.Text7->text(), QStringLiteral("c) pluskvamperfekat"));
        cyrillic->trigger();
        QCOMPARE(f.Text7->text(), QStringLiteral("в) плусквамперфекат"));
        QCOMPARE(f.Text8->text(), QStringLiteral("г) аорист"));
        cyrillic->trigger();
        QCOMPARE(f.Text8->text(), QStringLiteral("d) aorist"));
    }

    // What is typed when the script changes keeps its letters in the other script.
    void typedAnswerFollowsASwitch()
    {
        TForm3 &f = *m_windows->form3();
        QAction *cyrillic = action(m_windows->formStart(), QStringLiteral("Cirilica1"));
        answer(f, QStringLiteral("zemqe ~"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("zemǉe č"));
        cyrillic->trigger();
        QCOMPARE(f.Edit1->text(), QStringLiteral("земље ч"));
        cyrillic->trigger();
        QCOMPARE(f.Edit1->text(), QStringLiteral("zemlje č"));
        QCOMPARE(yu::encodeTyped(f.Edit1->text()), QByteArray("zemqe ~"));
    }

private:
    Isolation m_isolation;
    std::optional<WindowSet> m_windows;
};

QTEST_MAIN(TestForm3Script)
#include "tst_form3script.moc"
