// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "errorrecorder.h"

#include <QTest>

#include <stdexcept>

class TestErrors : public QObject
{
    Q_OBJECT

private slots:
    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in a letter") << "Cannot open file Gjed"
                                          << "Cannot open file Gjed.";
        QTest::newRow("file name keeps its dot") << "Cannot open file Start.nuv"
                                                 << "Cannot open file Start.nuv.";
        QTest::newRow("ends in a digit") << "Error 5"
                                         << "Error 5.";
        QTest::newRow("ends in a full stop") << "Done."
                                             << "Done.";
        QTest::newRow("ends in a hyphen, before the dot") << "a -"
                                                          << "a -";
        QTest::newRow("ends in a slash, after the dot") << "path/"
                                                        << "path/.";
        QTest::newRow("ends in an exclamation mark") << "Stop!"
                                                     << "Stop!";
        QTest::newRow("ends in a space") << "Tehnical "
                                         << "Tehnical ";
        QTest::newRow("ends in a colon") << "Reason:"
                                         << "Reason:.";
        QTest::newRow("ends in a Serbian letter")
            << QString::fromUtf8("Greška č") << QString::fromUtf8("Greška č.");
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(errors::withFullStop(message), shown);
    }

    // An error stops the handler where it was raised: later steps do not run, earlier stay.
    void guardStopsHandlerAndReports()
    {
        ErrorRecorder recorder;
        QStringList steps;
        errors::guard([&] {
            steps << "before";
            throw AppError(QStringLiteral("Cannot create file Beleske.nuv"));
            steps << "after";
        });
        QCOMPARE(steps, QStringList{"before"});
        QCOMPARE(recorder.messages, QStringList{"Cannot create file Beleske.nuv."});
    }

    void guardReportsForeignExceptions()
    {
        ErrorRecorder recorder;
        errors::guard([] { throw std::runtime_error("Printer selected is not valid"); });
        errors::guard([] { throw 42; });
        QCOMPARE(recorder.messages.size(), 2);
        QCOMPARE(recorder.messages.at(0), QStringLiteral("Printer selected is not valid."));
        QVERIFY(!recorder.messages.at(1).isEmpty());
    }

    void connectedHandlerRunsGuarded()
    {
        ErrorRecorder recorder;
        struct Target : QObject
        {
            int runs = 0;
            void handler()
            {
                ++runs;
                throw AppError(QStringLiteral("Text exceeds memo capacity"));
            }
        } target;
        QObject sender;
        errors::connectHandler(&sender, &QObject::objectNameChanged, &target, &Target::handler);
        sender.setObjectName(QStringLiteral("x"));
        sender.setObjectName(QStringLiteral("y"));
        QCOMPARE(target.runs, 2);
        QCOMPARE(recorder.messages,
                 QStringList({"Text exceeds memo capacity.", "Text exceeds memo capacity."}));
    }
};

QTEST_GUILESS_MAIN(TestErrors)
#include "tst_errors.moc"
