// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/searchfold.h"
#include "common/stemmer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A study text the search looks through: its content file and every catalog path that shows
// it ("Gramatika › Fonetika › Glasovne promene"), in menu order.
struct SearchTopic
{
    QString file;
    QStringList paths;
};

// The catalog's topics, one per content file (leaves that share a file are one topic).
std::vector<SearchTopic> catalogTopics();

// One topic that holds every word of the query.
struct SearchResult
{
    QString file;
    QStringList paths;
    int hits = 0;
    // Of the hits' words, those as typed and the other forms of the words.
    int exact = 0;
    int forms = 0;
    // The first hit with the words around it, on one line, and where it and the other hits
    // it shows lie in it.
    QString context;
    QList<searchfold::Range> contextHits;
};

// The study texts, read and folded once, and the ranked search through them.
class SearchIndex
{
public:
    explicit SearchIndex(std::vector<SearchTopic> topics = catalogTopics());

    // Reads every text through the content-file loader, relative to the working directory,
    // on the first call only. A text that cannot be read is left out.
    void load();
    bool isLoaded() const { return m_loaded; }
    // The files left out, in catalog order.
    const QStringList &unreadable() const { return m_unreadable; }

    // Loads first when needed. Topics whose caption holds the query come first, then those
    // with more hits of the words as typed, then those with more of their other forms, then
    // catalog order. An empty query finds nothing.
    QList<SearchResult> search(QStringView query);

    // The context of the first of the hits (in order): its line, cut at words to some forty
    // characters before it and sixty after it, and the hits that lie in it.
    static QString context(QStringView text, const QList<searchfold::Range> &hits,
                           QList<searchfold::Range> *hitsInContext);

private:
    struct Text
    {
        qsizetype topic;
        QString original;
        searchfold::Folded folded;
        searchfold::Folded caption;
    };

    stemming::Stemmer m_stemmer;
    std::vector<SearchTopic> m_topics;
    std::vector<Text> m_texts;
    QStringList m_unreadable;
    bool m_loaded = false;
};
