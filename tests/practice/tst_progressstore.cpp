// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/questions.h"
#include "permissions.h"
#include "practice/progressopening.h"
#include "practice/progressstore.h"
#include "practice/studyday.h"
#include "workdir.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <optional>

using namespace Qt::StringLiterals;
using namespace practice;
using fsrs::Grade;

namespace {

const QString Db = ProgressFileName;

qint64 moment(int day, int hour = 10, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, minute)).toMSecsSinceEpoch();
}

qint64 grade(ProgressStore &store, const QString &id, Grade g, qint64 at)
{
    return store.record(id, g, at, 4000).at;
}

bool sameCards(const QHash<QString, fsrs::Card> &a, const QHash<QString, fsrs::Card> &b)
{
    if (a.keys().size() != b.keys().size())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const fsrs::Card other = b.value(it.key());
        if (!other.seen || other.memory.stability != it->memory.stability ||
            other.memory.difficulty != it->memory.difficulty || other.dueDay != it->dueDay ||
            other.lastDay != it->lastDay || other.reps != it->reps || other.lapses != it->lapses)
            return false;
    }
    return true;
}

// A connection of the test's own, beside the store, to look at the file as SQLite sees it.
class RawDb
{
public:
    explicit RawDb(const QString &path)
        : m_name(u"raw-"_s + QString::number(QRandomGenerator::global()->generate64()))
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_name);
        d.setDatabaseName(path);
        d.open();
    }
    ~RawDb()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant value(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }
    bool exec(const QString &sql) { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }

private:
    QString m_name;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The practice host (practice_host.cpp), a real process holding the store.
class Host
{
public:
    Host(const QString &mode, const QString &db)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PRACTICE_HOST), {mode, db});
    }
    ~Host()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    // Reads lines until one starts so; false on the deadline or the end of the process.
    bool waitFor(const QByteArray &start, int ms = 30000)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("graded "))
                    graded = line.mid(7).toLong();
                if (line.startsWith(start))
                    return true;
                if (line.startsWith("error"))
                    qWarning("host: %s", line.constData());
            }
            if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                return false;
        }
        return false;
    }
    void killHard()
    {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished();
        // What it wrote before it died still counts.
        while (m_process.canReadLine()) {
            const QByteArray line = m_process.readLine().trimmed();
            if (line.startsWith("graded "))
                graded = line.mid(7).toLong();
        }
    }
    void end()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished();
    }

    long graded = 0;

private:
    QProcess m_process;
};

class Responder
{
public:
    explicit Responder(questions::Answer answer)
    {
        questions::setResponder([this, answer](const QString &text) {
            asked << text;
            return answer;
        });
    }
    ~Responder() { questions::setResponder({}); }
    QStringList asked;
};

} // namespace

class TestProgressStore : public QObject
{
    Q_OBJECT

    std::optional<WorkDir> m_dir;

private slots:
    void init() { m_dir.emplace(); }
    void cleanup() { m_dir.reset(); }

    // Grades survive closing; the state kept beside the log is the state the log gives.
    void recordAndReopen()
    {
        QHash<QString, fsrs::Card> before;
        {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            QVERIFY(!store.readOnly());
            QVERIFY(store.cards().isEmpty());
            grade(store, u"Glagoli-01"_s, Grade::Good, moment(0));
            grade(store, u"Glagoli-02"_s, Grade::Again, moment(0, 10, 1));
            grade(store, u"Glagoli-02"_s, Grade::Hard, moment(0, 10, 5));
            grade(store, u"Glagoli-01"_s, Grade::Easy, moment(3));
            // After midnight the evening's day goes on.
            grade(store, u"Metafora-01"_s, Grade::Good, moment(4, 2, 30));
            QVERIFY(QFile::exists(Db + u"-wal"_s));
            before = store.cards();
        }
        QCOMPARE(before.size(), 3);
        QCOMPARE(before[u"Glagoli-01"_s].reps, 2);
        QCOMPARE(before[u"Metafora-01"_s].lastDay, QDate(2026, 3, 4).toJulianDay());
        ProgressStore again(Db, ProgressStore::Access::ReadWrite);
        QVERIFY(sameCards(again.cards(), before));
        again.rebuild();
        QVERIFY(sameCards(again.cards(), before));
        QCOMPARE(again.reviewTimes(moment(0, 0), moment(1, 0)).size(), 3);
        QCOMPARE(again.introducedOn(QDate(2026, 3, 1).toJulianDay()), 2);
        QCOMPARE(again.introducedOn(QDate(2026, 3, 4).toJulianDay()), 1);

        RawDb raw(Db);
        QCOMPARE(raw.value(u"PRAGMA user_version"_s).toInt(), ProgressStore::SchemaVersion);
        QCOMPARE(raw.value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        QCOMPARE(raw.value(u"SELECT count(*) FROM review"_s).toInt(), 5);
    }

    // A grade taken back stays in the log, marked so; the state is as if it had not been given.
    void takeBack()
    {
        ProgressStore store(Db, ProgressStore::Access::ReadWrite);
        grade(store, u"A-01"_s, Grade::Good, moment(0));
        const fsrs::Card afterFirst = store.card(u"A-01"_s);
        const qint64 second = grade(store, u"A-01"_s, Grade::Again, moment(4));
        const qint64 only = grade(store, u"A-02"_s, Grade::Easy, moment(4, 11));

        const fsrs::Card back = store.takeBack(u"A-01"_s, second, moment(4, 11, 1));
        QCOMPARE(back.reps, afterFirst.reps);
        QCOMPARE(back.dueDay, afterFirst.dueDay);
        QCOMPARE(store.card(u"A-01"_s).memory.stability, afterFirst.memory.stability);
        QVERIFY(!store.takeBack(u"A-02"_s, only, moment(4, 11, 2)).seen);
        QVERIFY(!store.cards().contains(u"A-02"_s));
        QCOMPARE(store.reviewTimes(moment(0, 0), moment(9)), QList<qint64>{moment(0)});
        QCOMPARE(store.introducedOn(QDate(2026, 3, 5).toJulianDay()), 0);

        const auto cards = store.cards();
        store.rebuild();
        QVERIFY(sameCards(store.cards(), cards));
        RawDb raw(Db);
        QCOMPARE(raw.value(u"SELECT count(*) FROM review"_s).toInt(), 5);
    }

    // Two entries of one question never share a moment: the later one moves a millisecond on.
    void momentsStayApart()
    {
        ProgressStore store(Db, ProgressStore::Access::ReadWrite);
        const qint64 first = grade(store, u"A-01"_s, Grade::Again, moment(0));
        const qint64 second = grade(store, u"A-01"_s, Grade::Good, moment(0));
        QCOMPARE(first, moment(0));
        QCOMPARE(second, moment(0) + 1);
        QCOMPARE(grade(store, u"A-02"_s, Grade::Good, moment(0)), moment(0));
    }

    void unopenable_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: made by the row's own steps below
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::newRow("not SQLite")
            << QByteArray("Beleške, ne baza.\n") << u"text"_s << int(StoreFault::Kind::Corrupt);
        QTest::newRow("damaged schema page")
            << QByteArray() << u"damaged"_s << int(StoreFault::Kind::Corrupt);
        QTest::newRow("another program's database")
            << QByteArray() << u"foreign"_s << int(StoreFault::Kind::Corrupt);
        QTest::newRow("written by a later version")
            << QByteArray() << u"newer"_s << int(StoreFault::Kind::Newer);
        QTest::newRow("SQLite header, then nothing")
            << QByteArray("SQLite format 3\0\x10\0\x02\x02", 20) << u"text"_s
            << int(StoreFault::Kind::Corrupt);
    }
    // A file that is not a sound progress file of this version is refused, and left exactly as
    // it was: no journal is switched on, no table added.
    void unopenable()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, kind);
        QFETCH(int, fault);
        if (kind == u"text") {
            m_dir->write(Db, contents);
        } else {
            if (kind == u"damaged") {
                {
                    ProgressStore store(Db, ProgressStore::Access::ReadWrite);
                    grade(store, u"A-01"_s, Grade::Good, moment(0));
                }
                RawDb(Db).exec(u"PRAGMA journal_mode = DELETE"_s);
            } else {
                RawDb raw(Db);
                raw.exec(u"CREATE TABLE recipes (name TEXT)"_s);
                if (kind == u"newer")
                    raw.exec(u"PRAGMA user_version = %1"_s.arg(ProgressStore::SchemaVersion + 1));
            }
            QByteArray bytes = m_dir->read(Db);
            QVERIFY(bytes.size() > 200);
            if (kind == u"damaged")
                bytes.replace(100, 100, QByteArray(100, '\xA5'));
            m_dir->write(Db, bytes);
        }
        const QByteArray before = m_dir->read(Db);
        try {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            QFAIL("opened");
        } catch (const StoreFault &f) {
            QCOMPARE(int(f.kind()), fault);
        }
        QCOMPARE(m_dir->read(Db), before);
        QVERIFY(!QFile::exists(Db + u"-wal"_s));
    }

    // In a folder nobody may write to, the progress opens to be read and nothing is written.
    void readOnlyFolder()
    {
        QVERIFY(QDir().mkdir(u"ro"_s));
        const QString path = u"ro/"_s + Db;
        {
            ProgressStore store(path, ProgressStore::Access::ReadWrite);
            grade(store, u"A-01"_s, Grade::Good, moment(0));
        }
        const QByteArray before = readAll(path);
        QFile::setPermissions(u"ro"_s, QFile::ReadOwner | QFile::ExeOwner);
        {
            const PermissionsHold hold;
            try {
                ProgressStore store(path, ProgressStore::Access::ReadWrite);
                QFAIL("opened for writing");
            } catch (const StoreFault &f) {
                QCOMPARE(f.kind(), StoreFault::Kind::ReadOnlyFolder);
            }
            ProgressStore shown(path, ProgressStore::Access::ReadOnly);
            QVERIFY(shown.readOnly());
            QCOMPARE(shown.cards().size(), 1);
            QVERIFY_THROWS_EXCEPTION(AppError, grade(shown, u"A-01"_s, Grade::Easy, moment(3)));
        }
        QFile::setPermissions(u"ro"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readAll(path), before);
    }

    void readOnlyFile()
    {
        {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            grade(store, u"A-01"_s, Grade::Good, moment(0));
        }
        QFile::setPermissions(Db, QFile::ReadOwner);
        const PermissionsHold hold;
        try {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            QFAIL("opened for writing");
        } catch (const StoreFault &f) {
            QCOMPARE(f.kind(), StoreFault::Kind::ReadOnlyFolder);
        }
    }

    // While another running copy keeps the progress, this one may only read it; once that
    // copy ends, writing works again.
    void lockedByAnotherCopy()
    {
        {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            grade(store, u"A-01"_s, Grade::Good, moment(0));
        }
        Host other(u"hold"_s, Db);
        QVERIFY(other.waitFor("open"));
        try {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            QFAIL("opened for writing beside another copy");
        } catch (const StoreFault &f) {
            QCOMPARE(f.kind(), StoreFault::Kind::Locked);
        }
        {
            ProgressStore shown(Db, ProgressStore::Access::ReadOnly);
            QCOMPARE(shown.cards().size(), 1);
        }
        other.end();
        ProgressStore store(Db, ProgressStore::Access::ReadWrite);
        grade(store, u"A-02"_s, Grade::Good, moment(1));
    }

    // A copy killed at any moment of grading leaves a file that opens, holds every grade it
    // had reported committed and at most the one it was writing, and whose kept state is the
    // state its log gives.
    void killedWhileGrading()
    {
        auto *random = QRandomGenerator::global();
        long before = 0;
        for (int round = 0; round < 8; ++round) {
            Host host(u"grade"_s, Db);
            const long wait = long(random->bounded(1, 60));
            QVERIFY(host.waitFor("graded " + QByteArray::number(wait)));
            QThread::usleep(random->bounded(3000));
            host.killHard();
            QVERIFY(host.graded >= wait);

            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            RawDb raw(Db);
            QCOMPARE(raw.value(u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
            const long logged = raw.value(u"SELECT count(*) FROM review"_s).toLongLong() - before;
            QVERIFY2(logged == host.graded || logged == host.graded + 1,
                     qPrintable(u"round %1: %2 reported, %3 in the log"_s.arg(round)
                                    .arg(host.graded)
                                    .arg(logged)));
            const auto kept = store.cards();
            store.rebuild();
            QVERIFY(sameCards(store.cards(), kept));
            before += logged;
        }
    }

    // A file of the first version keeps its log and gets its state derived.
    void migratesFromVersionOne()
    {
        ProgressStore::createOlderSchema(Db, 1);
        {
            RawDb raw(Db);
            QCOMPARE(raw.value(u"PRAGMA user_version"_s).toInt(), 1);
            for (const auto &[id, at, g] :
                 {std::tuple{"A-01", moment(0), 3}, {"A-01", moment(3), 4}, {"A-02", moment(1), 1}})
                QVERIFY(raw.exec(u"INSERT INTO review (question, at, grade) VALUES ('%1', %2, %3)"_s
                                     .arg(QLatin1StringView(id))
                                     .arg(at)
                                     .arg(g)));
            QVERIFY(raw.exec(u"INSERT INTO test_result VALUES (%1, 7, 1500)"_s.arg(moment(2))));
        }
        ProgressStore store(Db, ProgressStore::Access::ReadWrite);
        const fsrs::Scheduler s;
        fsrs::Card a = s.review({}, studyDayOfMs(moment(0)), Grade::Good);
        a = s.review(a, studyDayOfMs(moment(3)), Grade::Easy);
        QCOMPARE(store.card(u"A-01"_s).dueDay, a.dueDay);
        QCOMPARE(store.card(u"A-01"_s).memory.stability, a.memory.stability);
        QCOMPARE(store.card(u"A-02"_s).reps, 1);
        QCOMPARE(store.testResults(), (QList<TestResult>{{moment(2), 7, 1500}}));
        grade(store, u"A-02"_s, Grade::Good, moment(4));
        RawDb raw(Db);
        QCOMPARE(raw.value(u"PRAGMA user_version"_s).toInt(), ProgressStore::SchemaVersion);
        QCOMPARE(raw.value(u"SELECT took_ms FROM review WHERE at = %1"_s.arg(moment(4))).toInt(),
                 4000);
        QCOMPARE(raw.value(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
    }

    // Importing a file twice changes what once did; importing one's own export, nothing.
    void importTwiceIsOnce()
    {
        QHash<QString, fsrs::Card> home;
        {
            ProgressStore store(u"home.sqlite"_s, ProgressStore::Access::ReadWrite);
            grade(store, u"A-01"_s, Grade::Good, moment(0));
            const qint64 taken = grade(store, u"A-01"_s, Grade::Again, moment(3));
            store.takeBack(u"A-01"_s, taken, moment(3, 10, 1));
            grade(store, u"A-02"_s, Grade::Hard, moment(3));
            store.addTestResult({moment(2), 8, 1200});
            store.exportTo(u"napredak.txt"_s);
            QCOMPARE(store.importFrom(u"napredak.txt"_s).reviews, 0);
            home = store.cards();
        }
        ProgressStore school(Db, ProgressStore::Access::ReadWrite);
        const ImportSummary first = school.importFrom(u"napredak.txt"_s);
        QCOMPARE(first.reviews, 4);
        QCOMPARE(first.tests, 1);
        QVERIFY(sameCards(school.cards(), home));
        const ImportSummary second = school.importFrom(u"napredak.txt"_s);
        QCOMPARE(second.reviews, 0);
        QCOMPARE(second.tests, 0);
        QVERIFY(sameCards(school.cards(), home));
        QCOMPARE(school.testResults().size(), 1);
    }

    // Two machines that each went on from the same start end with the union of their logs,
    // and the same state, whichever imports the other.
    void twoMachines()
    {
        ProgressStore home(u"home.sqlite"_s, ProgressStore::Access::ReadWrite);
        grade(home, u"A-01"_s, Grade::Good, moment(0));
        home.exportTo(u"start.txt"_s);
        ProgressStore school(u"school.sqlite"_s, ProgressStore::Access::ReadWrite);
        school.importFrom(u"start.txt"_s);

        grade(home, u"A-01"_s, Grade::Hard, moment(3, 18));
        grade(home, u"A-02"_s, Grade::Good, moment(3, 19));
        grade(school, u"A-01"_s, Grade::Again, moment(3, 9));
        grade(school, u"A-03"_s, Grade::Easy, moment(3, 9, 5));
        home.exportTo(u"home.txt"_s);
        school.exportTo(u"school.txt"_s);
        QCOMPARE(home.importFrom(u"school.txt"_s).reviews, 2);
        QCOMPARE(school.importFrom(u"home.txt"_s).reviews, 2);
        QVERIFY(sameCards(home.cards(), school.cards()));
        QCOMPARE(home.cards().size(), 3);

        // A-01 as the merged log has it, in time order: Good, then Again at school in the
        // morning, then Hard at home in the evening.
        const fsrs::Scheduler s;
        fsrs::Card a = s.review({}, studyDayOfMs(moment(0)), Grade::Good);
        a = s.review(a, studyDayOfMs(moment(3, 9)), Grade::Again);
        a = s.review(a, studyDayOfMs(moment(3, 18)), Grade::Hard);
        QCOMPARE(home.card(u"A-01"_s).memory.stability, a.memory.stability);
        QCOMPARE(home.card(u"A-01"_s).reps, 3);
    }

    void importRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no header") << QByteArray("R\tA-01\t1\t3\t0\t\n");
        QTest::newRow("grade out of range")
            << QByteArray("Varelok napredak 1\nR\tA-02\t5\t9\t0\t\n");
        QTest::newRow("field missing") << QByteArray("Varelok napredak 1\nR\tA-02\t5\t3\n");
        QTest::newRow("not a number") << QByteArray("Varelok napredak 1\nT\tjuče\t7\t100\n");
        QTest::newRow("unknown line") << QByteArray("Varelok napredak 1\nX\t1\n");
    }
    // A file that is not an export, or is damaged anywhere, adds nothing.
    void importRefused()
    {
        QFETCH(QByteArray, file);
        ProgressStore store(Db, ProgressStore::Access::ReadWrite);
        grade(store, u"A-01"_s, Grade::Good, moment(0));
        m_dir->write(u"napredak.txt"_s, file);
        QVERIFY_THROWS_EXCEPTION(AppError, store.importFrom(u"napredak.txt"_s));
        RawDb raw(Db);
        QCOMPARE(raw.value(u"SELECT count(*) FROM review"_s).toInt(), 1);
        QCOMPARE(store.cards().size(), 1);
    }

    void newPerDay()
    {
        {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            QCOMPARE(store.newPerDay(), 20);
            store.setNewPerDay(5);
        }
        QCOMPARE(ProgressStore(Db, ProgressStore::Access::ReadWrite).newPerDay(), 5);
    }

    // A damaged file: the learner agrees, it is kept aside whole and a new one begins.
    void damagedKeptAside()
    {
        m_dir->write(Db, "nije baza");
        m_dir->write(Db + u".pokvaren-2026-03-05"_s, "od ranije");
        const Responder yes(questions::Answer::Yes);
        const OpenedProgress opened = openProgress(nullptr, Db, QDate(2026, 3, 5));
        QVERIFY(opened.store && !opened.store->readOnly());
        QCOMPARE(yes.asked.size(), 1);
        QVERIFY2(yes.asked.front().contains(u"„Vezbe.sqlite.pokvaren-2026-03-05-2“"_s),
                 qPrintable(yes.asked.front()));
        QCOMPARE(m_dir->read(Db + u".pokvaren-2026-03-05-2"_s), QByteArray("nije baza"));
        QCOMPARE(m_dir->read(Db + u".pokvaren-2026-03-05"_s), QByteArray("od ranije"));
        QVERIFY(opened.notice.contains(u"Vezbe.sqlite.pokvaren-2026-03-05-2"_s));
        grade(*opened.store, u"A-01"_s, Grade::Good, moment(0));
    }

    // The learner says no: nothing is touched and practice goes on without keeping progress.
    void damagedLeftAlone()
    {
        m_dir->write(Db, "nije baza");
        const Responder no(questions::Answer::No);
        const OpenedProgress opened = openProgress(nullptr, Db, QDate(2026, 3, 5));
        QVERIFY(!opened.store);
        QCOMPARE(m_dir->read(Db), QByteArray("nije baza"));
        QVERIFY(opened.notice.contains(u"ne beleži"_s));
    }

    void lockedOpensToRead()
    {
        {
            ProgressStore store(Db, ProgressStore::Access::ReadWrite);
            grade(store, u"A-01"_s, Grade::Good, moment(0));
        }
        Host other(u"hold"_s, Db);
        QVERIFY(other.waitFor("open"));
        const Responder never(questions::Answer::No);
        const OpenedProgress opened = openProgress(nullptr, Db, QDate(2026, 3, 5));
        QVERIFY(opened.store && opened.store->readOnly());
        QCOMPARE(opened.store->cards().size(), 1);
        QVERIFY(never.asked.isEmpty());
        QCOMPARE(opened.notice, u"Napredak „Vezbe.sqlite“ već beleži drugi otvoren primerak "
                                u"programa. Napredak se samo prikazuje; ocene iz ovog vežbanja "
                                u"se ne čuvaju."_s);
    }
};

QTEST_GUILESS_MAIN(TestProgressStore)
#include "tst_progressstore.moc"
