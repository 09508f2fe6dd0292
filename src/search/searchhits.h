// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/searchfold.h"
#include "common/stemmer.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QPlainTextEdit;
class QTimer;

// The hits of a query in a text panel, the words as typed and their other forms: every one
// highlighted, the current one selected, and
// F3 and Shift+F3 to go from one to the next. The hits are found in whatever text the panel
// holds, in either script, and found again whenever that text changes.
class PanelHits : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelHits)

public:
    explicit PanelHits(QPlainTextEdit *panel, QObject *parent = nullptr);

    // Highlights every hit of the query, selects the first and scrolls it into view.
    void show(const QString &query);
    // No query, no highlight; the panel's selection stays.
    void clear();

    // The hit after (before) the panel's cursor, wrapping around at the end (start).
    void next();
    void previous();

    const QString &query() const { return m_query; }
    const QList<searchfold::Range> &hits() const { return m_hits; }
    // The hit the panel has selected, or -1.
    int current() const;

    // F3 and Shift+F3; add them to every window they should work in.
    QAction *nextAction() const { return m_next; }
    QAction *previousAction() const { return m_previous; }

signals:
    void changed();

private:
    void refresh();
    // One hit on (+1) or back (-1).
    void step(int direction);
    void select(int index);
    void highlight();

    QPlainTextEdit *m_panel;
    QString m_query;
    QList<searchfold::QueryWord> m_words;
    stemming::Stemmer m_stemmer;
    QList<searchfold::Range> m_hits;
    QAction *m_next;
    QAction *m_previous;
    QTimer *m_refresh;
};
