// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "practice/progressfigures.h"
#include "practice/progressstore.h"

#include <QDate>
#include <QLabel>
#include <QStyledItemDelegate>

// The pictures of the progress window, drawn with QPainter. Each chart is a label to the
// accessibility tools, whose description tells in words what it draws.
namespace practice::charts {

// The colours of known, learning, new and not yet seen.
QColor masteryColour(int part);

// Draws the column's Mastery (a QVariantList of four counts under MasteryRole) as one bar.
class MasteryDelegate final : public QStyledItemDelegate
{
public:
    static constexpr int MasteryRole = Qt::UserRole + 10;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// Reviews a day as bars, the last day at the right.
class DayChart final : public QLabel
{
public:
    explicit DayChart(QWidget *parent = nullptr);
    void setDays(const QList<int> &counts, const QDate &first, transliteration::Script script);
    const QList<int> &counts() const { return m_counts; }

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;

private:
    QList<int> m_counts;
    QDate m_first;
    transliteration::Script m_script = transliteration::Script::Latin;
};

// The test's scores in the order the runs were made, as a line over 0 to the best score.
class ScoreChart final : public QLabel
{
public:
    explicit ScoreChart(QWidget *parent = nullptr);
    void setResults(const QList<TestResult> &results, int best, transliteration::Script script);
    const QList<TestResult> &results() const { return m_results; }

protected:
    void paintEvent(QPaintEvent *event) override;
    QSize sizeHint() const override;

private:
    QList<TestResult> m_results;
    int m_best = 9;
    transliteration::Script m_script = transliteration::Script::Latin;
};

} // namespace practice::charts
