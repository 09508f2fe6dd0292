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
        QTest::addColumn<int>("escape");
        QTest::addColumn<int>("key"); // 0: closed from the title bar
        QTest::addColumn<int>("answer");
        const int yes = int(questions::Default::Yes);
        const int no = int(questions::Default::No);
        const int meansNo = int(questions::Escape::MeansNo);
        const int noAnswer = int(questions::Escape::MeansNoAnswer);
        QTest::newRow("Enter takes the preferred Da")
            << yes << meansNo << int(Qt::Key_Return) << int(questions::Answer::Yes);
        QTest::newRow("Enter takes the preferred Ne")
            << no << meansNo << int(Qt::Key_Return) << int(questions::Answer::No);
        QTest::newRow("Escape is Ne, whatever is preferred")
            << yes << meansNo << int(Qt::Key_Escape) << int(questions::Answer::No);
        QTest::newRow("closing is Ne") << yes << meansNo << 0 << int(questions::Answer::No);
        // Where "Ne" throws something away, only a click on it may say so.
        QTest::newRow("Escape is no answer where it must not mean Ne")
            << yes << noAnswer << int(Qt::Key_Escape) << int(questions::Answer::None);
        QTest::newRow("closing is no answer where it must not mean Ne")
            << no << noAnswer << 0 << int(questions::Answer::None);
        QTest::newRow("Enter still takes the preferred Da there")
            << yes << noAnswer << int(Qt::Key_Return) << int(questions::Answer::Yes);
        QTest::newRow("Enter still takes the preferred Ne there")
            << no << noAnswer << int(Qt::Key_Return) << int(questions::Answer::No);
    }
    void keyboardAnswers()
    {
        QFETCH(int, preferred);
        QFETCH(int, escape);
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
            if (key)
                QTest::keyClick(box, Qt::Key(key));
            else
                box->close();
        });
        const questions::Answer given =
            questions::ask(nullptr, QStringLiteral("Pitanje?"), questions::Default(preferred),
                           questions::Escape(escape));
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
