// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/searchhits.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace {

// Amber under black: readable on the panel's black, and unlike the selection's own colour,
// so the current hit stands out among the others.
const QColor HitBackground(0xFF, 0xC1, 0x07);
const QColor HitText(Qt::black);

} // namespace

PanelHits::PanelHits(QPlainTextEdit *panel, QObject *parent)
    : QObject(parent), m_panel(panel), m_next(new QAction(QStringLiteral("Sledeći pogodak"), this)),
      m_previous(new QAction(QStringLiteral("Prethodni pogodak"), this)),
      m_refresh(new QTimer(this))
{
    m_next->setObjectName(QStringLiteral("nextHitAction"));
    m_next->setShortcut(QKeySequence(Qt::Key_F3));
    m_next->setShortcutContext(Qt::WindowShortcut);
    m_previous->setObjectName(QStringLiteral("previousHitAction"));
    m_previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    m_previous->setShortcutContext(Qt::WindowShortcut);
    connect(m_next, &QAction::triggered, this, &PanelHits::next);
    connect(m_previous, &QAction::triggered, this, &PanelHits::previous);

    // A new topic, the other script or the learner's edits: find the hits again once the
    // text has settled.
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(0);
    connect(m_refresh, &QTimer::timeout, this, &PanelHits::refresh);
    connect(m_panel, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_words.isEmpty())
            m_refresh->start();
    });
}

void PanelHits::show(const QString &query)
{
    m_query = query;
    m_words = searchfold::queryWords(query, &m_stemmer);
    m_refresh->stop();
    refresh();
    select(m_hits.isEmpty() ? -1 : 0);
}

void PanelHits::clear()
{
    m_refresh->stop();
    m_query.clear();
    m_words.clear();
    m_hits.clear();
    highlight();
    emit changed();
}

void PanelHits::refresh()
{
    m_hits.clear();
    if (!m_words.isEmpty()) {
        const searchfold::Folded folded(m_panel->toPlainText());
        m_hits = searchfold::match(folded, m_words, &m_stemmer).hits;
    }
    highlight();
    emit changed();
}

void PanelHits::highlight()
{
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(m_hits.size());
    QTextCharFormat format;
    format.setBackground(HitBackground);
    format.setForeground(HitText);
    QTextCursor cursor(m_panel->document());
    for (const searchfold::Range &hit : m_hits) {
        cursor.setPosition(int(hit.start));
        cursor.setPosition(int(hit.start + hit.length), QTextCursor::KeepAnchor);
        selections.append({cursor, format});
    }
    m_panel->setExtraSelections(selections);
}

int PanelHits::current() const
{
    const QTextCursor cursor = m_panel->textCursor();
    for (int i = 0; i < m_hits.size(); ++i) {
        const searchfold::Range &hit = m_hits.at(i);
        if (cursor.selectionStart() == hit.start && cursor.selectionEnd() == hit.start + hit.length)
            return i;
    }
    return -1;
}

void PanelHits::next()
{
    step(+1);
}

void PanelHits::previous()
{
    step(-1);
}

void PanelHits::step(int direction)
{
    if (m_refresh->isActive())
        refresh();
    if (m_hits.isEmpty())
        return;
    const int count = int(m_hits.size());
    const int selected = current();
    if (selected >= 0) {
        select((selected + count + direction) % count);
        return;
    }
    // From where the learner put the cursor: the first hit at or after it, or the last one
    // before it, wrapping around.
    const int position = m_panel->textCursor().selectionStart();
    int after = 0;
    while (after < count && m_hits.at(after).start < position)
        ++after;
    if (direction > 0)
        select(after < count ? after : 0);
    else
        select(after > 0 ? after - 1 : count - 1);
}

void PanelHits::select(int index)
{
    if (index < 0 || index >= m_hits.size())
        return;
    const searchfold::Range &hit = m_hits.at(index);
    QTextCursor cursor = m_panel->textCursor();
    cursor.setPosition(int(hit.start));
    cursor.setPosition(int(hit.start + hit.length), QTextCursor::KeepAnchor);
    m_panel->setTextCursor(cursor);
    // In the middle of the view, with lines to read on either side.
    m_panel->centerCursor();
    emit changed();
}
