// SPDX-License-Identifier: GPL-3.0-or-later
// Practice at full size: a bank of 20,000 questions and a log of 1,000,000 reviews. Opening the
// practice window to its first question, and one grade to the next question, each beside a
// baseline of the same reads and writes: the same files read whole, and the same SQLite
// statements through the sqlite3 C API on the same database, with the same journal settings.
#include "measure.h"
#include "table.h"

#include "common/catalog.h"
#include "practice/practicedata.h"
#include "practice/practicewindow.h"
#include "practice/progressstore.h"
#include "practice/studyday.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using bench::printNote;
using bench::Samples;

constexpr int Questions = 20000;
constexpr int Reviews = 1000000;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "varelok-bench: practice: %s\n", what);
    std::exit(1);
}

// The study texts' base names, each once, as the bank names its files.
QStringList textNames()
{
    QStringList names;
    for (const catalog::Entry &e : catalog::entries()) {
        const QString base = QString::fromLatin1(e.file).chopped(4);
        if (e.isLeaf() && !names.contains(base))
            names << base;
    }
    return names;
}

// One question of each kind in turn, as long as real ones.
QByteArray question(const QString &id, int n)
{
    const QByteArray head =
        "// izvor: jedna rečenica iz teksta koju pitanje navodi\n::" + id.toUtf8() + ":: ";
    switch (n % 6) {
    case 0:
        return head + "Koja glasovna promena je izvršena u reči „pisac – pišče“ u vokativu? {\n"
                      "=palatalizacija#Tako je\\: k ispred e prelazi u č.\n"
                      "~sibilarizacija#Sibilarizacija menja k, g, h u c, z, s.\n"
                      "~jotovanje#Jotovanje je stapanje suglasnika sa j.\n"
                      "~jednačenje po zvučnosti#Zvučnost se ovde ne menja.\n}\n";
    case 1:
        return head + "Metafora je poređenje bez poredbene reči. {T#Jeste, to je skraćeno "
                      "poređenje.}\n";
    case 2:
        return head + "Kako se zove promena glagola po licima, brojevima i vremenima? "
                      "{=konjugacija =konjugaciju}\n";
    case 3:
        return head + "Prezentska osnova se dobija od trećeg lica množine {=prezenta ~aorista "
                      "~infinitiva} kad se odbije nastavak.\n";
    case 4:
        return head + "Spoji figuru s primerom. {\n=poređenje -> junak kao soko\n=metafora -> "
                      "soko moj\n=personifikacija -> nebo plače\n}\n";
    default:
        return head + "Zašto se metafora naziva skraćenim poređenjem? {####Zato što je "
                      "poređenje iz kog je izostavljena poredbena reč.}\n";
    }
}

// The bank, spread over the study texts; returns every id in file order.
QStringList writeBank(const QString &folder)
{
    QDir().mkpath(folder);
    const QStringList names = textNames();
    QStringList ids;
    const int perFile = (Questions + int(names.size()) - 1) / int(names.size());
    int made = 0;
    for (const QString &name : names) {
        QByteArray file = "$CATEGORY: $course$/Varelok/Gradivo/" + name.toUtf8() + "\n\n";
        for (int k = 1; k <= perFile && made < Questions; ++k, ++made) {
            const QString id = QStringLiteral("%1-%2").arg(name).arg(k, 3, 10, QChar(u'0'));
            ids << id;
            file += question(id, made) + '\n';
        }
        QFile out(folder + u'/' + name + QStringLiteral(".gift"));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            fail("cannot write the bank");
    }
    return ids;
}

void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "varelok-bench: practice: %s: %s\n", sql, error);
        std::exit(1);
    }
}

// The log: fifty reviews of each question over the last year and more, a grade in six
// "Again"; then the state derived from it as the program derives it.
void writeLog(const QString &path, const QStringList &ids, const QDateTime &now)
{
    {
        practice::ProgressStore create(path, practice::ProgressStore::Access::ReadWrite);
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        fail("cannot open the log");
    exec(db, "BEGIN");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO review (question, at, grade, took_ms) VALUES (?, ?, ?, ?)",
                       -1, &insert, nullptr);
    auto *random = QRandomGenerator::global();
    const qint64 end = now.toMSecsSinceEpoch();
    constexpr qint64 Day = qint64(24) * 3600 * 1000;
    const int each = Reviews / int(ids.size());
    for (const QString &id : ids) {
        const QByteArray utf8 = id.toUtf8();
        // Back from a last review a day to two months ago, a few days to a fortnight apart.
        std::vector<qint64> moments;
        qint64 at = end - random->bounded(1, 60) * Day - random->bounded(3600) * 1000;
        for (int k = 0; k < each; ++k, at -= random->bounded(2, 15) * Day)
            moments.push_back(at);
        for (auto m = moments.rbegin(); m != moments.rend(); ++m) {
            sqlite3_bind_text(insert, 1, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert, 2, *m);
            sqlite3_bind_int(insert, 3, random->bounded(6) == 0 ? 1 : 3);
            sqlite3_bind_int(insert, 4, 4000);
            if (sqlite3_step(insert) != SQLITE_DONE)
                fail("cannot write the log");
            sqlite3_reset(insert);
        }
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
    practice::ProgressStore store(path, practice::ProgressStore::Access::ReadWrite);
    store.rebuild();
}

// What opening needs from the disk and the database, with nothing made of it: every bank file
// read whole, and the state of every question read, as the store reads it.
void baselineOpen(const QString &bankFolder, const QString &dbPath)
{
    const QDir dir(bankFolder);
    qint64 bytes = 0;
    for (const QString &name : dir.entryList({QStringLiteral("*.gift")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            fail("cannot read the bank");
        bytes += f.readAll().size();
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    exec(db, "PRAGMA journal_mode = WAL");
    exec(db, "PRAGMA synchronous = FULL");
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT question, stability, difficulty, last_day, due_day, reps, lapses "
                       "FROM card",
                       -1, &q, nullptr);
    struct Row
    {
        std::string id;
        double s, d;
        qint64 last, due;
        int reps, lapses;
    };
    std::vector<Row> rows;
    while (sqlite3_step(q) == SQLITE_ROW)
        rows.push_back({reinterpret_cast<const char *>(sqlite3_column_text(q, 0)),
                        sqlite3_column_double(q, 1), sqlite3_column_double(q, 2),
                        sqlite3_column_int64(q, 3), sqlite3_column_int64(q, 4),
                        sqlite3_column_int(q, 5), sqlite3_column_int(q, 6)});
    sqlite3_finalize(q);
    sqlite3_close(db);
    if (bytes == 0 || rows.size() != size_t(Questions))
        fail("the baseline read less than the program");
}

// One grade as the store writes it: the question's last entry, the review, the state.
class BaselineGrade
{
public:
    explicit BaselineGrade(const QString &path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        exec(m_db, "PRAGMA journal_mode = WAL");
        exec(m_db, "PRAGMA synchronous = FULL");
        sqlite3_prepare_v2(m_db, "SELECT max(at) FROM review WHERE question = ?", -1, &m_last,
                           nullptr);
        sqlite3_prepare_v2(m_db,
                           "INSERT INTO review (question, at, grade, took_ms, stability, "
                           "difficulty, due_day) VALUES (?, ?, 3, 4000, 10.0, 5.0, 0)",
                           -1, &m_review, nullptr);
        sqlite3_prepare_v2(
            m_db,
            "INSERT OR REPLACE INTO card (question, stability, difficulty, first_at, last_day, "
            "due_day, reps, lapses) VALUES (?1, 10.0, 5.0, coalesce((SELECT min(r.at) FROM review "
            "r WHERE r.question = ?1 AND r.grade > 0 AND NOT EXISTS (SELECT 1 FROM review u "
            "WHERE u.question = r.question AND u.grade = 0 AND u.undoes = r.at)), 0), 0, 0, 1, 0)",
            -1, &m_card, nullptr);
    }
    ~BaselineGrade()
    {
        for (sqlite3_stmt *s : {m_last, m_review, m_card})
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    void grade(const QByteArray &id, qint64 at)
    {
        exec(m_db, "BEGIN IMMEDIATE");
        sqlite3_bind_text(m_last, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_step(m_last);
        sqlite3_reset(m_last);
        sqlite3_bind_text(m_review, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        sqlite3_bind_int64(m_review, 2, at);
        if (sqlite3_step(m_review) != SQLITE_DONE)
            fail("the baseline could not write a review");
        sqlite3_reset(m_review);
        sqlite3_bind_text(m_card, 1, id.constData(), int(id.size()), SQLITE_STATIC);
        if (sqlite3_step(m_card) != SQLITE_DONE)
            fail("the baseline could not write the state");
        sqlite3_reset(m_card);
        exec(m_db, "COMMIT");
    }

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_last = nullptr;
    sqlite3_stmt *m_review = nullptr;
    sqlite3_stmt *m_card = nullptr;
};

// The scope row whose questions are due today, or else the first branch.
QTreeWidgetItem *dueScope(PracticeWindow &w)
{
    QTreeWidgetItem *due = w.scopeList->topLevelItem(1);
    return due && !due->isDisabled() ? due : w.scopeList->topLevelItem(2);
}

} // namespace

void practiceBench()
{
    QTemporaryDir work;
    if (!work.isValid())
        fail("no temporary folder");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    const QDateTime now(QDate::currentDate(), QTime(18, 0));
    const QStringList ids = writeBank(QStringLiteral("vezbe"));
    const QString db = work.filePath(QStringLiteral("Vezbe.sqlite"));
    writeLog(db, ids, now);
    const QString baseDb = work.filePath(QStringLiteral("baseline.sqlite"));
    if (!QFile::copy(db, baseDb))
        fail("cannot copy the log");

    // Opening: a first start of practice, bank and progress read, scopes counted, the sitting
    // of what is due begun and its first question drawn.
    Samples open, openBase, openCpu, openBaseCpu;
    int due = 0;
    for (int run = 0; run < 21; ++run) {
        long long cpu = bench::cpuNs();
        openBase.add(bench::elapsedMs([&] { baselineOpen(QStringLiteral("vezbe"), baseDb); }));
        openBaseCpu.add((bench::cpuNs() - cpu) / 1e6);
        std::unique_ptr<practice::PracticeData> data;
        std::unique_ptr<PracticeWindow> window;
        cpu = bench::cpuNs();
        open.add(bench::elapsedMs([&] {
            data = std::make_unique<practice::PracticeData>([&now] { return now; });
            window = std::make_unique<PracticeWindow>(*data);
            window->present();
            window->scopeList->setCurrentItem(dueScope(*window));
            window->startSelected();
            if (!window->question())
                fail("no question was asked");
            window->questionLabel->repaint();
            QCoreApplication::processEvents();
        }));
        openCpu.add((bench::cpuNs() - cpu) / 1e6);
        QTreeWidgetItem *dueRow = window->scopeList->topLevelItem(1);
        due = dueRow->text(2).toInt() + dueRow->text(3).toInt();
        // Closing is no part of opening.
        window.reset();
        data.reset();
    }
    char what[96];
    std::snprintf(what, sizeof what, "practice: open to first question (%d due)", due);
    bench::printRowUnder(what, "ms", open, openBase, 100);
    // Less disturbed by a busy machine than the time on the clock.
    bench::printRow("  processor time for it", "ms", openCpu, openBaseCpu, 0);

    // Grading: "Dobro" for the question shown, logged in one transaction, the next one drawn.
    practice::PracticeData data([&now] { return now; });
    PracticeWindow window(data);
    window.present();
    window.scopeList->setCurrentItem(dueScope(window));
    window.startSelected();
    BaselineGrade baseline(baseDb);
    Samples step, stepBase;
    qint64 at = now.toMSecsSinceEpoch();
    for (int run = 0; run < 201 && window.question(); ++run) {
        const QByteArray id = window.question()->id.toUtf8();
        stepBase.add(bench::elapsedMs([&] { baseline.grade(id, ++at); }));
        // The answer is shown the way a learner leaves it: the model answer, or "ne znam".
        window.showAnswerButton->click();
        window.answerField->setText(QStringLiteral("ne znam"));
        window.answerField->returnPressed();
        for (QPushButton *b : window.choiceButtons)
            if (b->isVisible() && b->isEnabled()) {
                b->click();
                break;
            }
        if (window.trueButton->isVisible() && window.trueButton->isEnabled())
            window.trueButton->click();
        if (window.checkPairsButton->isVisible() && window.checkPairsButton->isEnabled())
            window.checkPairsButton->click();
        step.add(bench::elapsedMs([&] {
            window.gradeAnswer(practice::fsrs::Grade::Good);
            window.questionLabel->repaint();
            QCoreApplication::processEvents();
        }));
    }
    bench::printRowUnder("practice: grade to next question", "ms", step, stepBase, 5);
    printNote("  each grade is one transaction with synchronous=FULL on both sides: it waits "
              "for the disk");
    QDir::setCurrent(previous);
}
