// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler against reference values published with ts-fsrs, the reference FSRS
// implementation in TypeScript: its FSRS-5 tests with the default weights, and its long-term
// tests, whose reviews all fall on their due days, with the weight set those tests use.
#include "practice/fsrs.h"

#include <QTest>

#include <cmath>

using namespace practice::fsrs;

namespace {

// The weights of ts-fsrs's long-term scheduler tests.
Parameters longTermSet()
{
    Parameters p;
    p.w = {0.4197, 1.1869, 3.0412, 15.2441, 7.1434, 0.6477, 1.0007, 0.0674, 1.6597, 0.1712,
           1.1178, 2.0225, 0.0904, 0.3025,  2.1214, 0.2498, 2.9466, 0.4891, 0.6468};
    return p;
}

// Within the tolerance of the value, relatively: ts-fsrs rounds to eight places at each
// step, so over a long history the values part in the eighth significant digit.
bool close(double ours, double reference, double tolerance)
{
    return std::abs(ours - reference) <= tolerance * std::max(1.0, std::abs(reference));
}

using Grades = QList<int>;
using Days = QList<qint64>;
using Values = QList<double>;

} // namespace

class TestFsrs : public QObject
{
    Q_OBJECT

private slots:
    void reference_data()
    {
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<Grades>("grades");
        QTest::addColumn<Days>("days"); // each grade's study day; none: on the last due day
        QTest::addColumn<QList<int>>("intervals"); // none: not published
        QTest::addColumn<Values>("stability");
        QTest::addColumn<Values>("difficulty");
        QTest::addColumn<double>("tolerance");

        // ts-fsrs FSRS-5 "first repeat": each grade on a new card.
        QTest::newRow("first Again") << true << Grades{1} << Days{0} << QList<int>{}
                                     << Values{0.40255} << Values{7.1949} << 1e-8;
        QTest::newRow("first Hard") << true << Grades{2} << Days{0} << QList<int>{}
                                    << Values{1.18385} << Values{6.48830527} << 1e-8;
        QTest::newRow("first Good") << true << Grades{3} << Days{0} << QList<int>{} << Values{3.173}
                                    << Values{5.28243442} << 1e-8;
        QTest::newRow("first Easy") << true << Grades{4} << Days{0} << QList<int>{16}
                                    << Values{15.69105} << Values{3.22450159} << 1e-8;
        // ts-fsrs FSRS-5 "memory state": two more grades the first day, then days 1, 4, 12,
        // 33; the stability and difficulty after the last, to four places.
        QTest::newRow("memory state with same-day reviews")
            << true << Grades{1, 3, 3, 3, 3, 3, 3} << Days{0, 0, 0, 1, 4, 12, 33} << QList<int>{}
            << Values{0.40255, 0, 0, 0, 0, 0, 48.717} << Values{7.1949, 0, 0, 0, 0, 0, 7.0866}
            << 5e-5;

        // ts-fsrs long-term scheduler, tests 1 to 5.
        QTest::newRow("long term 1: Good six times, Again twice, Good five times")
            << false << Grades{3, 3, 3, 3, 3, 3, 1, 1, 3, 3, 3, 3, 3} << Days{}
            << QList<int>{3, 13, 48, 155, 445, 1158, 17, 3, 11, 37, 112, 307, 773}
            << Values{3.0412,        13.09130698, 48.15848988, 154.93732625, 445.05562739,
                      1158.07779739, 16.63063166, 3.01732209,  11.42247264,  37.37521902,
                      111.8752758,   306.5974569, 772.94026648}
            << Values{4.49094334, 4.26664289, 4.05746029, 3.86237659, 3.68044154,
                      3.51076891, 4.69833071, 5.55956298, 5.26323756, 4.98688448,
                      4.72915759, 4.4888015,  4.26464541}
            << 1e-7;
        QTest::newRow("long term 2: from Again")
            << false << Grades{1, 2, 3, 4, 1, 2, 3, 4} << Days{}
            << QList<int>{1, 2, 6, 41, 4, 7, 21, 133}
            << Values{0.4197,     1.0344317,  5.5356759,   41.0033667,
                      4.46605519, 6.67743292, 20.88868155, 132.81849454}
            << Values{7.1434,     7.03653841, 6.64066485, 5.92312772,
                      6.44779861, 6.45995078, 6.10293922, 5.36588547}
            << 1e-7;
        QTest::newRow("long term 3: from Hard")
            << false << Grades{2, 3, 4, 1, 2, 3, 4, 1} << Days{}
            << QList<int>{2, 7, 54, 5, 8, 26, 171, 8}
            << Values{1.1869,     6.59167572,  53.76078737,  5.0853693,
                      8.09786749, 25.52991279, 171.16195166, 8.11072373}
            << Values{6.23225985, 5.89059466, 5.14583392, 5.884097,
                      5.99269555, 5.667177,   4.91430736, 5.71619151}
            << 1e-7;
        QTest::newRow("long term 4: from Good")
            << false << Grades{3, 4, 1, 2, 3, 4, 1, 2} << Days{}
            << QList<int>{3, 33, 4, 7, 26, 193, 9, 14}
            << Values{3.0412,      32.65484522,  4.22256838, 7.2325009,
                      25.52681746, 193.36618775, 8.63899847, 14.31323867}
            << Values{4.49094334, 3.69538259, 4.83221448, 5.12078462,
                      4.85403286, 4.07165035, 5.1050878,  5.34697075}
            << 1e-7;
        QTest::newRow("long term 5: from Easy")
            << false << Grades{4, 1, 2, 3, 4, 1, 2, 3} << Days{}
            << QList<int>{15, 3, 6, 27, 240, 10, 17, 60}
            << Values{15.2441,      3.25621013, 6.32684549,  26.56339029,
                      239.70462771, 9.75621519, 17.06035531, 59.59547542}
            << Values{1.16304343, 2.99573557, 3.59851762, 3.43436666,
                      2.60045771, 4.03816348, 4.46259158, 4.24020203}
            << 1e-7;
    }
    // Stability, difficulty and interval after each grade, where the reference gives them
    // (a 0 in a list is a step the reference does not publish).
    void reference()
    {
        QFETCH(bool, defaults);
        QFETCH(Grades, grades);
        QFETCH(Days, days);
        QFETCH(QList<int>, intervals);
        QFETCH(Values, stability);
        QFETCH(Values, difficulty);
        QFETCH(double, tolerance);

        const Scheduler scheduler(defaults ? Parameters::defaults() : longTermSet());
        Card card;
        qint64 today = 0;
        for (qsizetype i = 0; i < grades.size(); ++i) {
            if (!days.isEmpty())
                today = days[i];
            card = scheduler.review(card, today, Grade(grades[i]));
            const QByteArray step = "grade " + QByteArray::number(i + 1);
            if (!intervals.isEmpty())
                QVERIFY2(card.interval() == intervals[i],
                         step + ": interval " + QByteArray::number(card.interval()));
            if (stability[i] != 0)
                QVERIFY2(close(card.memory.stability, stability[i], tolerance),
                         step + ": stability " + QByteArray::number(card.memory.stability, 'f', 8));
            if (difficulty[i] != 0)
                QVERIFY2(close(card.memory.difficulty, difficulty[i], tolerance),
                         step + ": difficulty " +
                             QByteArray::number(card.memory.difficulty, 'f', 8));
            today = card.dueDay;
        }
    }

    // Recall is 90 % after as many days as the stability, so at the desired retention the
    // interval is the stability rounded; asking for less retention gives longer intervals.
    void curveAndInterval()
    {
        const Scheduler scheduler;
        QCOMPARE(scheduler.retrievability(0, 5), 1.0);
        QVERIFY(std::abs(scheduler.retrievability(12.5, 12.5) - 0.9) < 1e-12);
        QVERIFY(scheduler.retrievability(30, 12.5) < 0.9);
        QCOMPARE(scheduler.interval(12.4), 12);
        QCOMPARE(scheduler.interval(0.2), 1);
        QCOMPARE(scheduler.interval(1e9), 36500);
        Parameters lax = Parameters::defaults();
        lax.desiredRetention = 0.8;
        QVERIFY(Scheduler(lax).interval(12.4) > 12);
    }

    void gradesOrdered_data()
    {
        QTest::addColumn<Grades>("history");
        QTest::newRow("new card") << Grades{};
        QTest::newRow("after a lapse") << Grades{3, 3, 1};
        QTest::newRow("well known") << Grades{4, 4, 4, 4};
        QTest::newRow("hard every time") << Grades{2, 2, 2, 2, 2};
    }
    // Whatever the history, a harder grade never brings the question back later, and the
    // difficulty stays within 1 to 10.
    void gradesOrdered()
    {
        QFETCH(Grades, history);
        const Scheduler scheduler;
        Card card;
        for (int g : history)
            card = scheduler.review(card, card.dueDay, Grade(g));
        const auto next = scheduler.preview(card, card.dueDay);
        for (size_t i = 1; i < next.size(); ++i) {
            QVERIFY(next[i].interval() > next[i - 1].interval());
            QVERIFY(next[i].memory.difficulty <= next[i - 1].memory.difficulty);
        }
        for (const Card &c : next) {
            QVERIFY(c.memory.difficulty >= 1 && c.memory.difficulty <= 10);
            QCOMPARE(c.reps, card.reps + 1);
            QCOMPARE(c.lastDay, card.dueDay);
        }
    }

    // A lapse is counted for "Again" on a later day, not for a wrong first answer or for a
    // repeat the same day.
    void lapses()
    {
        const Scheduler scheduler;
        Card card = scheduler.review({}, 10, Grade::Again);
        QCOMPARE(card.lapses, 0);
        card = scheduler.review(card, 10, Grade::Again);
        QCOMPARE(card.lapses, 0);
        card = scheduler.review(card, 10, Grade::Good);
        card = scheduler.review(card, card.dueDay, Grade::Again);
        QCOMPARE(card.lapses, 1);
        QCOMPARE(card.reps, 4);
    }
};

QTEST_APPLESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
