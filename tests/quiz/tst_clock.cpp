// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clock.h"

#include <QtTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(testclock::Reading)

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void advance_data()
    {
        QTest::addColumn<testclock::Reading>("start");
        QTest::addColumn<long long>("seconds");
        QTest::addColumn<testclock::Reading>("end");
        QTest::newRow("nothing") << testclock::Reading{0, 0, 7} << 0LL
                                 << testclock::Reading{0, 0, 7};
        QTest::newRow("59 s carries a minute")
            << testclock::Reading{0, 0, 59} << 1LL << testclock::Reading{0, 1, 0};
        QTest::newRow("59 min 59 s carries an hour")
            << testclock::Reading{0, 59, 59} << 1LL << testclock::Reading{1, 0, 0};
        QTest::newRow("3725 s") << testclock::Reading{} << 3725LL << testclock::Reading{1, 2, 5};
        QTest::newRow("65 hours") << testclock::Reading{} << 65LL * 3600
                                  << testclock::Reading{65, 0, 0};
        QTest::newRow("hours have no bound")
            << testclock::Reading{99, 59, 59} << 2LL << testclock::Reading{100, 0, 1};
    }
    void advance()
    {
        QFETCH(testclock::Reading, start);
        QFETCH(long long, seconds);
        QFETCH(testclock::Reading, end);
        QCOMPARE(testclock::advance(start, seconds), end);
    }

    // Whole seconds, each handed out once; a stopped clock freezes, a started one counts from 0.
    void runClockTellsElapsedSeconds()
    {
        std::chrono::milliseconds now = 5000ms; // any origin
        testclock::RunClock clock([&] { return now; });
        QVERIFY(!clock.isRunning());
        QCOMPARE(clock.takeSeconds(), 0);

        clock.start();
        QVERIFY(clock.isRunning());
        now += 999ms;
        QCOMPARE(clock.takeSeconds(), 0);
        now += 1ms;
        QCOMPARE(clock.takeSeconds(), 1);
        QCOMPARE(clock.takeSeconds(), 0);
        now += 30500ms; // a stopped process, a late timer
        QCOMPARE(clock.takeSeconds(), 30);
        now += 600ms;
        clock.stop();
        QVERIFY(!clock.isRunning());
        QCOMPARE(clock.takeSeconds(), 1); // up to the stop: 32.1 s in all
        now += 1h;
        QCOMPARE(clock.takeSeconds(), 0);

        clock.start();
        now += 2s;
        QCOMPARE(clock.takeSeconds(), 2);
    }
};

QTEST_APPLESS_MAIN(TestClock)
#include "tst_clock.moc"
