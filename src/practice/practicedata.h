// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/bank.h"
#include "practice/progressstore.h"
#include "practice/studyday.h"
#include "practice/topics.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

namespace practice {

// What the practice and progress windows share: the bank with its topics, the progress file,
// and the clock. Each is read or opened the first time a window needs it.
class PracticeData final
{
public:
    explicit PracticeData(Clock clock = systemClock(), QString bankFolder = BankFolder,
                          QString progressPath = ProgressFileName);
    ~PracticeData();
    PracticeData(const PracticeData &) = delete;
    PracticeData &operator=(const PracticeData &) = delete;

    QDateTime now() const { return m_clock(); }
    qint64 today() const { return studyDay(m_clock()); }
    const fsrs::Scheduler &scheduler() const { return m_scheduler; }

    // Read on first use. Files that do not read are reported once, together.
    const Bank &bank();
    const Topics &topics();

    // Opened on first use; a question about a damaged file has that parent. None when
    // progress cannot be kept at all.
    ProgressStore *store(QWidget *parent);
    // Why progress is only shown or not kept, once store() has been asked; else empty.
    const QString &notice() const { return m_notice; }
    // Whether grades are kept.
    bool keepsProgress(QWidget *parent);

    // Every question's state: the store's, and where it cannot be written, the grades of this
    // run on top of it.
    const QHash<QString, fsrs::Card> &cards(QWidget *parent);
    ProgressStore::Recorded grade(QWidget *parent, const QString &question, fsrs::Grade grade,
                                  qint64 tookMs);
    void takeBack(QWidget *parent, const QString &question, qint64 loggedAt);
    int newPerDay(QWidget *parent);
    void setNewPerDay(QWidget *parent, int count);
    int introducedToday(QWidget *parent);

    // A finished run of the test, kept where progress is.
    void recordTest(QWidget *parent, int score, int seconds);

private:
    Clock m_clock;
    QString m_bankFolder;
    QString m_progressPath;
    std::optional<Bank> m_bank;
    std::optional<Topics> m_topics;
    bool m_storeAsked = false;
    std::unique_ptr<ProgressStore> m_store;
    QString m_notice;
    fsrs::Scheduler m_scheduler;
    // Without a writable store: this run's state, and what each grade replaced.
    QHash<QString, fsrs::Card> m_local;
    QHash<QString, QList<fsrs::Card>> m_replaced;
    int m_localNewPerDay = 20;
    int m_localIntroduced = 0;
};

} // namespace practice
