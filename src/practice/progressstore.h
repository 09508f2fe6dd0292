// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errors.h"
#include "practice/fsrs.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;
class QSqlDatabase;

// The learner's progress: "Vezbe.sqlite" in the working folder, beside the notes. The review
// log is the truth and is only ever added to; the state of each question is derived from it,
// kept beside it in the same transaction, and can be rebuilt from it at any time. One grade
// is one transaction in a write-ahead journal, so a program killed at any moment loses at
// most the grade it was writing.
namespace practice {

inline const QString ProgressFileName = QStringLiteral("Vezbe.sqlite");

struct Review
{
    QString question;
    qint64 at = 0;     // milliseconds since the epoch, UTC
    int grade = 0;     // 1 to 4 (fsrs::Grade); 0 takes back the review of this question at `undoes`
    qint64 tookMs = 0; // from the question shown to the answer
    qint64 undoes = 0;
};

// One run of the "Jul 1990" test.
struct TestResult
{
    qint64 at = 0; // when it ended, milliseconds since the epoch
    int score = 0;
    int seconds = 0;

    friend bool operator==(const TestResult &, const TestResult &) = default;
};

// Why the store cannot be used as asked. The message is for the learner.
class StoreFault : public AppError
{
public:
    enum class Kind
    {
        Corrupt,        // not a database of this program, or damaged
        Locked,         // another running copy has it open
        ReadOnlyFolder, // the folder or the file cannot be written
        Newer,          // written by a later version of the program
        Failed,         // anything else
    };
    StoreFault(Kind kind, const QString &message) : AppError(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

struct ImportSummary
{
    int reviews = 0; // new to this store
    int tests = 0;
};

class ProgressStore final
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly,
    };

    // The schema this build writes; older files are migrated when opened for writing.
    static constexpr int SchemaVersion = 2;

    // Opens, or for writing creates, the database. Throws StoreFault; a file that is there is
    // never overwritten or changed, except by migrating it.
    ProgressStore(const QString &path, Access access,
                  fsrs::Scheduler scheduler = fsrs::Scheduler());
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    bool readOnly() const { return m_readOnly; }

    // Every question ever graded, by id; a question never graded is not here.
    const QHash<QString, fsrs::Card> &cards() const { return m_cards; }
    fsrs::Card card(const QString &id) const { return m_cards.value(id); }

    struct Recorded
    {
        qint64 at = 0;   // when it is logged
        fsrs::Card card; // the question's state after it
    };
    // Logs the grade with the question's new state, in one transaction. It is logged at its
    // own moment, or a millisecond after the question's last entry where that is no earlier,
    // and the state is the scheduler's for that moment. Throws AppError.
    Recorded record(const QString &question, fsrs::Grade grade, qint64 at, qint64 tookMs);
    // Takes back the question's review at that moment (a row that says so joins the log) and
    // derives its state again. Returns the state. Throws AppError.
    fsrs::Card takeBack(const QString &question, qint64 reviewAt, qint64 now);
    // Derives every question's state from the log again.
    void rebuild();

    // Reviews that count (not taken back) made in [fromMs, toMs), each as its moment.
    QList<qint64> reviewTimes(qint64 fromMs, qint64 toMs) const;
    // How many questions were first graded on that study day.
    int introducedOn(qint64 day) const;

    void addTestResult(const TestResult &result);
    QList<TestResult> testResults() const;

    // New questions a day, 20 unless the learner chose otherwise.
    int newPerDay() const;
    void setNewPerDay(int count);

    // The log as a text file another copy of the program can import. Throws AppError.
    void exportTo(const QString &fileName) const;
    // The union of this log and the file's, then every state derived again; a review already
    // here (same question, same moment) is not added twice. Nothing changes when the file is
    // not a valid export. Throws AppError.
    ImportSummary importFrom(const QString &fileName);

    // For tests of migration: creates the schema of an older version in an empty file.
    static void createOlderSchema(const QString &path, int version);

private:
    QSqlDatabase db() const;
    void openReadWrite();
    void openReadOnly();
    void checkHeader() const;
    void migrate();
    void loadCards();
    fsrs::Card replay(const QString &question) const;
    qint64 freeMoment(const QString &question, qint64 at) const;
    void writeCard(const QString &question, const fsrs::Card &card);
    void requireWritable() const;

    QString m_path;
    QString m_connection;
    bool m_readOnly = false;
    fsrs::Scheduler m_scheduler;
    std::unique_ptr<QLockFile> m_lock;
    QHash<QString, fsrs::Card> m_cards;
};

} // namespace practice
