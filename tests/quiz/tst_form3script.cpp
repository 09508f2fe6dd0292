// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "app/windowset.h"
#include "browser/formstart.h"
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
        // Buttons keep their captions.
        QCOMPARE(f.Btn1->text(), QStringLiteral("Pitanje 2"));
        QCOMPARE(f.BitBtn2->text(), QStringLiteral("Izlaz"));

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
        for (int k = 0; k < questionbank::GradedScreens; ++k) {
            const QString typed = yu::draw(bank[k].accepted[0], Script::Cyrillic);
            QVERIFY2(!typed.contains(QRegularExpression(QStringLiteral("[a-z]"))),
                     qPrintable(typed));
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
