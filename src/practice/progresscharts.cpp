// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progresscharts.h"

#include "common/plural.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace practice::charts {
namespace {

QString shortDate(const QDate &d)
{
    return u"%1. %2."_s.arg(d.day()).arg(d.month());
}

// The largest value rounded up to a top that halves into whole numbers: 4, 10, 20, 50 ...
int niceTop(int value)
{
    for (int scale = 1;; scale *= 10)
        for (int top : {4 * scale, 10 * scale, 20 * scale, 50 * scale})
            if (value <= top)
                return top;
}

} // namespace

QColor masteryColour(int part)
{
    static const QColor colours[] = {QColor(0x2e, 0x7d, 0x32), QColor(0x9c, 0xcc, 0x65),
                                     QColor(0x42, 0x8b, 0xd6), QColor(0xd5, 0xd5, 0xd5)};
    return colours[std::clamp(part, 0, 3)];
}

void MasteryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QVariantList parts = index.data(MasteryRole).toList();
    int total = 0;
    for (const QVariant &v : parts)
        total += v.toInt();
    if (total == 0)
        return;
    const QRect bar = opt.rect.adjusted(4, 4, -4, -4);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    double x = bar.left();
    for (int i = 0; i < parts.size(); ++i) {
        const double w = bar.width() * parts[i].toInt() / double(total);
        painter->fillRect(QRectF(x, bar.top(), w, bar.height()), masteryColour(i));
        x += w;
    }
    painter->setPen(opt.palette.color(QPalette::Mid));
    painter->drawRect(bar.adjusted(0, 0, -1, -1));
    painter->restore();
}

QSize MasteryDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    s.setWidth(std::max(s.width(), 240));
    s.setHeight(std::max(s.height(), option.fontMetrics.height() + 8));
    return s;
}

DayChart::DayChart(QWidget *parent) : QLabel(parent)
{
    setObjectName(u"dayChart"_s);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(u"Ponavljanja po danu"_s);
    setMinimumHeight(150);
}

void DayChart::setDays(const QList<int> &counts, const QDate &first, transliteration::Script script)
{
    m_counts = counts;
    m_first = first;
    m_script = script;
    int total = 0;
    int best = 0;
    int bestDay = 0;
    for (int i = 0; i < counts.size(); ++i) {
        total += counts[i];
        if (counts[i] > best) {
            best = counts[i];
            bestDay = i;
        }
    }
    QString description =
        u"Ponavljanja po danu, poslednjih %1 dana: ukupno %2"_s.arg(counts.size()).arg(total);
    if (best > 0)
        description += u", najviše %1 (%2)"_s.arg(best).arg(shortDate(first.addDays(bestDay)));
    description += u"; danas %1."_s.arg(counts.value(counts.size() - 1));
    setAccessibleName(transliteration::inScript(u"Ponavljanja po danu"_s, script));
    setAccessibleDescription(transliteration::inScript(description, script));
    setToolTip(accessibleDescription());
    update();
}

QSize DayChart::sizeHint() const
{
    return {520, 170};
}

void DayChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const int top =
        niceTop(m_counts.isEmpty() ? 0 : *std::max_element(m_counts.cbegin(), m_counts.cend()));
    const QString topText = QString::number(top);
    const int left = fm.horizontalAdvance(topText) + 8;
    const QRect area = rect().adjusted(left, fm.height() / 2, -4, -(fm.height() + 6));
    const QColor text = palette().color(QPalette::WindowText);
    QColor grid = palette().color(QPalette::Mid);
    grid.setAlpha(110);

    for (int k = 0; k <= 2; ++k) {
        const int y = area.bottom() - area.height() * k / 2;
        p.setPen(QPen(grid, 1, k == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(text);
        p.drawText(QRect(0, y - fm.height() / 2, left - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(top * k / 2));
    }
    if (m_counts.isEmpty())
        return;
    const double slot = area.width() / double(m_counts.size());
    const QColor bar = palette().color(QPalette::Highlight);
    for (int i = 0; i < m_counts.size(); ++i) {
        const double h = top > 0 ? area.height() * m_counts[i] / double(top) : 0;
        const QRectF r(area.left() + i * slot + slot * 0.15, area.bottom() - h, slot * 0.7, h);
        p.fillRect(r, i == m_counts.size() - 1 ? bar.darker(130) : bar);
    }
    p.setPen(text);
    // A date under the first day of each week shown, and "danas" under the last.
    for (int i = 0; i < m_counts.size(); ++i) {
        const QDate d = m_first.addDays(i);
        const bool last = i == m_counts.size() - 1;
        if (!last && (d.dayOfWeek() != 1 || i > m_counts.size() - 4))
            continue;
        const QString label = last ? transliteration::inScript(u"danas"_s, m_script) : shortDate(d);
        const int w = fm.horizontalAdvance(label);
        const int cx = int(area.left() + (i + 0.5) * slot);
        const int x = std::clamp(cx - w / 2, area.left(), area.right() - w);
        p.drawText(QRect(x, area.bottom() + 4, w + 2, fm.height()), Qt::AlignLeft, label);
    }
}

ScoreChart::ScoreChart(QWidget *parent) : QLabel(parent)
{
    setObjectName(u"scoreChart"_s);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(u"Rezultati testa „Jul 1990“"_s);
    setMinimumHeight(130);
}

void ScoreChart::setResults(const QList<TestResult> &results, int best,
                            transliteration::Script script)
{
    m_results = results;
    m_best = std::max(best, 1);
    m_script = script;
    QString description;
    if (results.isEmpty()) {
        description = u"Test „Jul 1990“ još nije urađen."_s;
    } else {
        const TestResult &last = results.back();
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(last.at);
        int top = 0;
        for (const TestResult &r : results)
            top = std::max(top, r.score);
        description = u"Test „Jul 1990“: %1; poslednji put %2 (%3 od %4, za %5 min %6 s), "
                      u"najbolje %7."_s.arg(plural::counted(results.size(), "put", "puta", "puta"))
                          .arg(when.date().toString(u"d. M. yyyy."_s))
                          .arg(last.score)
                          .arg(m_best)
                          .arg(last.seconds / 60)
                          .arg(last.seconds % 60)
                          .arg(top);
    }
    setAccessibleName(transliteration::inScript(u"Rezultati testa „Jul 1990“"_s, script));
    setAccessibleDescription(transliteration::inScript(description, script));
    setToolTip(accessibleDescription());
    update();
}

QSize ScoreChart::sizeHint() const
{
    return {520, 150};
}

void ScoreChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);
    if (m_results.isEmpty()) {
        p.setPen(text);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, accessibleDescription());
        return;
    }
    const int left = fm.horizontalAdvance(QString::number(m_best)) + 8;
    const QRect area = rect().adjusted(left, fm.height() / 2, -8, -(fm.height() + 6));
    QColor grid = palette().color(QPalette::Mid);
    grid.setAlpha(110);
    for (int k = 0; k <= m_best; k += std::max(1, m_best / 3)) {
        const int y = area.bottom() - area.height() * k / m_best;
        p.setPen(QPen(grid, 1, k == 0 ? Qt::SolidLine : Qt::DotLine));
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(text);
        p.drawText(QRect(0, y - fm.height() / 2, left - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(k));
    }
    const int n = int(m_results.size());
    const auto point = [&](int i) {
        const double x =
            n == 1 ? area.center().x() : area.left() + area.width() * i / double(n - 1);
        const double y = area.bottom() - area.height() * m_results[i].score / double(m_best);
        return QPointF(x, y);
    };
    const QColor line = palette().color(QPalette::Highlight);
    QPainterPath path(point(0));
    for (int i = 1; i < n; ++i)
        path.lineTo(point(i));
    p.setPen(QPen(line, 2));
    p.drawPath(path);
    p.setBrush(line);
    for (int i = 0; i < n; ++i)
        p.drawEllipse(point(i), 3.5, 3.5);
    p.setPen(text);
    const auto dateUnder = [&](int i, Qt::Alignment align) {
        const QString label = shortDate(QDateTime::fromMSecsSinceEpoch(m_results[i].at).date());
        const int w = fm.horizontalAdvance(label);
        const int x = align == Qt::AlignLeft ? area.left() : area.right() - w;
        p.drawText(QRect(x, area.bottom() + 4, w + 2, fm.height()), Qt::AlignLeft, label);
    };
    dateUnder(0, Qt::AlignLeft);
    if (n > 1)
        dateUnder(n - 1, Qt::AlignRight);
}

} // namespace practice::charts
