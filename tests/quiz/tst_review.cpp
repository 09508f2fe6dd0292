// SPDX-License-Identifier: GPL-3.0-or-later
// "Pregled odgovora": what it lists for a run, and the window a pupil reads it in.
#include "actions.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "form3helpers.h"
#include "isolation.h"
#include "quiz/answerreview.h"
#include "quiz/form3.h"
#include "quiz/grading.h"
#include "quiz/questionbank.h"
#include "quiz/reviewwindow.h"
#include "quiz/yutext.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include <optional>

using transliteration::Script;

namespace {

// A run with three wrong answers: screens 2, 5 and 8; screen 2 was left empty.
const QStringList ThreeWrong{
    QString::fromUtf8("Čekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu."),
    QString(),
    QStringLiteral("b"),
    QStringLiteral("c"),
    QStringLiteral("a"),
    QStringLiteral("dativ, lokativ"),
    QStringLiteral("d"),
    QString::fromUtf8("ga, sinoć"),
    QString::fromUtf8("To su vešte ruke.")};

void run(TForm3 &form, const QStringList &answers)
{
    for (int k = 0; k < questionbank::GradedScreens; ++k) {
        answer(form, answers[k]);
        form.questionButtons()[k]->click();
    }
}

QString cell(const ReviewWindow &review, int row, int column)
{
    const QTableWidgetItem *item = review.table()->item(row, column);
    return item ? item->text() : QStringLiteral("<none>");
}

} // namespace

class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        // The study texts the rows link to, as the program finds them in its folder.
        const QDir content(QStringLiteral(VARELOK_CONTENT_DIR));
        for (const QString &name : content.entryList({QStringLiteral("*.nuv")}, QDir::Files)) {
            QFile file(content.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            m_isolation.dir().write(name, file.readAll());
        }
    }
    void cleanup()
    {
        m_windows.reset();
        m_isolation.end();
    }

    // Per screen, in both scripts: the right answer written out, an option with its text.
    void rightAnswers_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        QTest::newRow("1")
            << 1 << QString::fromUtf8("Čekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu.")
            << QString::fromUtf8("Чекају те испред „Политике“ у Македонској улици у Београду.");
        QTest::newRow("2")
            << 2
            << QString::fromUtf8("Beograd, glavni grad naše zemlje, leži na ušću Save u Dunav.")
            << QString::fromUtf8("Београд, главни град наше земље, лежи на ушћу Саве у Дунав.");
        QTest::newRow("3") << 3 << QString::fromUtf8("b) atributski skup reči")
                           << QString::fromUtf8("б) атрибутски скуп речи");
        QTest::newRow("4") << 4 << QString::fromUtf8("c) isključna")
                           << QString::fromUtf8("в) искључна");
        QTest::newRow("5") << 5 << QString::fromUtf8("c) namerna")
                           << QString::fromUtf8("в) намерна");
        QTest::newRow("6") << 6 << QString::fromUtf8("a) dativ, b) lokativ")
                           << QString::fromUtf8("а) датив, б) локатив");
        QTest::newRow("7") << 7 << QString::fromUtf8("d) aorist") << QString::fromUtf8("г) аорист");
        QTest::newRow("8") << 8 << QString::fromUtf8("ga, ulici") << QString::fromUtf8("га, улици");
        QTest::newRow("9") << 9 << QString::fromUtf8("To su vešte ruke.")
                           << QString::fromUtf8("То су веште руке.");
    }
    void rightAnswers()
    {
        QFETCH(int, screen);
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        const auto latinRows = answerreview::rows({}, {}, Script::Latin);
        const auto cyrillicRows = answerreview::rows({}, {}, Script::Cyrillic);
        QCOMPARE(int(latinRows.size()), questionbank::GradedScreens);
        QCOMPARE(latinRows[screen - 1].number, screen);
        QCOMPARE(latinRows[screen - 1].rightAnswer, latin);
        QCOMPARE(cyrillicRows[screen - 1].rightAnswer, cyrillic);

        // What the review calls right, the grading takes: the whole answer, or the option's
        // letter, in either script.
        const questionbank::Screen &s = questionbank::screens()[screen - 1];
        for (const Script script : {Script::Latin, Script::Cyrillic}) {
            const QString shown = script == Script::Latin ? latin : cyrillic;
            const QString typed = s.options == questionbank::Options::None ? shown : shown.left(1);
            QVERIFY2(grading::isRight(typed, s, script), qPrintable(typed));
        }
    }

    // Every row explains in one sentence and points to a study text that exists.
    void everyRowExplainsAndLinks()
    {
        for (const Script script : {Script::Latin, Script::Cyrillic}) {
            for (const answerreview::Row &row : answerreview::rows({}, {}, script)) {
                const QString where = QString::number(row.number);
                QVERIFY2(row.explanation.endsWith(QLatin1Char('.')), qPrintable(where));
                QCOMPARE(row.explanation.count(QStringLiteral(". ")), 0);
                QVERIFY2(row.question.startsWith(where + QLatin1Char('.')),
                         qPrintable(row.question));
                QVERIFY2(!row.topic.isEmpty(), qPrintable(where));
                QVERIFY2(QFile::exists(row.topicFile), qPrintable(row.topicFile));
                // No YU code is left to read as a bracket or a tilde.
                for (const QString &text : {row.question, row.rightAnswer, row.explanation})
                    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[~^{}\\[\\]|`@]"))),
                             qPrintable(text));
            }
        }
        const auto rows = answerreview::rows({}, {}, Script::Latin);
        QVERIFY(rows[8].explanation.contains(QString::fromUtf8("vešt")));
        QCOMPARE(rows[0].topicFile, QStringLiteral("Reci.nuv"));
    }

    // The question as the screen asked it; an underline is named by the words it marks.
    void questionsAsAsked()
    {
        const auto latin = answerreview::rows({}, {}, Script::Latin);
        QCOMPARE(
            latin[2].question.split(QLatin1Char('\n')),
            (QStringList{QString::fromUtf8("3. Kom skupu reči pripada podvučeni deo rečenice:"),
                         QString::fromUtf8("Osetili su snažan i prijatan miris dunja koje su "
                                           "visile na tavanu."),
                         QString::fromUtf8("Podvučeno: snažan i prijatan"),
                         QString::fromUtf8("a) objekatski skup reči"),
                         QString::fromUtf8("b) atributski skup reči"),
                         QString::fromUtf8("v) subjekatski skup reči"),
                         QString::fromUtf8("g) priloški skup reči")}));
        const auto cyrillic = answerreview::rows({}, {}, Script::Cyrillic);
        QVERIFY(cyrillic[6].question.endsWith(QString::fromUtf8("в) плусквамперфекат\nг) аорист")));
    }

    void answersAsTyped()
    {
        closingscreen::Results results{};
        results[0] = true;
        answerreview::Answers answers;
        answers[0] = "^ekaju";
        answers[3] = "v";
        const auto latin = answerreview::rows(results, answers, Script::Latin);
        QCOMPARE(latin[0].answer, QString::fromUtf8("Čekaju"));
        QVERIFY(latin[0].right);
        QCOMPARE(latin[1].answer, QString());
        QVERIFY(!latin[1].right);
        const auto cyrillic = answerreview::rows(results, answers, Script::Cyrillic);
        QCOMPARE(cyrillic[0].answer, QString::fromUtf8("Чекају"));
        QCOMPARE(cyrillic[3].answer, QString::fromUtf8("в"));
    }

    // The button comes with the closing screen, and only then.
    void buttonOnTheClosingScreenOnly()
    {
        TForm3 &f = form();
        f.show();
        QVERIFY(!f.reviewButton->isVisibleTo(&f));
        for (int k = 0; k < questionbank::GradedScreens - 1; ++k) {
            f.questionButtons()[k]->click();
            QVERIFY(!f.reviewButton->isVisibleTo(&f));
        }
        f.BitBtn11->click();
        QVERIFY(f.reviewButton->isVisibleTo(&f));
        QCOMPARE(f.reviewButton->text().remove(QLatin1Char('&')),
                 QStringLiteral("Pregled odgovora"));
        f.close();
        f.show();
        QVERIFY(!f.reviewButton->isVisibleTo(&f));
    }

    // After a run with three wrong answers the window lists all nine, the wrong ones marked.
    void threeWrongAnswers()
    {
        TForm3 &f = form();
        f.show();
        run(f, ThreeWrong);
        QCOMPARE(f.Label7->text(), QStringLiteral("6"));
        f.reviewButton->click();
        ReviewWindow *review = f.reviewWindow();
        QVERIFY(review);
        QVERIFY(review->isVisible());
        QCOMPARE(review->windowTitle(), QStringLiteral("Pregled odgovora"));
        QCOMPARE(review->table()->rowCount(), 9);
        QCOMPARE(review->table()->accessibleName(), QStringLiteral("Pregled odgovora"));
        for (int r = 0; r < 9; ++r) {
            const bool wrong = r == 1 || r == 4 || r == 7;
            QCOMPARE(cell(*review, r, ReviewWindow::Verdict),
                     QString::fromUtf8(wrong ? "✗ Netačno" : "✓ Tačno"));
            // Tinted as well as named: every cell of a wrong row, none of a right one.
            for (int c = 0; c < ReviewWindow::ColumnCount; ++c)
                QCOMPARE(review->table()->item(r, c)->background().style() != Qt::NoBrush, wrong);
        }
        QCOMPARE(cell(*review, 1, ReviewWindow::Answer), QStringLiteral("(bez odgovora)"));
        QCOMPARE(cell(*review, 4, ReviewWindow::Answer), QStringLiteral("a"));
        QCOMPARE(cell(*review, 4, ReviewWindow::RightAnswer), QStringLiteral("c) namerna"));
        QCOMPARE(cell(*review, 7, ReviewWindow::Answer), QString::fromUtf8("ga, sinoć"));
        QCOMPARE(cell(*review, 0, ReviewWindow::Answer),
                 QString::fromUtf8("Čekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu."));
        QCOMPARE(cell(*review, 8, ReviewWindow::RightAnswer),
                 QString::fromUtf8("To su vešte ruke."));
        QCOMPARE(cell(*review, 7, ReviewWindow::Topic),
                 QString::fromUtf8("Gramatika > Morfologija > Reči"));
        // It opens on the first wrong answer.
        QCOMPARE(review->table()->currentRow(), 1);
        // Each row as tall as its text at the columns' final widths, no taller.
        QVERIFY(QTest::qWaitForWindowExposed(review));
        QTest::qWait(10);
        QList<int> heights;
        for (int r = 0; r < 9; ++r)
            heights << review->table()->rowHeight(r);
        review->table()->resizeRowsToContents();
        for (int r = 0; r < 9; ++r)
            QCOMPARE(review->table()->rowHeight(r), heights[r]);
    }

    // Keyboard: the table, then "Otvori gradivo", then "Zatvori"; Enter on a row opens its
    // study text, Esc closes the window.
    void keyboard()
    {
        TForm3 &f = form();
        f.show();
        run(f, ThreeWrong);
        f.reviewButton->click();
        ReviewWindow *review = f.reviewWindow();
        QVERIFY(QTest::qWaitForWindowActive(review));
        QSignalSpy asked(review, &ReviewWindow::topicRequested);
        review->table()->setFocus();
        QTest::keyClick(review->table(), Qt::Key_Down);
        QCOMPARE(review->table()->currentRow(), 2);
        QTest::keyClick(review->table(), Qt::Key_Return);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.takeFirst().at(0).toString(), QStringLiteral("Recenice.nuv"));
        QTest::keyClick(review->table(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), review->openButton());
        QTest::keyClick(review->openButton(), Qt::Key_Space);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.takeFirst().at(0).toString(), QStringLiteral("Recenice.nuv"));
        QTest::keyClick(review->openButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), review->closeButton());
        QTest::keyClick(review->closeButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), review->table());
        QTest::keyClick(review->table(), Qt::Key_Escape);
        QVERIFY(!review->isVisible());
    }

    // A row's link closes the test and shows its study text in the main window, with the
    // review left open beside it.
    void rowOpensItsStudyText()
    {
        TForm3 &f = form();
        TFormStart &main = *m_windows->formStart();
        action(&main, QStringLiteral("Jul19901"))->trigger();
        QVERIFY(f.isVisible());
        QVERIFY(!main.isVisible());
        run(f, ThreeWrong);
        f.reviewButton->click();
        ReviewWindow *review = f.reviewWindow();
        review->table()->setCurrentCell(7, ReviewWindow::Verdict);
        review->openButton()->click();
        QVERIFY(!f.isVisible());
        QVERIFY(main.isVisible());
        QVERIFY(review->isVisible());
        QFile reci(QStringLiteral("Reci.nuv"));
        QVERIFY(reci.open(QIODevice::ReadOnly));
        const QString first = QString::fromUtf8(reci.readLine()).trimmed();
        QVERIFY2(main.Memo1->text().startsWith(first), qPrintable(main.Memo1->text().left(80)));
        // A click on another row's topic opens that one.
        QTest::mouseClick(review->table()->viewport(), Qt::LeftButton, {},
                          review->table()
                              ->visualItemRect(review->table()->item(6, ReviewWindow::Topic))
                              .center());
        QFile glagoli(QStringLiteral("Glagoli.nuv"));
        QVERIFY(glagoli.open(QIODevice::ReadOnly));
        QVERIFY(main.Memo1->text().startsWith(QString::fromUtf8(glagoli.readLine()).trimmed()));
        // The next opening of the test is a new run: the old review goes.
        action(&main, QStringLiteral("Jul19901"))->trigger();
        QVERIFY(!review->isVisible());
    }

    // In Cyrillic the window is Cyrillic throughout, and follows a switch while open.
    void followsTheScript()
    {
        TForm3 &f = form();
        QAction *cyrillic = action(m_windows->formStart(), QStringLiteral("Cirilica1"));
        cyrillic->trigger();
        f.show();
        run(f, ThreeWrong);
        f.reviewButton->click();
        ReviewWindow *review = f.reviewWindow();
        QCOMPARE(review->windowTitle(), QStringLiteral("Преглед одговора"));
        QCOMPARE(review->table()->horizontalHeaderItem(ReviewWindow::RightAnswer)->text(),
                 QStringLiteral("Тачан одговор"));
        QCOMPARE(cell(*review, 3, ReviewWindow::RightAnswer), QStringLiteral("в) искључна"));
        QCOMPARE(cell(*review, 4, ReviewWindow::Verdict), QStringLiteral("✗ Нетачно"));
        QCOMPARE(cell(*review, 1, ReviewWindow::Answer), QStringLiteral("(без одговора)"));
        cyrillic->trigger();
        QCOMPARE(review->windowTitle(), QStringLiteral("Pregled odgovora"));
        QCOMPARE(cell(*review, 3, ReviewWindow::RightAnswer), QString::fromUtf8("c) isključna"));
        QCOMPARE(review->table()->currentRow(), 1);
    }

    // A screen reader finds the table by its name, reads a wrong row's cells and its mark.
    void screenReaderReadsTheRows()
    {
        TForm3 &f = form();
        f.show();
        run(f, ThreeWrong);
        f.reviewButton->click();
        ReviewWindow *review = f.reviewWindow();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(review->table());
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Pregled odgovora"));
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 9);
        QCOMPARE(cells->columnCount(), int(ReviewWindow::ColumnCount));
        QCOMPARE(cells->cellAt(4, ReviewWindow::Verdict)->text(QAccessible::Name),
                 QString::fromUtf8("Netačno"));
        QCOMPARE(cells->columnDescription(ReviewWindow::RightAnswer),
                 QString::fromUtf8("Tačan odgovor"));
        QVERIFY(cells->cellAt(4, ReviewWindow::Explanation)
                    ->text(QAccessible::Name)
                    .contains(QStringLiteral("namer")));
    }

private:
    TForm3 &form()
    {
        if (!m_windows)
            m_windows.emplace();
        return *m_windows->form3();
    }

    Isolation m_isolation;
    std::optional<WindowSet> m_windows;
};

QTEST_MAIN(TestReview)
#include "tst_review.moc"
