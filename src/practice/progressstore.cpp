// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progressstore.h"

#include "practice/studyday.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace practice {
namespace {

constexpr QByteArrayView ExportHeader = "Varelok napredak 1";
constexpr int DefaultNewPerDay = 20;
// SQLite's primary result codes, as Qt's driver passes them on.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteNotADatabase = 26;

QString fileLabel()
{
    return u"„%1“"_s.arg(ProgressFileName);
}

StoreFault corrupt()
{
    return StoreFault(
        StoreFault::Kind::Corrupt,
        u"Datoteka s napretkom %1 je oštećena ili nije datoteka ovog programa"_s.arg(fileLabel()));
}

StoreFault locked()
{
    return StoreFault(StoreFault::Kind::Locked,
                      u"Napredak %1 već beleži drugi otvoren primerak programa"_s.arg(fileLabel()));
}

StoreFault readOnlyFolder()
{
    return StoreFault(StoreFault::Kind::ReadOnlyFolder,
                      u"U fasciklu programa ne može da se piše, pa se napredak ne beleži"_s);
}

// SQLite's result code without the detail the extended codes add.
int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xFF;
}

// The fault an SQLite error stands for; `doing` says what failed, for any other error.
StoreFault faultOf(const QSqlError &error, const QString &doing)
{
    switch (primaryCode(error)) {
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return corrupt();
    case SqliteBusy:
    case SqliteLocked:
        return locked();
    case SqliteReadOnly:
        return readOnlyFolder();
    default:
        return StoreFault(StoreFault::Kind::Failed,
                          u"%1: %2"_s.arg(doing, error.databaseText().isEmpty()
                                                     ? error.text()
                                                     : error.databaseText()));
    }
}

void run(QSqlQuery &query, const QString &doing)
{
    if (!query.exec())
        throw faultOf(query.lastError(), doing);
}

void run(QSqlDatabase db, const QString &sql, const QString &doing)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw faultOf(query.lastError(), doing);
}

QSqlQuery prepared(QSqlDatabase db, const QString &sql, const QString &doing)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw faultOf(query.lastError(), doing);
    return query;
}

// Rolls back unless committed: every write is all or nothing.
class Transaction
{
public:
    Transaction(QSqlDatabase db, const QString &doing) : m_db(db), m_doing(doing)
    {
        run(m_db, u"BEGIN IMMEDIATE"_s, m_doing);
    }
    ~Transaction()
    {
        if (!m_done)
            QSqlQuery(m_db).exec(u"ROLLBACK"_s);
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit()
    {
        run(m_db, u"COMMIT"_s, m_doing);
        m_done = true;
    }

private:
    QSqlDatabase m_db;
    QString m_doing;
    bool m_done = false;
};

// Each step takes the schema one version up; a new file goes through them all.
void migrateTo(QSqlDatabase db, int version)
{
    const QString doing = u"Napredak ne može da se pripremi"_s;
    switch (version) {
    case 1:
        run(db,
            u"CREATE TABLE review (question TEXT NOT NULL, at INTEGER NOT NULL, "
            u"grade INTEGER NOT NULL, stability REAL, difficulty REAL, due_day INTEGER, "
            u"PRIMARY KEY (question, at))"_s,
            doing);
        run(db,
            u"CREATE TABLE test_result (at INTEGER PRIMARY KEY, score INTEGER NOT NULL, "
            u"seconds INTEGER NOT NULL)"_s,
            doing);
        break;
    case 2:
        // The time an answer took, the taking back of a grade, and each question's state kept
        // beside the log instead of worked out at every start.
        run(db, u"ALTER TABLE review ADD COLUMN took_ms INTEGER NOT NULL DEFAULT 0"_s, doing);
        run(db, u"ALTER TABLE review ADD COLUMN undoes INTEGER"_s, doing);
        run(db, u"CREATE INDEX review_at ON review (at)"_s, doing);
        run(db,
            u"CREATE TABLE card (question TEXT PRIMARY KEY, stability REAL NOT NULL, "
            u"difficulty REAL NOT NULL, first_at INTEGER NOT NULL, last_day INTEGER NOT NULL, "
            u"due_day INTEGER NOT NULL, reps INTEGER NOT NULL, lapses INTEGER NOT NULL)"_s,
            doing);
        run(db, u"CREATE TABLE setting (key TEXT PRIMARY KEY, value)"_s, doing);
        break;
    }
    run(db, u"PRAGMA user_version = %1"_s.arg(version), doing);
}

struct Replayed
{
    fsrs::Card card;
    qint64 firstAt = 0; // the first grade that counts
};

// A question's state from its grades in time order, those taken back left out.
class Replayer
{
public:
    explicit Replayer(const fsrs::Scheduler &scheduler) : m_scheduler(scheduler) {}
    void add(qint64 at, int grade)
    {
        if (grade < 1 || grade > 4)
            return;
        if (!m_result.card.seen)
            m_result.firstAt = at;
        m_result.card = m_scheduler.review(m_result.card, studyDayOfMs(at), fsrs::Grade(grade));
    }
    const Replayed &result() const { return m_result; }

private:
    const fsrs::Scheduler &m_scheduler;
    Replayed m_result;
};

} // namespace

ProgressStore::ProgressStore(const QString &path, Access access, fsrs::Scheduler scheduler)
    : m_path(path),
      m_connection(u"practice-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_scheduler(scheduler)
{
    try {
        if (access == Access::ReadWrite)
            openReadWrite();
        else
            openReadOnly();
    } catch (...) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

ProgressStore::~ProgressStore()
{
    {
        QSqlDatabase d = QSqlDatabase::database(m_connection, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase ProgressStore::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

// A file that is there and does not start as SQLite's do is no database: it is never opened,
// so nothing can write to it.
void ProgressStore::checkHeader() const
{
    QFile file(m_path);
    if (!file.exists() || file.size() == 0)
        return;
    if (!file.open(QIODevice::ReadOnly))
        throw StoreFault(StoreFault::Kind::ReadOnlyFolder,
                         u"Datoteka s napretkom %1 ne može da se pročita"_s.arg(fileLabel()));
    if (file.read(16) != QByteArrayView("SQLite format 3\0", 16))
        throw corrupt();
}

void ProgressStore::openReadWrite()
{
    checkHeader();
    QFile file(m_path);
    if (file.exists() && !file.open(QIODevice::ReadWrite))
        throw StoreFault(
            StoreFault::Kind::ReadOnlyFolder,
            u"U datoteku s napretkom %1 ne može da se piše, pa se napredak ne beleži"_s.arg(
                fileLabel()));
    file.close();

    // One copy of the program writes at a time; a lock left by a killed copy is taken over.
    // The lock by its full name: it is removed where it was made, whatever the working
    // directory is by then.
    m_lock = std::make_unique<QLockFile>(QFileInfo(m_path).absoluteFilePath() + u".lock"_s);
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const QLockFile::LockError error = m_lock->error();
        m_lock.reset();
        if (error == QLockFile::LockFailedError)
            throw locked();
        throw readOnlyFolder();
    }

    QSqlDatabase d = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    d.setDatabaseName(m_path);
    d.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT=2000"_s);
    if (!d.open())
        throw faultOf(d.lastError(), u"Napredak ne može da se otvori"_s);

    QSqlQuery version(d);
    if (!version.exec(u"PRAGMA user_version"_s) || !version.next())
        throw faultOf(version.lastError(), u"Napredak ne može da se otvori"_s);
    const int found = version.value(0).toInt();
    version.finish();
    // Everything is read before anything is written: a damaged file shows itself here and
    // stays as it was.
    QSqlQuery tables(d);
    if (!tables.exec(u"SELECT count(*) FROM sqlite_master"_s) || !tables.next())
        throw faultOf(tables.lastError(), u"Napredak ne može da se otvori"_s);
    const int tableCount = tables.value(0).toInt();
    tables.finish();
    if (found > SchemaVersion)
        throw StoreFault(
            StoreFault::Kind::Newer,
            u"%1 je zapisao noviji primerak programa, pa se ovde samo čita"_s.arg(fileLabel()));
    if (found == 0 && tableCount > 0)
        throw corrupt();
    if (found == SchemaVersion)
        loadCards();

    QSqlQuery journal(d);
    if (!journal.exec(u"PRAGMA journal_mode"_s) || !journal.next())
        throw faultOf(journal.lastError(), u"Napredak ne može da se otvori"_s);
    if (journal.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
        journal.finish();
        if (!journal.exec(u"PRAGMA journal_mode = WAL"_s) || !journal.next())
            throw faultOf(journal.lastError(), u"Napredak ne može da se otvori"_s);
        if (journal.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0)
            throw readOnlyFolder();
    }
    journal.finish();
    // Each commit reaches the disk before the next question is shown.
    run(d, u"PRAGMA synchronous = FULL"_s, u"Napredak ne može da se otvori"_s);
    if (found < SchemaVersion) {
        migrate();
        loadCards();
    }
}

void ProgressStore::openReadOnly()
{
    m_readOnly = true;
    checkHeader();
    if (!QFileInfo::exists(m_path))
        throw StoreFault(StoreFault::Kind::Failed, u"Napredak još nije zabeležen"_s);
    QSqlDatabase d = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    d.setDatabaseName(m_path);
    d.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"_s);
    QSqlQuery probe(d);
    bool ok = d.open() && probe.exec(u"PRAGMA user_version"_s) && probe.next();
    const int code = primaryCode(probe.lastError().isValid() ? probe.lastError() : d.lastError());
    if (!ok && (code == SqliteCantOpen || code == SqliteReadOnly)) {
        // A folder nobody may write to has no room for the journal's shared index: read the
        // file as it is.
        probe = QSqlQuery();
        d.close();
        const QString uri =
            QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            u"?immutable=1"_s;
        d.setDatabaseName(uri);
        d.setConnectOptions(u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s);
        probe = QSqlQuery(d);
        ok = d.open() && probe.exec(u"PRAGMA user_version"_s) && probe.next();
    }
    if (!ok)
        throw faultOf(probe.lastError().isValid() ? probe.lastError() : d.lastError(),
                      u"Napredak ne može da se otvori"_s);
    if (probe.value(0).toInt() < SchemaVersion)
        throw StoreFault(StoreFault::Kind::Failed,
                         u"Napredak je u starijem obliku i ovde ne može da se pročita"_s);
    probe.finish();
    loadCards();
}

void ProgressStore::migrate()
{
    QSqlDatabase d = db();
    Transaction transaction(d, u"Napredak ne može da se pripremi"_s);
    QSqlQuery version(d);
    if (!version.exec(u"PRAGMA user_version"_s) || !version.next())
        throw faultOf(version.lastError(), u"Napredak ne može da se pripremi"_s);
    const int from = version.value(0).toInt();
    version.finish();
    for (int v = from + 1; v <= SchemaVersion; ++v)
        migrateTo(d, v);
    if (from > 0) {
        // The state is new in version 2: derive it from the log that is there.
        QSqlQuery questions(d);
        questions.setForwardOnly(true);
        if (!questions.exec(u"SELECT DISTINCT question FROM review"_s))
            throw faultOf(questions.lastError(), u"Napredak ne može da se pripremi"_s);
        QStringList ids;
        while (questions.next())
            ids << questions.value(0).toString();
        for (const QString &id : std::as_const(ids))
            writeCard(id, replay(id));
    }
    transaction.commit();
}

void ProgressStore::loadCards()
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT question, stability, difficulty, last_day, due_day, reps, lapses "
                u"FROM card"_s))
        throw faultOf(q.lastError(), u"Napredak ne može da se pročita"_s);
    m_cards.clear();
    while (q.next()) {
        fsrs::Card c;
        c.seen = true;
        c.memory = {q.value(1).toDouble(), q.value(2).toDouble()};
        c.lastDay = q.value(3).toLongLong();
        c.dueDay = q.value(4).toLongLong();
        c.reps = q.value(5).toInt();
        c.lapses = q.value(6).toInt();
        m_cards.insert(q.value(0).toString(), c);
    }
}

void ProgressStore::requireWritable() const
{
    if (m_readOnly)
        throw AppError(u"Napredak se ovde samo čita, pa ništa nije sačuvano"_s);
}

fsrs::Card ProgressStore::replay(const QString &question) const
{
    QSqlQuery q =
        prepared(db(), u"SELECT at, grade, undoes FROM review WHERE question = ? ORDER BY at"_s,
                 u"Napredak ne može da se pročita"_s);
    q.setForwardOnly(true);
    q.addBindValue(question);
    run(q, u"Napredak ne može da se pročita"_s);
    QList<std::pair<qint64, int>> grades;
    QSet<qint64> takenBack;
    while (q.next()) {
        if (q.value(1).toInt() == 0)
            takenBack.insert(q.value(2).toLongLong());
        else
            grades.append({q.value(0).toLongLong(), q.value(1).toInt()});
    }
    Replayer replayer(m_scheduler);
    for (const auto &[at, grade] : grades)
        if (!takenBack.contains(at))
            replayer.add(at, grade);
    return replayer.result().card;
}

void ProgressStore::writeCard(const QString &question, const fsrs::Card &card)
{
    if (!card.seen) {
        QSqlQuery del =
            prepared(db(), u"DELETE FROM card WHERE question = ?"_s, u"Ocena nije sačuvana"_s);
        del.addBindValue(question);
        run(del, u"Ocena nije sačuvana"_s);
        return;
    }
    // The first grade that counts, for the new questions of a day.
    QSqlQuery q = prepared(
        db(),
        u"INSERT OR REPLACE INTO card (question, stability, difficulty, first_at, last_day, "
        u"due_day, reps, lapses) VALUES (:q, :s, :d, coalesce((SELECT min(r.at) FROM review r "
        u"WHERE r.question = :q AND r.grade > 0 AND NOT EXISTS (SELECT 1 FROM review u WHERE "
        u"u.question = r.question AND u.grade = 0 AND u.undoes = r.at)), 0), :last, :due, "
        u":reps, :lapses)"_s,
        u"Ocena nije sačuvana"_s);
    q.bindValue(u":q"_s, question);
    q.bindValue(u":s"_s, card.memory.stability);
    q.bindValue(u":d"_s, card.memory.difficulty);
    q.bindValue(u":last"_s, card.lastDay);
    q.bindValue(u":due"_s, card.dueDay);
    q.bindValue(u":reps"_s, card.reps);
    q.bindValue(u":lapses"_s, card.lapses);
    run(q, u"Ocena nije sačuvana"_s);
}

qint64 ProgressStore::freeMoment(const QString &question, qint64 at) const
{
    QSqlQuery q = prepared(db(), u"SELECT max(at) FROM review WHERE question = ?"_s,
                           u"Ocena nije sačuvana"_s);
    q.addBindValue(question);
    run(q, u"Ocena nije sačuvana"_s);
    if (q.next() && !q.value(0).isNull())
        return std::max(at, q.value(0).toLongLong() + 1);
    return at;
}

ProgressStore::Recorded ProgressStore::record(const QString &question, fsrs::Grade grade, qint64 at,
                                              qint64 tookMs)
{
    requireWritable();
    QSqlDatabase d = db();
    Transaction transaction(d, u"Ocena nije sačuvana"_s);
    Recorded out;
    out.at = freeMoment(question, at);
    out.card = m_scheduler.review(card(question), studyDayOfMs(out.at), grade);
    QSqlQuery q = prepared(d,
                           u"INSERT INTO review (question, at, grade, took_ms, stability, "
                           u"difficulty, due_day) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                           u"Ocena nije sačuvana"_s);
    q.addBindValue(question);
    q.addBindValue(out.at);
    q.addBindValue(int(grade));
    q.addBindValue(tookMs);
    q.addBindValue(out.card.memory.stability);
    q.addBindValue(out.card.memory.difficulty);
    q.addBindValue(out.card.dueDay);
    run(q, u"Ocena nije sačuvana"_s);
    writeCard(question, out.card);
    transaction.commit();
    m_cards.insert(question, out.card);
    return out;
}

fsrs::Card ProgressStore::takeBack(const QString &question, qint64 reviewAt, qint64 now)
{
    requireWritable();
    QSqlDatabase d = db();
    Transaction transaction(d, u"Ocena nije povučena"_s);
    QSqlQuery q = prepared(
        d, u"INSERT INTO review (question, at, grade, took_ms, undoes) VALUES (?, ?, 0, 0, ?)"_s,
        u"Ocena nije povučena"_s);
    q.addBindValue(question);
    q.addBindValue(freeMoment(question, now));
    q.addBindValue(reviewAt);
    run(q, u"Ocena nije povučena"_s);
    const fsrs::Card card = replay(question);
    writeCard(question, card);
    transaction.commit();
    if (card.seen)
        m_cards.insert(question, card);
    else
        m_cards.remove(question);
    return card;
}

void ProgressStore::rebuild()
{
    requireWritable();
    QSqlDatabase d = db();
    Transaction transaction(d, u"Napredak nije obnovljen"_s);
    QSet<std::pair<QString, qint64>> takenBack;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        if (!q.exec(u"SELECT question, undoes FROM review WHERE grade = 0"_s))
            throw faultOf(q.lastError(), u"Napredak nije obnovljen"_s);
        while (q.next())
            takenBack.insert({q.value(0).toString(), q.value(1).toLongLong()});
    }
    QHash<QString, Replayed> states;
    {
        QSqlQuery q(d);
        q.setForwardOnly(true);
        if (!q.exec(u"SELECT question, at, grade FROM review WHERE grade > 0 ORDER BY question, "
                    u"at"_s))
            throw faultOf(q.lastError(), u"Napredak nije obnovljen"_s);
        QString current;
        std::optional<Replayer> replayer;
        while (q.next()) {
            const QString id = q.value(0).toString();
            const qint64 at = q.value(1).toLongLong();
            if (id != current) {
                if (replayer)
                    states.insert(current, replayer->result());
                current = id;
                replayer.emplace(m_scheduler);
            }
            if (!takenBack.contains({id, at}))
                replayer->add(at, q.value(2).toInt());
        }
        if (replayer)
            states.insert(current, replayer->result());
    }
    run(d, u"DELETE FROM card"_s, u"Napredak nije obnovljen"_s);
    QSqlQuery insert =
        prepared(d,
                 u"INSERT INTO card (question, stability, difficulty, first_at, "
                 u"last_day, due_day, reps, lapses) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 u"Napredak nije obnovljen"_s);
    QHash<QString, fsrs::Card> cards;
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        const fsrs::Card &c = it->card;
        if (!c.seen)
            continue;
        insert.addBindValue(it.key());
        insert.addBindValue(c.memory.stability);
        insert.addBindValue(c.memory.difficulty);
        insert.addBindValue(it->firstAt);
        insert.addBindValue(c.lastDay);
        insert.addBindValue(c.dueDay);
        insert.addBindValue(c.reps);
        insert.addBindValue(c.lapses);
        run(insert, u"Napredak nije obnovljen"_s);
        cards.insert(it.key(), c);
    }
    transaction.commit();
    m_cards = std::move(cards);
}

QList<qint64> ProgressStore::reviewTimes(qint64 fromMs, qint64 toMs) const
{
    QSqlQuery q = prepared(
        db(),
        u"SELECT r.at FROM review r WHERE r.at >= ? AND r.at < ? AND r.grade > 0 AND NOT EXISTS "
        u"(SELECT 1 FROM review u WHERE u.question = r.question AND u.grade = 0 AND u.undoes = "
        u"r.at) ORDER BY r.at"_s,
        u"Napredak ne može da se pročita"_s);
    q.setForwardOnly(true);
    q.addBindValue(fromMs);
    q.addBindValue(toMs);
    run(q, u"Napredak ne može da se pročita"_s);
    QList<qint64> out;
    while (q.next())
        out << q.value(0).toLongLong();
    return out;
}

int ProgressStore::introducedOn(qint64 day) const
{
    const qint64 from = studyDayStart(day).toMSecsSinceEpoch();
    const qint64 to = studyDayStart(day + 1).toMSecsSinceEpoch();
    QSqlQuery q =
        prepared(db(), u"SELECT count(*) FROM card WHERE first_at >= ? AND first_at < ?"_s,
                 u"Napredak ne može da se pročita"_s);
    q.addBindValue(from);
    q.addBindValue(to);
    run(q, u"Napredak ne može da se pročita"_s);
    return q.next() ? q.value(0).toInt() : 0;
}

void ProgressStore::addTestResult(const TestResult &result)
{
    requireWritable();
    QSqlQuery q =
        prepared(db(), u"INSERT OR IGNORE INTO test_result (at, score, seconds) VALUES (?, ?, ?)"_s,
                 u"Rezultat testa nije sačuvan"_s);
    q.addBindValue(result.at);
    q.addBindValue(result.score);
    q.addBindValue(result.seconds);
    run(q, u"Rezultat testa nije sačuvan"_s);
}

QList<TestResult> ProgressStore::testResults() const
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT at, score, seconds FROM test_result ORDER BY at"_s))
        throw faultOf(q.lastError(), u"Napredak ne može da se pročita"_s);
    QList<TestResult> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()});
    return out;
}

int ProgressStore::newPerDay() const
{
    QSqlQuery q(db());
    if (q.exec(u"SELECT value FROM setting WHERE key = 'new_per_day'"_s) && q.next()) {
        bool ok = false;
        const int n = q.value(0).toInt(&ok);
        if (ok && n >= 0)
            return n;
    }
    return DefaultNewPerDay;
}

void ProgressStore::setNewPerDay(int count)
{
    requireWritable();
    QSqlQuery q =
        prepared(db(), u"INSERT OR REPLACE INTO setting (key, value) VALUES ('new_per_day', ?)"_s,
                 u"Podešavanje nije sačuvano"_s);
    q.addBindValue(count);
    run(q, u"Podešavanje nije sačuvano"_s);
}

void ProgressStore::exportTo(const QString &fileName) const
{
    const QString doing = u"Napredak nije izvezen"_s;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw AppError(u"%1: %2 ne može da se napravi"_s.arg(doing, fileName));
    QByteArray out = ExportHeader.toByteArray() + '\n';
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(u"SELECT question, at, grade, took_ms, undoes FROM review ORDER BY at, question"_s))
        throw faultOf(q.lastError(), doing);
    while (q.next()) {
        out +=
            "R\t" + q.value(0).toString().toUtf8() + '\t' +
            QByteArray::number(q.value(1).toLongLong()) + '\t' +
            QByteArray::number(q.value(2).toInt()) + '\t' +
            QByteArray::number(q.value(3).toLongLong()) + '\t' +
            (q.value(2).toInt() == 0 ? QByteArray::number(q.value(4).toLongLong()) : QByteArray()) +
            '\n';
        if (out.size() > (1 << 20)) {
            if (file.write(out) != out.size())
                throw AppError(u"%1: %2"_s.arg(doing, file.errorString()));
            out.clear();
        }
    }
    for (const TestResult &t : testResults())
        out += "T\t" + QByteArray::number(t.at) + '\t' + QByteArray::number(t.score) + '\t' +
               QByteArray::number(t.seconds) + '\n';
    if (file.write(out) != out.size() || !file.commit())
        throw AppError(u"%1: %2"_s.arg(doing, file.errorString()));
}

ImportSummary ProgressStore::importFrom(const QString &fileName)
{
    requireWritable();
    const QString doing = u"Napredak nije uvezen"_s;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(u"%1: %2 ne može da se pročita"_s.arg(doing, fileName));
    const QByteArray bytes = file.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    const auto notAnExport = [&](qsizetype line) {
        return AppError(
            u"%1: „%2“ nije izvezen napredak (red %3)"_s.arg(doing, QFileInfo(fileName).fileName())
                .arg(line + 1));
    };
    if (lines.isEmpty() || lines.front().trimmed() != ExportHeader)
        throw notAnExport(0);

    QList<Review> reviews;
    QList<TestResult> tests;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        bool ok[4] = {true, true, true, true};
        if (f.front() == "R" && f.size() == 6) {
            Review r;
            r.question = QString::fromUtf8(f[1]);
            r.at = f[2].toLongLong(&ok[0]);
            r.grade = f[3].toInt(&ok[1]);
            r.tookMs = f[4].toLongLong(&ok[2]);
            if (r.grade == 0)
                r.undoes = f[5].toLongLong(&ok[3]);
            if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || r.question.isEmpty() || r.grade < 0 ||
                r.grade > 4 || r.tookMs < 0)
                throw notAnExport(i);
            reviews.append(r);
        } else if (f.front() == "T" && f.size() == 4) {
            TestResult t{f[1].toLongLong(&ok[0]), f[2].toInt(&ok[1]), f[3].toInt(&ok[2])};
            if (!ok[0] || !ok[1] || !ok[2])
                throw notAnExport(i);
            tests.append(t);
        } else {
            throw notAnExport(i);
        }
    }

    QSqlDatabase d = db();
    Transaction transaction(d, doing);
    ImportSummary summary;
    QSet<QString> touched;
    QSqlQuery insert = prepared(d,
                                u"INSERT OR IGNORE INTO review (question, at, grade, took_ms, "
                                u"undoes) VALUES (?, ?, ?, ?, ?)"_s,
                                doing);
    for (const Review &r : std::as_const(reviews)) {
        insert.addBindValue(r.question);
        insert.addBindValue(r.at);
        insert.addBindValue(r.grade);
        insert.addBindValue(r.tookMs);
        insert.addBindValue(r.grade == 0 ? QVariant(r.undoes) : QVariant());
        run(insert, doing);
        if (insert.numRowsAffected() > 0) {
            ++summary.reviews;
            touched.insert(r.question);
        }
    }
    QSqlQuery insertTest = prepared(
        d, u"INSERT OR IGNORE INTO test_result (at, score, seconds) VALUES (?, ?, ?)"_s, doing);
    for (const TestResult &t : std::as_const(tests)) {
        insertTest.addBindValue(t.at);
        insertTest.addBindValue(t.score);
        insertTest.addBindValue(t.seconds);
        run(insertTest, doing);
        summary.tests += insertTest.numRowsAffected() > 0;
    }
    QHash<QString, fsrs::Card> changed;
    for (const QString &id : std::as_const(touched)) {
        const fsrs::Card card = replay(id);
        writeCard(id, card);
        changed.insert(id, card);
    }
    transaction.commit();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it->seen)
            m_cards.insert(it.key(), *it);
        else
            m_cards.remove(it.key());
    }
    return summary;
}

void ProgressStore::createOlderSchema(const QString &path, int version)
{
    const QString name = u"practice-older-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        d.setDatabaseName(path);
        if (!d.open())
            throw faultOf(d.lastError(), u"Napredak ne može da se otvori"_s);
        for (int v = 1; v <= version; ++v)
            migrateTo(d, v);
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace practice
