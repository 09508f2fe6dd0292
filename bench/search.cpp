// SPDX-License-Identifier: GPL-3.0-or-later
// Search across every study text against the library's floor: the same texts searched with
// QString::indexOf(..., Qt::CaseInsensitive), word by word, every hit counted, the topics that
// hold every word ranked by hits. Ours folds case, diacritics and script as well, and finds the
// other forms of each word by its stem (Snowball's Serbian stemmer).
#include "common/contentfile.h"
#include "measure.h"
#include "search/searchindex.h"

#include <QDir>

#include <algorithm>
#include <cstdio>

namespace {

struct Stats
{
    double median = 0;
    double minimum = 0;
    size_t runs = 0;
};

Stats stats(const std::vector<double> &values)
{
    return {bench::median(values), *std::min_element(values.begin(), values.end()), values.size()};
}

// The highest ratio allowed is goal, and ours must stay under limitMs.
void printLine(const char *name, const Stats &ours, const Stats &base, double goal, double limitMs)
{
    const double ratio = base.median > 0 ? ours.median / base.median : 0;
    const bool met = (goal <= 0 || ratio <= goal) && (limitMs <= 0 || ours.median < limitMs);
    char title[64];
    std::snprintf(title, sizeof title, "%s (ms)", name);
    char goals[32] = "(none)";
    if (goal > 0 && limitMs > 0)
        std::snprintf(goals, sizeof goals, "<= %.2f, < %.0f ms", goal, limitMs);
    else if (limitMs > 0)
        std::snprintf(goals, sizeof goals, "< %.0f ms", limitMs);
    std::printf("%-34s %12.3f %12.3f %7.2f  %s %s\n", title, ours.median, base.median, ratio, goals,
                goal > 0 || limitMs > 0 ? (met ? "met" : "MISSED") : "");
    std::printf("%-34s   min %.3f / %.3f ms, %zu / %zu runs\n", "", ours.minimum, base.minimum,
                ours.runs, base.runs);
    std::fflush(stdout);
}

struct BaselineText
{
    QString file;
    QString text;
};

// What the search does, without folding: each word's hits counted case-insensitively, the
// topics holding every word ranked by their hits.
qsizetype baselineSearch(const std::vector<BaselineText> &texts, const QStringList &words)
{
    std::vector<std::pair<int, const BaselineText *>> found;
    for (const BaselineText &t : texts) {
        int hits = 0;
        bool all = true;
        for (const QString &word : words) {
            int count = 0;
            qsizetype pos = 0;
            while ((pos = t.text.indexOf(word, pos, Qt::CaseInsensitive)) >= 0) {
                ++count;
                pos += word.size();
            }
            hits += count;
            all = all && count > 0;
        }
        if (all)
            found.emplace_back(hits, &t);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    return qsizetype(found.size());
}

} // namespace

void searchAcrossTexts(const QString &contentDir)
{
    const QString previous = QDir::currentPath();
    QDir::setCurrent(contentDir);

    // The first search reads and folds every text; the floor reads them and runs one query.
    const QString firstQuery = QStringLiteral("glasovne promene");
    std::vector<double> oursFirst, baseFirst;
    for (int i = 0; i < 21; ++i) {
        oursFirst.push_back(bench::elapsedMs([&] {
            SearchIndex index;
            if (index.search(firstQuery).isEmpty())
                std::fprintf(stderr, "varelok-bench: the first search found nothing\n");
        }));
        baseFirst.push_back(bench::elapsedMs([&] {
            std::vector<BaselineText> texts;
            for (const SearchTopic &topic : catalogTopics())
                texts.push_back({topic.file, content::load(topic.file)});
            baselineSearch(texts, firstQuery.split(u' '));
        }));
    }
    printLine("search: first, reads 63 texts", stats(oursFirst), stats(baseFirst), 0, 16);

    SearchIndex index;
    index.load();
    std::vector<BaselineText> texts;
    for (const SearchTopic &topic : catalogTopics())
        texts.push_back({topic.file, content::load(topic.file)});
    QDir::setCurrent(previous);

    struct Query
    {
        const char *name;
        const char *text;
    };
    // A common word, one with marks, one whose other forms are found by the stem, two words,
    // five words, and one letter (the most hits).
    const Query queries[] = {
        {"search: \"glagol\"", "glagol"},
        {"search: a word with marks", "ćirilica"},
        {"search: a form, finds the others", "promenom"},
        {"search: \"srpski jezik\"", "srpski jezik"},
        {"search: five words", "glasovne promene jotovanje palatalizacija sibilarizacija"},
        {"search: \"a\" (most hits)", "a"},
    };
    for (const Query &q : queries) {
        const QString query = QString::fromUtf8(q.text);
        const QStringList words = query.split(u' ');
        std::vector<double> ours, base;
        qsizetype oursFound = 0, baseFound = 0;
        for (int i = 0; i < 201; ++i) {
            ours.push_back(bench::elapsedMs([&] { oursFound = index.search(query).size(); }));
            base.push_back(bench::elapsedMs([&] { baseFound = baselineSearch(texts, words); }));
        }
        if (oursFound < baseFound)
            std::fprintf(stderr, "varelok-bench: %s found %lld topics, the floor %lld\n", q.name,
                         qlonglong(oursFound), qlonglong(baseFound));
        printLine(q.name, stats(ours), stats(base), 2.0, 16);
    }
}
