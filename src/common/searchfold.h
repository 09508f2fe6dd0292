// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Search that forgives the way people type: case, diacritics and script are folded away, so
// "cirilica", "ćirilica" and "ћирилица" are one word. A text is folded once; the fold keeps
// the way back from every folded position to the original text, so hits can be shown there.
namespace searchfold {

// A stretch of the original text.
struct Range
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const Range &, const Range &) = default;
};

class Folded
{
public:
    Folded() = default;
    explicit Folded(QStringView original);

    // Lower case, no diacritics, Serbian Cyrillic as Latin; đ, dj and ђ all become d.
    const QString &text() const { return m_text; }
    qsizetype originalLength() const { return m_from.empty() ? 0 : m_from.back(); }

    // The stretch of the original that the folded stretch [begin, end) came from.
    Range original(qsizetype begin, qsizetype end) const;

private:
    QString m_text;
    // For every folded character, where its original character starts; one more entry holds
    // the original length.
    std::vector<qsizetype> m_from;
};

// The folded form alone, for a query or a caption.
QString fold(QStringView text);

// A query as the words it asks for: folded, split at white space, each word once.
QStringList queryWords(QStringView query);

struct Matches
{
    // Every place any of the words occurs, as stretches of the original, in order; hits that
    // overlap (one word inside another) are one hit.
    QList<Range> hits;
    // Each word occurs at least once.
    bool allWords = false;
};

// The words are folded already (queryWords()).
Matches match(const Folded &text, const QStringList &words);

} // namespace searchfold
