// SPDX-License-Identifier: GPL-3.0-or-later
// The question box itself, answered from the keyboard as a learner would.
#include "common/questions.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestQuestions : public QObject
{
    Q_OBJECT

private slots:
    void keyboardAnswers_data()
    {
        QTest::addColumn<int>("preferred");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        const int yes = int(questions::Default::Yes);
        const int no = int(questions::Default::No);
        QTest::newRow("Enter takes the preferred Da")
            << yes << int(Qt::Key_Return) << int(questions::Answer::Yes);
        QTest::newRow("Enter takes the preferred Ne")
            << no << int(Qt::Key_Return) << int(questions::Answer::No);
        QTest::newRow("Escape is Ne, whatever is preferred")
            << yes << int(Qt::Key_Escape) << int(questions::Answer::No);
    }
    void keyboardAnswers()
    {
        QFETCH(int, preferred);
        QFETCH(int, key);
        QFETCH(int, answer);
        QStringList buttons;
        QString text;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            for (QAbstractButton *b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        const questions::Answer given =
            questions::ask(nullptr, QStringLiteral("Pitanje?"), questions::Default(preferred));
        QCOMPARE(text, QStringLiteral("Pitanje?"));
        buttons.sort();
        QCOMPARE(buttons, QStringList({"Da", "Ne"}));
        QCOMPARE(int(given), answer);
    }

    // The box going away unanswered, as when the program ends meanwhile, is no "Ne".
    void unansweredIsNone()
    {
        QTimer::singleShot(0, this, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->done(0);
        });
        QCOMPARE(questions::ask(nullptr, QStringLiteral("Pitanje?"), questions::Default::Yes),
                 questions::Answer::None);
    }
};

QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
