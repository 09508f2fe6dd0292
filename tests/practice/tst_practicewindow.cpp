// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window driven through its controls, from the keyboard, over the test bank.
#include "common/questions.h"
#include "isolation.h"
#include "practice/practicedata.h"
#include "practice/practicewindow.h"
#include "practice/progressstore.h"
#include "practicebank.h"
#include "typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace practice;
using transliteration::Script;

namespace {

constexpr int CaptionRole = Qt::UserRole + 1;

QTreeWidgetItem *scopeItem(PracticeWindow &w, const QString &latinCaption)
{
    for (QTreeWidgetItemIterator it(w.scopeList); *it; ++it)
        if ((*it)->data(0, CaptionRole).toString() == latinCaption)
            return *it;
    return nullptr;
}

void key(PracticeWindow &w, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = w.focusWidget() ? w.focusWidget() : &w;
    QTest::keyClick(target, Qt::Key(k), mods);
}

// Answers the question asked with the keyboard, rightly or (where the kind allows) wrongly.
void answer(PracticeWindow &w, bool right)
{
    const Question &q = *w.question();
    switch (q.kind) {
    case Kind::MultipleChoice:
        for (int i = 0; i < 5; ++i) {
            if (!w.choiceButtons[size_t(i)]->isVisible())
                continue;
            const QString shown = w.choiceButtons[size_t(i)]->text().section(u"    "_s, 1);
            bool isRight = false;
            for (const Answer &a : q.answers)
                isRight |= a.right && transliteration::inScript(a.text, w.script()) == shown;
            if (isRight == right) {
                key(w, Qt::Key_1 + i);
                return;
            }
        }
        QFAIL("no such option");
        break;
    case Kind::TrueFalse:
        key(w, q.truth == right ? Qt::Key_T : Qt::Key_N);
        break;
    case Kind::ShortAnswer:
    case Kind::MissingWord:
        QCOMPARE(w.focusWidget(), w.answerField);
        typeText(w.answerField, right ? q.rightAnswers().front() : u"nešto drugo"_s);
        key(w, Qt::Key_Return);
        break;
    case Kind::Matching: {
        int row = 0;
        for (const Pair &p : q.pairs) {
            if (p.left.isEmpty())
                continue;
            QComboBox *box = w.matchBoxes[size_t(row++)];
            box->setFocus();
            const int index = box->findText(transliteration::inScript(p.right, w.script()));
            QVERIFY(index > 0);
            box->setCurrentIndex(right ? index : 0);
        }
        key(w, Qt::Key_Return);
        break;
    }
    case Kind::Open:
        QCOMPARE(w.focusWidget(), w.showAnswerButton);
        key(w, Qt::Key_Return);
        break;
    }
}

} // namespace

class TestPracticeWindow : public QObject
{
    Q_OBJECT

    Isolation m_isolation;
    QDateTime m_now;
    std::unique_ptr<PracticeData> m_data;
    std::unique_ptr<PracticeWindow> m_window;

    PracticeWindow &window() { return *m_window; }
    ProgressStore &store() { return *m_data->store(nullptr); }

    void open(const QString &topic = u"Glagoli.nuv"_s)
    {
        m_window = std::make_unique<PracticeWindow>(*m_data);
        m_window->setCurrentTopic(topic);
        m_window->present();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void start(const QString &caption)
    {
        QTreeWidgetItem *item = scopeItem(window(), caption);
        QVERIFY2(item, qPrintable(caption));
        window().scopeList->setCurrentItem(item);
        window().scopeList->setFocus();
        key(window(), Qt::Key_Return);
    }

private slots:
    void init()
    {
        m_isolation.begin();
        QVERIFY(copyPracticeBank());
        m_now = QDateTime(QDate(2026, 4, 14), QTime(18, 0));
        m_data = std::make_unique<PracticeData>([this] { return m_now; });
    }
    void cleanup()
    {
        m_window.reset();
        m_data.reset();
        questions::setResponder({});
        m_isolation.end();
    }

    // The scopes say what waits in each: the topic the main window shows, each branch and leaf
    // with questions, and what is due.
    void scopes()
    {
        open();
        QTreeWidgetItem *shown = window().scopeList->topLevelItem(0);
        QCOMPARE(shown->text(0), u"Tema u glavnom prozoru: Glagoli"_s);
        QCOMPARE(shown->text(1), u"7"_s);
        QVERIFY(!shown->isDisabled());
        QCOMPARE(window().scopeList->currentItem(), shown);
        QTreeWidgetItem *due = window().scopeList->topLevelItem(1);
        QCOMPARE(due->text(0), u"Sve za ponavljanje danas"_s);
        QVERIFY(due->isDisabled());
        QCOMPARE(scopeItem(window(), u"Gramatika"_s)->text(1), u"11"_s);
        QCOMPARE(scopeItem(window(), u"Književnost"_s)->text(1), u"6"_s);
        QVERIFY(!scopeItem(window(), u"Reci"_s));
        window().setCurrentTopic(u"Start.nuv"_s);
        QVERIFY(window().scopeList->topLevelItem(0)->isDisabled());
        QCOMPARE(window().scopeList->topLevelItem(0)->text(0),
                 u"Tema u glavnom prozoru nema pitanja za vežbanje"_s);
        QVERIFY(window().noticeLabel->isHidden());
    }

    // Every kind, answered and graded from the keyboard alone; Enter takes the grade the
    // answer earned. Tomorrow nothing is due, in three days the topic is.
    void keyboardSession()
    {
        open();
        start(u"Tema u glavnom prozoru: Glagoli"_s);
        QCOMPARE(window().pages()->currentWidget(), window().questionPage());
        QSet<Kind> kinds;
        for (int n = 0; n < 7; ++n) {
            QVERIFY(window().question());
            kinds.insert(window().question()->kind);
            QVERIFY(window().progressLabel->text().contains(u"pitanje %1 od 7"_s.arg(n + 1)));
            answer(window(), true);
            QVERIFY(window().gradeButtons[2]->hasFocus());
            if (window().question()->kind != Kind::Open)
                QCOMPARE(window().verdictLabel->text(), u"Tačno!"_s);
            key(window(), Qt::Key_Return);
        }
        QCOMPARE(kinds.size(), 6);
        QCOMPARE(window().pages()->currentWidget(), window().donePage());
        QVERIFY2(
            window().summaryLabel->text().startsWith(u"Gotovo! Odgovoreno: 7 pitanja, tačno 7."_s),
            qPrintable(window().summaryLabel->text()));
        QCOMPARE(store().cards().size(), 7);
        for (const fsrs::Card &c : store().cards()) {
            QCOMPARE(c.reps, 1);
            QVERIFY(c.dueDay >= m_data->today() + 2);
        }
        QCOMPARE(store().reviewTimes(0, m_now.toMSecsSinceEpoch() + 1).size(), 7);

        key(window(), Qt::Key_Return); // back to the scopes
        QCOMPARE(window().pages()->currentWidget(), window().scopePage());
        QCOMPARE(window().scopeList->topLevelItem(0)->text(1), u"–"_s);
        m_now = m_now.addDays(3);
        window().present();
        QCOMPARE(window().scopeList->topLevelItem(0)->text(2), u"7"_s);
        QVERIFY(!window().scopeList->topLevelItem(1)->isDisabled());
    }

    // A wrong answer the program graded can only be "Ponovo"; the question comes back three
    // questions later in the same sitting.
    void wrongAnswerComesBack()
    {
        open();
        start(u"Tema u glavnom prozoru: Glagoli"_s);
        const QString first = window().question()->id;
        answer(window(), false);
        QCOMPARE(window().verdictLabel->text(), u"Netačno."_s);
        QVERIFY(window().gradeButtons[0]->hasFocus());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!window().gradeButtons[size_t(i)]->isEnabled());
        key(window(), Qt::Key_3); // no "Dobro" for a wrong answer
        QCOMPARE(window().question()->id, first);
        key(window(), Qt::Key_Return);
        QCOMPARE(store().card(first).reps, 1);
        QVERIFY(store().card(first).dueDay == m_data->today() + 1);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(window().question()->id != first);
            answer(window(), true);
            key(window(), Qt::Key_Return);
        }
        QCOMPARE(window().question()->id, first);
        QVERIFY(!window().progressLabel->text().contains(u"novo"_s));
    }

    // Keys 1 to 4 choose the grade, Space and Enter give "Dobro".
    void gradeKeys()
    {
        open();
        start(u"Tema u glavnom prozoru: Glagoli"_s);
        const QString first = window().question()->id;
        answer(window(), true);
        key(window(), Qt::Key_4);
        const QString second = window().question()->id;
        answer(window(), true);
        key(window(), Qt::Key_Space);
        const QString third = window().question()->id;
        answer(window(), true);
        key(window(), Qt::Key_2);
        const fsrs::Scheduler s;
        const qint64 today = m_data->today();
        QCOMPARE(store().card(first).dueDay, s.review({}, today, fsrs::Grade::Easy).dueDay);
        QCOMPARE(store().card(second).dueDay, s.review({}, today, fsrs::Grade::Good).dueDay);
        QCOMPARE(store().card(third).dueDay, s.review({}, today, fsrs::Grade::Hard).dueDay);
    }

    // Ctrl+Z takes back the last grade, then the one before; while an answer is being typed it
    // undoes the typing first.
    void takeBack()
    {
        open();
        start(u"Tema u glavnom prozoru: Glagoli"_s);
        QVERIFY(!window().undoButton->isEnabled());
        const QString first = window().question()->id;
        answer(window(), true);
        key(window(), Qt::Key_Return);
        const QString second = window().question()->id;
        answer(window(), false);
        key(window(), Qt::Key_Return);
        QCOMPARE(store().cards().size(), 2);

        key(window(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window().question()->id, second);
        QVERIFY(!store().cards().contains(second));
        QVERIFY(window().progressLabel->text().contains(u"pitanje 2 od 7"_s));
        key(window(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window().question()->id, first);
        QVERIFY(store().cards().isEmpty());
        QVERIFY(!window().undoButton->isEnabled());
        QCOMPARE(store().reviewTimes(0, m_now.toMSecsSinceEpoch() + 10).size(), 0);

        // A typed question: the first Ctrl+Z takes the letters back, not the grade.
        answer(window(), true);
        key(window(), Qt::Key_Return);
        while (window().question()->kind != Kind::ShortAnswer &&
               window().question()->kind != Kind::MissingWord) {
            answer(window(), true);
            key(window(), Qt::Key_Return);
        }
        const QString typed = window().question()->id;
        typeText(window().answerField, u"abc"_s);
        for (int i = 0; i < 3 && !window().answerField->text().isEmpty(); ++i) {
            key(window(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(window().question()->id, typed);
        }
        QCOMPARE(window().answerField->text(), QString());
        key(window(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window().question()->id != typed);
    }

    // In Cyrillic the question, its options and its captions are Cyrillic; an answer typed in
    // either script is graded the same.
    void cyrillic()
    {
        open();
        window().setScript(Script::Cyrillic);
        QCOMPARE(window().scopeList->topLevelItem(0)->text(0),
                 u"Тема у главном прозору: Глаголи"_s);
        QCOMPARE(window().windowTitle(), u"Вежбање"_s);
        start(u"Gramatika"_s);
        QCOMPARE(window().question()->id, u"Glaspro-01"_s);
        QCOMPARE(window().questionLabel->text(), u"Како гласи вокатив именице јунак?"_s);
        typeText(window().answerField, u"јуначе"_s);
        key(window(), Qt::Key_Return);
        QCOMPARE(window().verdictLabel->text(), u"Тачно!"_s);
        QCOMPARE(window().gradeButtons[2]->text(), u"3  Добро\nза 3 дана"_s);
        window().setScript(Script::Latin);
        QCOMPARE(window().verdictLabel->text(), u"Tačno!"_s);
        QCOMPARE(window().rightAnswerLabel->text(), u"Tačan odgovor: junače"_s);
        key(window(), Qt::Key_Return);
        window().setScript(Script::Cyrillic);
        QVERIFY(window().question()->kind == Kind::MultipleChoice);
        answer(window(), true);
        QCOMPARE(window().verdictLabel->text(), u"Тачно!"_s);
    }

    // The day's new questions stop at the number chosen, across sittings; the choice is kept.
    void newPerDay()
    {
        open();
        window().newPerDayBox->setValue(2);
        QCOMPARE(window().newTodayLabel->text(), u"danas još 2 nova"_s);
        start(u"Gramatika"_s);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(window().question());
            answer(window(), true);
            key(window(), Qt::Key_Return);
        }
        QCOMPARE(window().pages()->currentWidget(), window().donePage());
        key(window(), Qt::Key_Return);
        QCOMPARE(window().newTodayLabel->text(), u"danas još 0 novih"_s);
        start(u"Književnost"_s);
        QCOMPARE(window().pages()->currentWidget(), window().donePage());
        QVERIFY(window().summaryLabel->text().startsWith(u"Ovde za danas nema ništa"_s));
        QCOMPARE(store().newPerDay(), 2);
    }

    // "Pogledaj u tekstu" asks for the question's study text at its passage.
    void showInText()
    {
        QStringList asked;
        open();
        window().setShowInText(
            [&asked](const QString &file, const QString &phrase) { asked << file << phrase; });
        start(u"Fonetika"_s);
        answer(window(), true);
        QVERIFY(window().showInTextButton->isEnabled());
        window().showInTextButton->click();
        QCOMPARE(asked, (QStringList{u"Glaspro.nuv"_s, u"junak – junače"_s}));
    }

    // A damaged progress file the learner keeps: the window says progress is not kept, and
    // practice still works, the file untouched.
    void damagedProgressFile()
    {
        m_isolation.dir().write(u"Vezbe.sqlite"_s, "nije baza");
        questions::setResponder([](const QString &) { return questions::Answer::No; });
        open();
        QVERIFY(window().noticeLabel->isVisible());
        QVERIFY2(window().noticeLabel->text().contains(u"oštećena"_s),
                 qPrintable(window().noticeLabel->text()));
        start(u"Tema u glavnom prozoru: Glagoli"_s);
        const QString first = window().question()->id;
        answer(window(), true);
        key(window(), Qt::Key_Return);
        QVERIFY(window().question()->id != first);
        key(window(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window().question()->id, first);
        QCOMPARE(m_isolation.dir().read(u"Vezbe.sqlite"_s), QByteArray("nije baza"));
    }

    // A bank file that does not read is reported once, and the rest of the bank is there.
    void badBankFile()
    {
        m_isolation.dir().write(u"vezbe/Reci.gift"_s, "::Reci-01:: Pitanje {=a ~b\n");
        open();
        QCOMPARE(m_isolation.errors().messages,
                 QStringList{u"Neka pitanja za vežbanje nisu učitana:\nvezbe/Reci.gift, red 1: "
                             u"nedostaje „}“."_s});
        m_isolation.errors().messages.clear();
        window().close();
        window().present();
        QVERIFY(m_isolation.errors().messages.isEmpty());
        QVERIFY(scopeItem(window(), u"Gramatika"_s));
    }
};

QTEST_MAIN(TestPracticeWindow)
#include "tst_practicewindow.moc"
