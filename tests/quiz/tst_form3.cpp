// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "browser/formstart.h"
#include "form3helpers.h"
#include "isolation.h"
#include "quiz/autolabel.h"
#include "quiz/closingscreen.h"
#include "quiz/form3.h"
#include "quiz/gauge.h"
#include "quiz/questionbank.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

// What the eight lines show after putting up the texts over what they showed before.
QStringList drawnLines(const std::array<const char *, questionbank::LineCount> &texts,
                       const QStringList &before)
{
    QStringList out;
    for (int i = 0; i < questionbank::LineCount; ++i) {
        const auto span =
            i > 0 && texts[i] && texts[i - 1] ? underline::parse(texts[i]) : std::nullopt;
        if (span)
            out << QString(); // drawn as a rule, not as text
        else
            out << (texts[i] ? yu::draw(texts[i]) : before[i]);
    }
    return out;
}

QStringList visibleQuestionButtons(const TForm3 &form)
{
    QStringList out;
    for (const QPushButton *b : form.questionButtons())
        if (b->isVisibleTo(&form))
            out << b->objectName();
    return out;
}

QString clock(const TForm3 &form)
{
    return form.Label13->text() + QStringLiteral(":") + form.Label12->text() + QStringLiteral(":") +
           form.Label9->text();
}

// Sets the clock labels from "h:min:s".
void setClock(TForm3 &form, const QString &hms)
{
    const QStringList parts = hms.split(QLatin1Char(':'));
    form.Label13->setCaption(parts[0]);
    form.Label12->setCaption(parts[1]);
    form.Label9->setCaption(parts[2]);
}

// Sees every event the object receives.
class EventSpy final : public QObject
{
public:
    EventSpy(QObject *watched, std::function<void(QEvent *)> seen) : m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_seen(event);
        return false;
    }

private:
    std::function<void(QEvent *)> m_seen;
};

void pressEnter(QWidget *widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, Qt::Key_Return, modifiers);
}

} // namespace

class TestForm3 : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_main.emplace();
        m_form.emplace();
        m_form->setMainWindow(&*m_main);
        m_now = std::chrono::milliseconds(0);
        m_form->setClockSource([this] { return m_now; });
    }
    void cleanup()
    {
        m_form.reset();
        m_main.reset();
        m_isolation.end();
    }

    void startState()
    {
        TForm3 &f = *m_form;
        QCOMPARE(f.objectName(), QStringLiteral("Form3"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Prijemni ispit JUL 1990"));
        QVERIFY(!f.isVisible());
        QCOMPARE(shownLines(f), drawnLines(questionbank::screens()[0].lines,
                                           QStringList(questionbank::LineCount, QString())));
        QCOMPARE(f.Text2->text(),
                 QString::fromUtf8("čekaju te ispred politike u makedonskoj ulici u beogradu."));
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
        QVERIFY(f.BitBtn3->isVisibleTo(&f));
        QVERIFY(!f.BitBtn1->isVisibleTo(&f));
        QVERIFY(f.GroupBox1->isVisibleTo(&f));
        QCOMPARE(f.Label4->text(), QString());
        QCOMPARE(f.Label7->text(), QStringLiteral("0"));
        QCOMPARE(clock(f), QStringLiteral("0:0:0"));
        QCOMPARE(f.Gauge1->progress(), 0);
        QVERIFY(!f.Timer1->isActive());
        QCOMPARE(f.Timer1->interval(), 1000);
        QCOMPARE(f.Label11->text(), QString::fromUtf8("Tačno :"));
        QCOMPARE(f.Label6->text(), QString::fromUtf8("Urađeno : "));
        QCOMPARE(f.BitBtn1->text(), QString::fromUtf8("Статус"));
        QCOMPARE(f.clientArea()->size(), QSize(473, 425));
    }

    void typedCodeShowsAsLetter()
    {
        TForm3 &f = *m_form;
        f.show();
        typeText(f.Edit1, QStringLiteral("~"));
        QCOMPARE(f.Edit1->text(), QString::fromUtf8("č"));
        typeText(f.Edit1, QStringLiteral("zemqe"));
        QCOMPARE(f.Edit1->text(), QString::fromUtf8("čzemǉe"));
        QCOMPARE(f.Edit1->cursorPosition(), 6);
    }

    void wholeRun_data()
    {
        // Which screens are right is stated here, as is the tenth screen's tally line.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("verdicts");
        QTest::addColumn<QString>("tally");
        const QString allRight =
            QString::fromUtf8("Tačno: 1, 2, 3, 4, 5, 6, 7, 8, 9     Netačno: nijedno");
        QStringList codes;
        for (const questionbank::Screen &s : questionbank::screens())
            codes << QString::fromLatin1(s.accepted[0]);
        QTest::newRow("all right typed as codes") << codes << 9 << "111111111" << allRight;
        QTest::newRow("all right in Serbian letters")
            << QStringList{QString::fromUtf8(
                               "Čekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu."),
                           QString::fromUtf8(
                               "Beograd, glavni grad naše zemlje, leži na ušću Save u Dunav."),
                           "b",
                           "c",
                           "c",
                           "a)dativ b)lokativ",
                           "d",
                           "ga, ulici",
                           "To su vredne ruke."}
            << 9 << "111111111" << allRight;
        QTest::newRow("all empty")
            << QStringList(9, QString()) << 0 << "000000000"
            << QString::fromUtf8("Tačno: nijedno     Netačno: 1, 2, 3, 4, 5, 6, 7, 8, 9");
        QTest::newRow("every other right")
            << QStringList{codes[0], "x", codes[2], "x", codes[4], "x", codes[6], "x", codes[8]}
            << 5 << "101010101"
            << QString::fromUtf8("Tačno: 1, 3, 5, 7, 9     Netačno: 2, 4, 6, 8");
    }
    void wholeRun()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, score);
        QFETCH(QString, verdicts);
        QFETCH(QString, tally);
        TForm3 &f = *m_form;
        f.show();
        const auto bank = questionbank::screens();
        int expectedScore = 0;
        closingscreen::Results results{};
        for (int k = 0; k < questionbank::GradedScreens; ++k) {
            answer(f, answers[k]);
            const QStringList before = shownLines(f);
            QCOMPARE(visibleQuestionButtons(f), QStringList{bank[k].buttonName});
            f.questionButtons()[k]->click();

            results[k] = verdicts[k] == u'1';
            expectedScore += results[k];
            QCOMPARE(f.Label4->text(),
                     yu::draw(results[k] ? bank[k].rightVerdict : bank[k].wrongVerdict));
            QCOMPARE(f.Label7->text(), QString::number(expectedScore));
            QCOMPARE(f.Gauge1->progress(), 5 * (k + 1));
            if (k + 1 < questionbank::GradedScreens) {
                QCOMPARE(shownLines(f), drawnLines(bank[k + 1].lines, before));
                QCOMPARE(visibleQuestionButtons(f), QStringList{bank[k + 1].buttonName});
            }
            // The answer stays for the next screen.
            QCOMPARE(f.Edit1->text(), yu::draw(answers[k].toUtf8()));
        }
        QCOMPARE(expectedScore, score);
        QCOMPARE(f.Label7->text(), QString::number(score));
        QCOMPARE(f.Gauge1->percentText(), QStringLiteral("45%"));
        QVERIFY(visibleQuestionButtons(f).isEmpty());
        QVERIFY(
            f.Text1->text().contains(QString::fromUtf8("Tačnih odgovora: %1 od 9.").arg(score)));
        const QStringList tenth = shownLines(f);
        QCOMPARE(tenth.value(1), tally);
        // No closing line is longer than the window is wide.
        QCOMPARE(f.clientArea()->width(), 473);
        QVERIFY(f.isVisible());
    }

    // Right answers written another way score in the window as the key does.
    void otherWritingsScore_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("1: Serbian quotes")
            << 1 << QString::fromUtf8("Čekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu.")
            << true;
        QTest::newRow("1: guillemets")
            << 1 << QString::fromUtf8("Čekaju te ispred »Politike« u Makedonskoj ulici u Beogradu.")
            << true;
        QTest::newRow("1: quotes not a pair")
            << 1
            << QString::fromUtf8("Čekaju te ispred „Politike\" u Makedonskoj ulici u Beogradu.")
            << false;
        QTest::newRow("6: with commas") << 6 << "a) dativ, b) lokativ" << true;
        QTest::newRow("6: the cases alone") << 6 << "dativ, lokativ" << true;
        QTest::newRow("6: in the other order") << 6 << "lokativ, dativ" << false;
        QTest::newRow("9: skilful") << 9 << QString::fromUtf8("To su vešte ruke.") << true;
        QTest::newRow("9: deft") << 9 << QString::fromUtf8("To su spretne ruke.") << true;
        QTest::newRow("9: the exam's key") << 9 << QString::fromUtf8("To su vredne ruke.") << true;
    }
    void otherWritingsScore()
    {
        QFETCH(int, screen);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, screen);
        answer(f, typed);
        f.questionButtons()[screen - 1]->click();
        QCOMPARE(f.Label7->text(), right ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(f.Label4->text(), QString::fromUtf8(right ? "Tačno" : "Nije tačno"));
    }

    void tenthScreenShowsTimeTaken()
    {
        TForm3 &f = *m_form;
        f.show();
        pass(std::chrono::seconds(3725));
        for (QPushButton *b : f.questionButtons())
            b->click();
        QVERIFY(f.Text1->text().endsWith(QStringLiteral("Vreme izrade: 1 h 2 min 5 s.")));
    }

    // Screens 4 and 5 expect the same answer, and the field is not cleared in between.
    void keptAnswerCountsTwice()
    {
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, 4);
        answer(f, QStringLiteral("c"));
        f.BitBtn6->click();
        QCOMPARE(f.Label7->text(), QStringLiteral("1"));
        f.BitBtn7->click();
        QCOMPARE(f.Label7->text(), QStringLiteral("2"));
        QCOMPARE(f.Label4->text(), QString::fromUtf8("Tačno"));
        QCOMPARE(f.Gauge1->progress(), 25);
    }

    // The labels follow the time that has passed, not the number of timer ticks.
    void clockTicks_data()
    {
        QTest::addColumn<QString>("start");    // h:m:s
        QTest::addColumn<QList<int>>("steps"); // ms passed before each tick
        QTest::addColumn<QString>("end");
        QTest::newRow("one second") << "0:0:0" << QList<int>{1000} << "0:0:1";
        QTest::newRow("59 s carries a minute") << "0:0:59" << QList<int>{1000} << "0:1:0";
        QTest::newRow("59 min 59 s carries an hour") << "0:59:59" << QList<int>{1000} << "1:0:0";
        QTest::newRow("3725 s in one tick") << "0:0:0" << QList<int>{3725000} << "1:2:5";
        QTest::newRow("hours have no bound") << "99:59:59" << QList<int>{1000, 1000} << "100:0:1";
        QTest::newRow("an early tick waits for the full second")
            << "0:0:0" << QList<int>{999, 0, 1} << "0:0:1";
        QTest::newRow("late ticks lose nothing")
            << "0:0:0" << QList<int>{1400, 1400, 1400} << "0:0:4";
        QTest::newRow("a process stopped for 30 s is 30 s on")
            << "0:0:5" << QList<int>{1000, 30000, 1000} << "0:0:37";
    }
    void clockTicks()
    {
        QFETCH(QString, start);
        QFETCH(QList<int>, steps);
        QFETCH(QString, end);
        TForm3 &f = *m_form;
        f.show();
        setClock(f, start);
        for (int ms : steps)
            pass(std::chrono::milliseconds(ms));
        QCOMPARE(clock(f), end);
    }

    // The time is taken when the last answer is graded; the next opening counts from 0.
    void clockStopsAtTheNinthGrading()
    {
        TForm3 &f = *m_form;
        m_main->show();
        f.show();
        pass(std::chrono::milliseconds(64500));
        goToScreen(f, questionbank::GradedScreens);
        m_now += std::chrono::milliseconds(600); // no tick since: the grading reads the clock
        f.BitBtn11->click();
        QCOMPARE(clock(f), QStringLiteral("0:1:5"));
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(f.Text1->text().endsWith(QStringLiteral("Vreme izrade: 0 h 1 min 5 s.")));
        pass(std::chrono::hours(1));
        QCOMPARE(clock(f), QStringLiteral("0:1:5"));

        f.close();
        m_now += std::chrono::minutes(10); // closed: no run is timed
        f.show();
        QVERIFY(f.Timer1->isActive());
        QCOMPARE(clock(f), QStringLiteral("0:0:0"));
        pass(std::chrono::seconds(2));
        QCOMPARE(clock(f), QStringLiteral("0:0:2"));
    }

    // The counters grow to the left: their right edges stay under the units.
    void rightAlignedCountersKeepTheirRightEdge()
    {
        TForm3 &f = *m_form;
        const int scoreRight = f.Label7->geometry().right();
        const int secondsRight = f.Label9->geometry().right();
        QCOMPARE(f.Label7->x(), 217);
        QCOMPARE(f.Label7->width(), f.Label7->fontMetrics().horizontalAdvance("0"));
        f.Label9->setCaption(QStringLiteral("58"));
        f.Label7->setCaption(QStringLiteral("10"));
        QCOMPARE(f.Label7->geometry().right(), scoreRight);
        QCOMPARE(f.Label9->geometry().right(), secondsRight);
        QCOMPARE(f.Label9->width(), f.Label9->fontMetrics().horizontalAdvance("58"));
        QVERIFY(f.Label7->x() < 217);
    }

    void labelWidthFollowsTextAndWindowFollowsLabels()
    {
        TForm3 &f = *m_form;
        f.show();
        f.Text1->setCaption(QString(200, QLatin1Char('m')));
        QCOMPARE(f.Text1->width(), f.Text1->fontMetrics().horizontalAdvance(f.Text1->text()));
        QCOMPARE(f.clientArea()->width(), 8 + f.Text1->width());
        f.Text1->setCaption(QStringLiteral("1."));
        QCOMPARE(f.clientArea()->width(), 473);
    }

    // The tick reads seconds, minutes and hours in that order and stops at the first bad one.
    void badCounterTextIsReported_data()
    {
        QTest::addColumn<QString>("start"); // h:m:s
        QTest::addColumn<QString>("message");
        QTest::newRow("seconds") << "0:0:x"
                                 << "„x” nije ispravan ceo broj.";
        QTest::newRow("minutes") << "0:y:0"
                                 << "„y” nije ispravan ceo broj.";
        QTest::newRow("hours") << "z:0:0"
                               << "„z” nije ispravan ceo broj.";
        QTest::newRow("seconds before hours") << "z:0:x"
                                              << "„x” nije ispravan ceo broj.";
        QTest::newRow("minutes before hours") << "z:y:0"
                                              << "„y” nije ispravan ceo broj.";
    }
    void badCounterTextIsReported()
    {
        QFETCH(QString, start);
        QFETCH(QString, message);
        TForm3 &f = *m_form;
        setClock(f, start);
        errors::guard([&] { f.Timer1Timer(); });
        QCOMPARE(m_isolation.errors().messages, QStringList{message});
        m_isolation.errors().messages.clear();
        QCOMPARE(clock(f), start);
    }

    // A score that is no number stops the grading after the wrong verdict is set.
    void badScoreTextStopsTheGrading()
    {
        TForm3 &f = *m_form;
        f.show();
        answer(f, QString::fromLatin1(questionbank::screens()[0].accepted[0]));
        const QStringList before = shownLines(f);
        f.Label7->setCaption(QStringLiteral("x"));
        f.Btn1->click();
        QCOMPARE(m_isolation.errors().messages, QStringList{"„x” nije ispravan ceo broj."});
        m_isolation.errors().messages.clear();
        QCOMPARE(f.Label4->text(), QString::fromUtf8("Nije tačno"));
        QCOMPARE(f.Label7->text(), QStringLiteral("x"));
        QCOMPARE(f.Gauge1->progress(), 0);
        QCOMPARE(shownLines(f), before);
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
    }

    void closeAndReopenStartsAgain()
    {
        TForm3 &f = *m_form;
        m_main->show();
        f.show();
        QVERIFY(f.Timer1->isActive());
        answer(f, QStringLiteral("x"));
        goToScreen(f, 5);
        answer(f, QStringLiteral("c"));
        f.BitBtn7->click();
        pass(std::chrono::seconds(61));
        QCOMPARE(clock(f), QStringLiteral("0:1:1"));
        f.BitBtn3->click();
        m_main->hide();

        f.close();
        QVERIFY(!f.isVisible());
        QVERIFY(m_main->isVisible());
        QVERIFY(!f.Timer1->isActive());
        QCOMPARE(f.Edit1->text(), QString());
        QCOMPARE(f.Label7->text(), QStringLiteral("0"));
        QCOMPARE(f.Gauge1->progress(), 0);
        QCOMPARE(clock(f), QStringLiteral("0:0:0"));
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));

        f.show();
        QVERIFY(f.Timer1->isActive());
        QCOMPARE(shownLines(f), drawnLines(questionbank::screens()[0].lines,
                                           QStringList(questionbank::LineCount, QString())));
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
        // The earlier run's results are gone: a fresh all-wrong run shows nothing right.
        for (QPushButton *b : f.questionButtons())
            b->click();
        QCOMPARE(f.Label7->text(), QStringLiteral("0"));
        QVERIFY(f.Text2->text().startsWith(QString::fromUtf8("Tačno: nijedno")));
    }

    // A new opening shows no verdict before its first answer, whatever the last run ended on.
    void reopeningClearsTheVerdict_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byIzlaz");
        QTest::newRow("screen 1 wrong, Izlaz") << "x" << true;
        QTest::newRow("screen 1 right, title bar")
            << QString::fromLatin1(questionbank::screens()[0].accepted[0]) << false;
    }
    void reopeningClearsTheVerdict()
    {
        QFETCH(QString, answer);
        QFETCH(bool, byIzlaz);
        TForm3 &f = *m_form;
        f.show();
        ::answer(f, answer);
        f.Btn1->click();
        QVERIFY(!f.Label4->text().isEmpty());
        if (byIzlaz)
            f.BitBtn2->click();
        else
            f.close();
        f.show();
        QCOMPARE(f.Label4->text(), QString());
        QCOMPARE(f.Label4->width(), 0);
        // The next grading shows its verdict as before.
        f.Btn1->click();
        QCOMPARE(f.Label4->text(), QString::fromUtf8("Nije tačno"));
    }

    // Each opening puts the focus in the answer field, wherever the last run left it.
    void reopeningFocusesTheAnswerField_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("byIzlaz");
        QTest::newRow("left by Izlaz from the keyboard") << "BitBtn2" << true;
        QTest::newRow("closed from the answer field") << "Edit1" << false;
        QTest::newRow("closed from the status toggle") << "BitBtn3" << false;
    }
    void reopeningFocusesTheAnswerField()
    {
        QFETCH(QString, focus);
        QFETCH(bool, byIzlaz);
        TForm3 &f = *m_form;
        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        goToScreen(f, 4);
        auto *last = f.findChild<QWidget *>(focus);
        QVERIFY(last);
        last->setFocus();
        if (byIzlaz)
            pressEnter(last);
        else
            f.close();
        QVERIFY(!f.isVisible());

        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        typeText(f.Edit1, QStringLiteral("x"));
        pressEnter(QApplication::focusWidget());
        QVERIFY(f.isVisible());
        QCOMPARE(f.Gauge1->progress(), 5);
    }

    void izlazClosesAndShowsMainWindow()
    {
        TForm3 &f = *m_form;
        f.show();
        f.Btn1->click();
        f.BitBtn2->click();
        QVERIFY(!f.isVisible());
        QVERIFY(m_main->isVisible());
        QCOMPARE(f.Label7->text(), QStringLiteral("0"));
    }

    // Coming back to the window from another one is no new run.
    void reactivationKeepsTheRun()
    {
        TForm3 &f = *m_form;
        f.show();
        answer(f, QString::fromLatin1(questionbank::screens()[0].accepted[0]));
        f.Btn1->click();
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());
        f.activateWindow();
        QTRY_VERIFY(f.isActiveWindow());
        QCOMPARE(visibleQuestionButtons(f), QStringList{"BitBtn4"});
        QCOMPARE(f.Label7->text(), QStringLiteral("1"));
        QVERIFY(f.Text1->text().startsWith(QStringLiteral("2.")));
    }

    // Restoring the window from the task bar (minimised, then back: a spontaneous show) is no
    // new run either: the screen, the score and the clock stay.
    void restoringFromTheTaskBarKeepsTheRun()
    {
        TForm3 &f = *m_form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        answer(f, QString::fromLatin1(questionbank::screens()[0].accepted[0]));
        f.Btn1->click();
        pass(std::chrono::seconds(7));
        const QString before = clock(f);
        QCOMPARE(before, QStringLiteral("0:0:7"));

        bool sawSpontaneousShow = false;
        EventSpy spy(&f, [&](QEvent *e) {
            if (e->type() == QEvent::Show && e->spontaneous())
                sawSpontaneousShow = true;
        });
        f.setWindowState(Qt::WindowMinimized);
        f.setWindowState(Qt::WindowNoState);
        QVERIFY(sawSpontaneousShow);

        QCOMPARE(visibleQuestionButtons(f), QStringList{"BitBtn4"});
        QCOMPARE(f.Label7->text(), QStringLiteral("1"));
        QCOMPARE(f.Gauge1->progress(), 5);
        QVERIFY(f.Text1->text().startsWith(QStringLiteral("2.")));
        QCOMPARE(clock(f), before);
        pass(std::chrono::seconds(1));
        QCOMPARE(clock(f), QStringLiteral("0:0:8"));
    }

    void statusToggle()
    {
        TForm3 &f = *m_form;
        f.show();
        f.BitBtn3->click();
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));
        QVERIFY(!f.BitBtn3->isVisibleTo(&f));
        QVERIFY(f.BitBtn1->isVisibleTo(&f));
        QVERIFY(f.clientArea()->height() < 288);
        QVERIFY(f.Timer1->isActive());
        f.BitBtn1->click();
        QVERIFY(f.GroupBox1->isVisibleTo(&f));
        QVERIFY(f.BitBtn3->isVisibleTo(&f));
        QVERIFY(!f.BitBtn1->isVisibleTo(&f));
        QCOMPARE(f.clientArea()->size(), QSize(473, 425));
    }

    // Enter on the focused "Status" toggles the panel and keeps the focus on the toggle: the
    // next Enter toggles back and grades nothing.
    void statusToggleKeepsTheFocus_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("screen 1") << 1;
        QTest::newRow("screen 3") << 3;
        QTest::newRow("screen 10") << 10;
    }
    void statusToggleKeepsTheFocus()
    {
        QFETCH(int, screen);
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, screen);
        const QStringList buttons = visibleQuestionButtons(f);
        const int progress = f.Gauge1->progress();
        // Only in the active window does hiding the focus widget move the focus on.
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        f.BitBtn3->setFocus();
        pressEnter(f.BitBtn3);
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));
        QCOMPARE(f.focusWidget(), f.BitBtn1);
        pressEnter(f.focusWidget());
        QVERIFY(f.GroupBox1->isVisibleTo(&f));
        QCOMPARE(f.focusWidget(), f.BitBtn3);
        QCOMPARE(visibleQuestionButtons(f), buttons);
        QCOMPARE(f.Gauge1->progress(), progress);
        QVERIFY(f.isVisible());
    }

    void escHidesStatusButDoesNotShowIt()
    {
        TForm3 &f = *m_form;
        f.show();
        f.Edit1->setFocus();
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));
        QVERIFY(f.BitBtn1->isVisibleTo(&f));
        QTest::keyClick(f.Edit1, Qt::Key_Escape);
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));
    }

    // Enter in the answer field presses the question button, never "Izlaz".
    void enterInAnswerFieldGradesTheVisibleQuestion_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("key");
        QTest::newRow("screen 1, Return") << 1 << int(Qt::Key_Return);
        QTest::newRow("screen 2, keypad Enter") << 2 << int(Qt::Key_Enter);
        QTest::newRow("screen 9, Return") << 9 << int(Qt::Key_Return);
    }
    void enterInAnswerFieldGradesTheVisibleQuestion()
    {
        QFETCH(int, screen);
        QFETCH(int, key);
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, screen);
        answer(f, QString::fromLatin1(questionbank::screens()[screen - 1].accepted[0]));
        f.Edit1->setFocus();
        QTest::keyClick(f.Edit1, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(f.Label7->text(), QStringLiteral("1"));
        QCOMPARE(f.Gauge1->progress(), 5 * screen);
        QVERIFY(f.isVisible());
        QCOMPARE(f.focusWidget(), f.Edit1);
    }

    // A held Enter grades one screen, not one per key repeat.
    void heldEnterGradesOnce_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::newRow("in the answer field") << false;
        QTest::newRow("on the focused question button") << true;
    }
    void heldEnterGradesOnce()
    {
        QFETCH(bool, onButton);
        TForm3 &f = *m_form;
        f.show();
        QWidget *target = onButton ? static_cast<QWidget *>(f.Btn1) : f.Edit1;
        target->setFocus();
        pressEnter(target);
        QCOMPARE(f.Gauge1->progress(), 5);
        for (int i = 0; i < 3; ++i) {
            QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : target;
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             true);
            QApplication::sendEvent(focused, &repeat);
        }
        QCOMPARE(f.Gauge1->progress(), 5);
        QVERIFY(f.BitBtn4->isVisibleTo(&f));
    }

    void enterOnTheLastScreenDoesNothing()
    {
        TForm3 &f = *m_form;
        f.show();
        for (QPushButton *b : f.questionButtons())
            b->click();
        const QStringList tenth = shownLines(f);
        f.Edit1->setFocus();
        pressEnter(f.Edit1);
        QVERIFY(f.isVisible());
        QCOMPARE(f.Gauge1->progress(), 45);
        QCOMPARE(shownLines(f), tenth);
    }

    void enterWithModifierIsIgnored()
    {
        TForm3 &f = *m_form;
        f.show();
        f.Edit1->setFocus();
        pressEnter(f.Edit1, Qt::ControlModifier);
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
    }

    void enterOnAFocusedButtonClicksIt()
    {
        TForm3 &f = *m_form;
        f.show();
        // Only in the active window does hiding the focus widget move the focus on.
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        f.BitBtn3->setFocus();
        pressEnter(f.BitBtn3);
        QVERIFY(!f.GroupBox1->isVisibleTo(&f));
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
        f.BitBtn2->setFocus();
        pressEnter(f.BitBtn2);
        QVERIFY(!f.isVisible());
    }

    // After every grading, however it was pressed, the focus is in the answer field with its
    // text selected: typing replaces the answer, Enter grades it again on the next screen.
    void focusReturnsToTheAnswerAfterEachGrading_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the answer field") << "enter";
        QTest::newRow("mouse click on the question button") << "mouse";
        QTest::newRow("Enter on the focused question button") << "button";
    }
    void focusReturnsToTheAnswerAfterEachGrading()
    {
        QFETCH(QString, how);
        TForm3 &f = *m_form;
        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
        QVERIFY(f.isActiveWindow());
        for (int k = 0; k < questionbank::GradedScreens; ++k) {
            QCOMPARE(QApplication::focusWidget(), f.Edit1);
            QCOMPARE(f.Edit1->selectedText(), f.Edit1->text());
            typeText(f.Edit1, QStringLiteral("x%1").arg(k));
            QPushButton *button = f.questionButtons()[k];
            if (how == "enter") {
                pressEnter(f.Edit1);
            } else if (how == "mouse") {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                button->setFocus();
                pressEnter(button);
            }
            QCOMPARE(f.Gauge1->progress(), 5 * (k + 1));
            QCOMPARE(f.Edit1->text(), QStringLiteral("x%1").arg(k));
        }
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        QCOMPARE(f.Edit1->selectedText(), QStringLiteral("x8"));
        QVERIFY(f.isVisible());
    }

    // Enter alone grades the answer left from the screen before: "c" on screens 4 and 5.
    void unchangedAnswerCarriesOverOnEnter()
    {
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, 4);
        typeText(f.Edit1, QStringLiteral("c"));
        pressEnter(f.Edit1);
        pressEnter(f.Edit1);
        QCOMPARE(f.Label7->text(), QStringLiteral("2"));
        QCOMPARE(f.Edit1->text(), QStringLiteral("c"));
        QVERIFY(f.BitBtn8->isVisibleTo(&f));
    }

    // An underline is drawn as a rule under its words (tst_form3drawing), and tells a screen
    // reader which words it marks.
    void underlinesSayWhatTheyMark_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("screen 3") << 3 << QString::fromUtf8("Podvučeno: snažan i prijatan");
        QTest::newRow("screen 4") << 4
                                  << QString::fromUtf8(
                                         "Podvučeno: samo se u daljini čulo huktanje sove");
        QTest::newRow("screen 5") << 5
                                  << QString::fromUtf8(
                                         "Podvučeno: da u nagojenu krečevinu posade krompir");
    }
    void underlinesSayWhatTheyMark()
    {
        QFETCH(int, screen);
        QFETCH(QString, spoken);
        TForm3 &f = *m_form;
        f.show();
        goToScreen(f, screen);
        QVERIFY(f.Text3->hasRule());
        QCOMPARE(f.Text3->text(), QString());
        QCOMPARE(f.Text3->accessibleName(), spoken);
        QCOMPARE(f.Text2->x(), f.Text3->x());
        if (screen == 5) { // screen 6 puts a line of text in the rule's place
            f.BitBtn7->click();
            QVERIFY(!f.Text3->hasRule());
            QCOMPARE(f.Text3->accessibleName(), QString());
            QCOMPARE(f.Text3->text(), QString::fromUtf8("a) Izletnici su se uputili prema šumi"));
        }
    }

    // The status panel's place in the order, after the answer field, takes no focus itself.
    void tabOrder()
    {
        QCOMPARE(m_form->GroupBox1->focusPolicy(), Qt::NoFocus);
        TForm3 &f = *m_form;
        const QList<QWidget *> expected = {f.Btn1,    f.BitBtn2,  f.Edit1,   f.BitBtn1, f.BitBtn3,
                                           f.BitBtn4, f.BitBtn5,  f.BitBtn6, f.BitBtn7, f.BitBtn8,
                                           f.BitBtn9, f.BitBtn10, f.BitBtn11};
        QList<QWidget *> chain;
        QWidget *w = f.Btn1;
        do {
            if (expected.contains(w))
                chain << w;
            w = w->nextInFocusChain();
        } while (w != f.Btn1);
        QCOMPARE(chain, expected);
    }

    // The main menu's entry hides the main window while the test is open. The first opening
    // builds the window, with screen 1 up and the focus in the answer field.
    void mainWindowHiddenWhileTestIsOpen()
    {
        m_form.reset();
        m_isolation.dir().write("Start.nuv", "Varelok\r\n");
        WindowSet windows;
        windows.formStart()->show();
        QAction *entry = nullptr;
        for (QAction *a : windows.formStart()->findChildren<QAction *>("Jul19901"))
            entry = a;
        QVERIFY(entry);
        QVERIFY(!windows.hasForm3());
        entry->trigger();
        QVERIFY(windows.hasForm3());
        TForm3 &f = *windows.form3();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QCOMPARE(shownLines(f), drawnLines(questionbank::screens()[0].lines,
                                           QStringList(questionbank::LineCount)));
        QCOMPARE(visibleQuestionButtons(f), QStringList{"Btn1"});
        QCOMPARE(QApplication::focusWidget(), f.Edit1);
        QVERIFY(windows.form3()->isVisible());
        QVERIFY(!windows.formStart()->isVisible());
        QVERIFY(windows.form3()->Timer1->isActive());
        windows.form3()->close();
        QVERIFY(!windows.form3()->isVisible());
        QVERIFY(windows.formStart()->isVisible());
        entry->trigger();
        windows.form3()->BitBtn2->click();
        QVERIFY(windows.formStart()->isVisible());
    }

private:
    // Moves the test's clock on and lets the window's timer refresh the labels.
    void pass(std::chrono::milliseconds time)
    {
        m_now += time;
        m_form->Timer1Timer();
    }

    Isolation m_isolation;
    std::chrono::milliseconds m_now{0};
    std::optional<QWidget> m_main;
    std::optional<TForm3> m_form;
};

QTEST_MAIN(TestForm3)
#include "tst_form3.moc"
