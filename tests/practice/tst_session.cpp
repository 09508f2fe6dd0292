// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/bank.h"
#include "practice/session.h"
#include "practice/topics.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace practice;

namespace {

fsrs::Card card(qint64 due, double stability = 3)
{
    fsrs::Card c;
    c.seen = true;
    c.memory = {stability, 5};
    c.lastDay = due - 3;
    c.dueDay = due;
    c.reps = 1;
    return c;
}

const QStringList Ids{u"A-01"_s, u"A-02"_s, u"A-03"_s, u"A-04"_s, u"A-05"_s, u"A-06"_s};

QHash<QString, fsrs::Card> someCards()
{
    return {{u"A-02"_s, card(100)},    // due today
            {u"A-03"_s, card(98, 40)}, // known, overdue
            {u"A-04"_s, card(101)},    // tomorrow
            {u"Gone-01"_s, card(90)}}; // no longer in the bank
}

QStringList drain(Session &s, fsrs::Grade grade)
{
    QStringList asked;
    for (int guard = 0; !s.finished() && guard < 50; ++guard) {
        asked << s.current();
        s.graded(grade, guard);
    }
    return asked;
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void counts()
    {
        const Counts c = countsFor(Ids, someCards(), 100);
        QCOMPARE(c.fresh, 3);
        QCOMPARE(c.learning, 1);
        QCOMPARE(c.due, 1);
        const Counts tomorrow = countsFor(Ids, someCards(), 101);
        QCOMPARE(tomorrow.learning, 2);
    }

    void newAllowance_data()
    {
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("due first, most overdue first, then new in bank order")
            << 20 << QStringList{u"A-03"_s, u"A-02"_s, u"A-01"_s, u"A-05"_s, u"A-06"_s};
        QTest::newRow("the day's new allowance")
            << 1 << QStringList{u"A-03"_s, u"A-02"_s, u"A-01"_s};
        QTest::newRow("no new today") << 0 << QStringList{u"A-03"_s, u"A-02"_s};
    }
    void newAllowance()
    {
        QFETCH(int, allowed);
        QFETCH(QStringList, order);
        Session s(Ids, someCards(), 100, allowed);
        QCOMPARE(s.left(), order.size());
        QCOMPARE(drain(s, fsrs::Grade::Good), order);
        QCOMPARE(s.isNew(u"A-01"_s), allowed > 0);
        QVERIFY(!s.isNew(u"A-02"_s));
    }

    // "Again" brings the question back three questions later, or last when fewer are left.
    void againComesBack()
    {
        Session s(Ids, someCards(), 100, 20);
        s.graded(fsrs::Grade::Again, 1);
        QCOMPARE(s.left(), 5);
        QStringList next;
        for (int i = 0; i < 4; ++i) {
            next << s.current();
            s.graded(fsrs::Grade::Good, 2 + i);
        }
        QCOMPARE(next, (QStringList{u"A-02"_s, u"A-01"_s, u"A-05"_s, u"A-03"_s}));
        s.graded(fsrs::Grade::Again, 9); // A-06, alone at the end
        QCOMPARE(s.current(), u"A-06"_s);
        QCOMPARE(s.answered(), 6);
    }

    // Taking back grades one after another returns to each question in turn.
    void undo()
    {
        Session s(Ids, someCards(), 100, 20);
        QVERIFY(!s.canUndo());
        s.graded(fsrs::Grade::Again, 11);
        s.graded(fsrs::Grade::Good, 12);
        const Session::Undone last = s.undo();
        QCOMPARE(last.question, u"A-02"_s);
        QCOMPARE(last.loggedAt, 12);
        QCOMPARE(s.current(), u"A-02"_s);
        QCOMPARE(s.undo().question, u"A-03"_s);
        QCOMPARE(s.current(), u"A-03"_s);
        QCOMPARE(s.left(), 5);
        QCOMPARE(s.answered(), 0);
        QVERIFY(!s.canUndo());
    }

    // The catalog's nodes take their proper captions from the bank's categories, and a branch
    // holds each question of its leaves once, also where two leaves show one text.
    void topics()
    {
        const Bank bank = Bank::load(QStringLiteral(VARELOK_TESTS_DIR "/practice/data/bank"));
        QVERIFY(bank.problems().isEmpty());
        const Topics t = Topics::build(bank);
        const int verbs = t.leafFor(u"Glagoli.nuv"_s);
        QVERIFY(verbs >= 0);
        QCOMPARE(t.path(verbs), u"Gramatika › Morfologija › Glagoli"_s);
        QCOMPARE(t.node(verbs).questions.size(), 7);
        const int metaphor = t.leafFor(u"Metafora.nuv"_s);
        QCOMPARE(t.path(metaphor), u"Književnost › Stilske figure › Metafora"_s);
        const int grammar = t.node(t.node(verbs).parent).parent;
        QCOMPARE(t.node(grammar).caption, u"Gramatika"_s);
        QCOMPARE(t.node(grammar).questions.size(), 7 + 4);
        QCOMPARE(t.node(grammar).questions.front(), u"Glaspro-01"_s);
        QVERIFY(t.node(t.leafFor(u"Reci.nuv"_s)).questions.isEmpty());
        QCOMPARE(t.node(t.leafFor(u"Reci.nuv"_s)).caption, u"Reči"_s);
        QCOMPARE(t.roots().size(), 4);
    }

    // A text two leaves show, named by one category: both leaves get its questions and its
    // caption, the branch above them holds the questions once.
    void sharedText()
    {
        std::vector<BankFile> files;
        files.push_back(
            {u"Ljubavne"_s,
             u"$course$/Varelok/Književnost/Narodna književnost/Poezija/Lirska/Ljubavne"_s,
             {}});
        for (int i = 1; i <= 3; ++i) {
            Question q;
            q.id = u"Ljubavne-0%1"_s.arg(i);
            files.back().questions << q;
        }
        const Topics t = Topics::build(Bank::fromFiles(std::move(files)));
        QList<int> leaves;
        for (int i = 0; i < int(t.nodes().size()); ++i)
            if (t.node(i).file == u"Ljubavne.nuv"_s)
                leaves << i;
        QCOMPARE(leaves.size(), 2);
        QCOMPARE(t.path(leaves[0]),
                 u"Književnost › Narodna književnost › Poezija › Lirska › Ljubavne"_s);
        QCOMPARE(t.node(leaves[1]).caption, u"Ljubavne"_s);
        QCOMPARE(t.node(leaves[1]).questions.size(), 3);
        const int literature =
            t.node(t.node(t.node(t.node(leaves[0]).parent).parent).parent).parent;
        QCOMPARE(t.node(literature).questions.size(), 3);
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
