// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace stemming {
class Stemmer;
}

// Search that forgives the way people type, as document viewers do: case and script are folded
// away both ways, so "ćirilica" and "ћирилица" are one word; a letter typed without its marks
// finds the letter with and without them ("cirilica" finds "ćirilica"), while a letter typed
// with them finds only itself ("đak" does not find "dak"). "dj" typed finds đ as well. A
// query word also finds the other forms of the word, by their stem ("ćirilica" finds
// "ćirilici"). A text is folded once; the fold keeps the way back from every folded position to
// the original text, so hits can be shown there.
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
    explicit Folded(const QString &original);

    // Lower case, no diacritics, Serbian Cyrillic as Latin: đ and ђ become d, ж and ž z.
    const QString &text() const { return m_text; }
    qsizetype originalLength() const { return m_from.empty() ? 0 : m_from.back(); }

    // The folded character at i with its marks kept: đ where text() has d.
    QChar marked(qsizetype i) const;
    // The folded stretch [begin, end) with its marks kept.
    QString marked(qsizetype begin, qsizetype end) const;

    // The stretch of the original that the folded stretch [begin, end) came from.
    Range original(qsizetype begin, qsizetype end) const;

private:
    QString m_original;
    QString m_text;
    // For every folded character, where its original character starts; one more entry holds
    // the original length.
    std::vector<qsizetype> m_from;
};

// The folded form alone, for a query or a caption.
QString fold(QStringView text);
// The same with the marks kept: lower case, Cyrillic as Latin, č ć đ š ž é ... as they are.
// Every character folds to as many characters as in fold().
QString foldMarked(QStringView text);

// One way of reading a query word: its folded letters, the same with marks, and which letters
// must match exactly (typed with marks, or in Cyrillic, whose letters are all distinct).
struct Form
{
    QString base;
    QString marked;
    QByteArray exact; // one entry per letter, 1 where it must match exactly
};

struct QueryWord
{
    // Folded with marks, as typed.
    QString typed;
    // The word as typed, and with each "dj" read as đ.
    QList<Form> forms;
    // The stems of the forms, where the stemmer cut something off.
    QList<Form> stems;
};

// A query as the words it asks for: split at white space, each word once. With a stemmer the
// words also carry their stems.
QList<QueryWord> queryWords(QStringView query, const stemming::Stemmer *stemmer = nullptr);

struct Matches
{
    // Every place any of the words occurs, as stretches of the original, in order; hits that
    // overlap (one word inside another) are one hit.
    QList<Range> hits;
    // How many of them were the words as typed, and how many other forms of them.
    int exact = 0;
    int forms = 0;
    // Each word occurs at least once, in some form.
    bool allWords = false;
};

// The words come from queryWords(); the stemmer tells the forms of a word, none finds only the
// forms typed.
Matches match(const Folded &text, const QList<QueryWord> &words,
              const stemming::Stemmer *stemmer = nullptr);

// Whether the folded text holds the word as typed, as a caption holds a query word.
bool contains(const Folded &text, const QueryWord &word);

} // namespace searchfold
