// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/practicedata.h"

#include "common/errors.h"
#include "practice/progressopening.h"

using namespace Qt::StringLiterals;

namespace practice {

PracticeData::PracticeData(Clock clock, QString bankFolder, QString progressPath)
    : m_clock(std::move(clock)), m_bankFolder(std::move(bankFolder)),
      m_progressPath(std::move(progressPath))
{}

PracticeData::~PracticeData() = default;

const Bank &PracticeData::bank()
{
    if (!m_bank) {
        m_bank = Bank::load(m_bankFolder);
        if (!m_bank->problems().isEmpty())
            errors::report(u"Neka pitanja za vežbanje nisu učitana:\n"_s +
                           m_bank->problems().join(u'\n'));
    }
    return *m_bank;
}

const Topics &PracticeData::topics()
{
    if (!m_topics)
        m_topics = Topics::build(bank());
    return *m_topics;
}

ProgressStore *PracticeData::store(QWidget *parent)
{
    if (!m_storeAsked) {
        m_storeAsked = true;
        OpenedProgress opened = openProgress(parent, m_progressPath, m_clock().date(), m_scheduler);
        m_store = std::move(opened.store);
        m_notice = opened.notice;
        if (m_store) {
            m_local = m_store->cards();
            m_localNewPerDay = m_store->newPerDay();
            m_localIntroduced = m_store->introducedOn(today());
        }
    }
    return m_store.get();
}

bool PracticeData::keepsProgress(QWidget *parent)
{
    ProgressStore *s = store(parent);
    return s && !s->readOnly();
}

const QHash<QString, fsrs::Card> &PracticeData::cards(QWidget *parent)
{
    if (keepsProgress(parent))
        return m_store->cards();
    return m_local;
}

ProgressStore::Recorded PracticeData::grade(QWidget *parent, const QString &question,
                                            fsrs::Grade grade, qint64 tookMs)
{
    const qint64 at = m_clock().toMSecsSinceEpoch();
    if (keepsProgress(parent))
        return m_store->record(question, grade, at, tookMs);
    const fsrs::Card before = m_local.value(question);
    if (!before.seen)
        ++m_localIntroduced;
    m_replaced[question].append(before);
    const fsrs::Card after = m_scheduler.review(before, studyDayOfMs(at), grade);
    m_local.insert(question, after);
    return {at, after};
}

void PracticeData::takeBack(QWidget *parent, const QString &question, qint64 loggedAt)
{
    if (keepsProgress(parent)) {
        m_store->takeBack(question, loggedAt, m_clock().toMSecsSinceEpoch());
        return;
    }
    QList<fsrs::Card> &replaced = m_replaced[question];
    if (replaced.isEmpty())
        return;
    const fsrs::Card before = replaced.takeLast();
    if (before.seen) {
        m_local.insert(question, before);
    } else {
        m_local.remove(question);
        --m_localIntroduced;
    }
}

int PracticeData::newPerDay(QWidget *parent)
{
    return keepsProgress(parent) ? m_store->newPerDay() : m_localNewPerDay;
}

void PracticeData::setNewPerDay(QWidget *parent, int count)
{
    m_localNewPerDay = count;
    if (keepsProgress(parent))
        m_store->setNewPerDay(count);
}

int PracticeData::introducedToday(QWidget *parent)
{
    return keepsProgress(parent) ? m_store->introducedOn(today()) : m_localIntroduced;
}

void PracticeData::recordTest(QWidget *parent, int score, int seconds)
{
    if (keepsProgress(parent))
        m_store->addTestResult({m_clock().toMSecsSinceEpoch(), score, seconds});
}

} // namespace practice
