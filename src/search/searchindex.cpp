// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/searchindex.h"

#include "common/catalog.h"
#include "common/contentfile.h"
#include "common/errors.h"

#include <QHash>

#include <algorithm>

namespace {

const QString PathSeparator = QStringLiteral(" › ");

// Characters of context on either side of a hit, before cutting back to a whole word.
constexpr qsizetype ContextBefore = 40;
constexpr qsizetype ContextAfter = 60;

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

std::vector<SearchTopic> catalogTopics()
{
    std::vector<SearchTopic> topics;
    QHash<QString, size_t> byFile;
    for (const catalog::Entry &entry : catalog::entries()) {
        if (!entry.isLeaf())
            continue;
        const QString path = catalog::captionPath(entry).join(PathSeparator);
        const QString file = QString::fromLatin1(entry.file);
        const auto known = byFile.constFind(file);
        if (known != byFile.cend()) {
            topics[*known].paths << path;
            continue;
        }
        byFile.insert(file, topics.size());
        topics.push_back({file, {path}});
    }
    return topics;
}

SearchIndex::SearchIndex(std::vector<SearchTopic> topics) : m_topics(std::move(topics)) {}

void SearchIndex::load()
{
    if (m_loaded)
        return;
    m_texts.clear();
    m_unreadable.clear();
    m_texts.reserve(m_topics.size());
    for (qsizetype i = 0; i < qsizetype(m_topics.size()); ++i) {
        const SearchTopic &topic = m_topics[size_t(i)];
        QString text;
        try {
            text = content::load(topic.file);
        } catch (const AppError &) {
            // Left out of the search; the window names it once.
            m_unreadable << topic.file;
            continue;
        }
        const QString leaf = topic.paths.value(0).section(PathSeparator, -1);
        m_texts.push_back({i, text, searchfold::Folded(text), searchfold::Folded(leaf)});
    }
    m_loaded = true;
}

QList<SearchResult> SearchIndex::search(QStringView query)
{
    const QList<searchfold::QueryWord> words = searchfold::queryWords(query, &m_stemmer);
    if (words.isEmpty())
        return {};
    load();

    struct Ranked
    {
        const Text *text;
        searchfold::Matches matches;
        bool inCaption;
    };
    std::vector<Ranked> found;
    for (const Text &text : m_texts) {
        searchfold::Matches m = searchfold::match(text.folded, words, &m_stemmer);
        if (!m.allWords)
            continue;
        const bool inCaption = std::all_of(words.cbegin(), words.cend(), [&](const auto &w) {
            return searchfold::contains(text.caption, w);
        });
        found.push_back({&text, std::move(m), inCaption});
    }
    std::stable_sort(found.begin(), found.end(), [](const Ranked &a, const Ranked &b) {
        if (a.inCaption != b.inCaption)
            return a.inCaption;
        // The words as typed before their other forms.
        if (a.matches.exact != b.matches.exact)
            return a.matches.exact > b.matches.exact;
        return a.matches.forms > b.matches.forms;
    });

    QList<SearchResult> results;
    results.reserve(qsizetype(found.size()));
    for (const Ranked &r : found) {
        const SearchTopic &topic = m_topics[size_t(r.text->topic)];
        SearchResult result;
        result.file = topic.file;
        result.paths = topic.paths;
        result.hits = int(r.matches.hits.size());
        result.exact = r.matches.exact;
        result.forms = r.matches.forms;
        result.context = context(r.text->original, r.matches.hits, &result.contextHits);
        results << result;
    }
    return results;
}

QString SearchIndex::context(QStringView text, const QList<searchfold::Range> &hits,
                             QList<searchfold::Range> *hitsInContext)
{
    if (hitsInContext)
        hitsInContext->clear();
    if (hits.isEmpty())
        return {};
    const searchfold::Range &hit = hits.first();
    const qsizetype hitEnd = std::min(hit.start + hit.length, text.size());
    qsizetype lineStart = hit.start;
    while (lineStart > 0 && !isLineBreak(text.at(lineStart - 1)))
        --lineStart;
    qsizetype lineEnd = hitEnd;
    while (lineEnd < text.size() && !isLineBreak(text.at(lineEnd)))
        ++lineEnd;

    // Cut back to the start of a word, and forward to the end of one.
    qsizetype from = std::max(lineStart, hit.start - ContextBefore);
    if (from > lineStart)
        while (from < hit.start && !text.at(from - 1).isSpace())
            ++from;
    qsizetype to = std::min(lineEnd, hitEnd + ContextAfter);
    if (to < lineEnd)
        while (to > hitEnd && !text.at(to).isSpace())
            --to;

    const QString ellipsis = QStringLiteral("…");
    QString context = text.mid(from, to - from).toString();
    context.replace(u'\t', u' ');
    qsizetype shift = -from;
    if (from > lineStart) {
        context.prepend(ellipsis);
        shift += ellipsis.size();
    }
    if (to < lineEnd) {
        while (context.endsWith(u' '))
            context.chop(1);
        context += ellipsis;
    }
    // Every hit the context shows, not only the first.
    if (hitsInContext)
        for (const searchfold::Range &h : hits)
            if (h.start >= from && h.start + h.length <= to)
                *hitsInContext << searchfold::Range{h.start + shift, h.length};
    return context;
}
