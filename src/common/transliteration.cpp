// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/transliteration.h"

#include "common/transliteration_data.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <vector>

namespace transliteration {
namespace {

// Letters up to U+017F cover Serbian Latin; Cyrillic is U+0400 to U+045F.
constexpr char16_t LatinEnd = 0x180;
constexpr char16_t CyrillicBegin = 0x400;
constexpr char16_t CyrillicEnd = 0x460;

struct Tables
{
    std::array<char16_t, LatinEnd> cyrillicOf{};
    std::array<char16_t, CyrillicEnd - CyrillicBegin> latinOf{};
    // The Cyrillic letter of each digraph, small and capital, to its digraph.
    std::array<const data::Digraph *, CyrillicEnd - CyrillicBegin> digraphOf{};

    Tables()
    {
        for (const data::Letter &l : data::letters()) {
            cyrillicOf[l.latin] = l.cyrillic;
            latinOf[l.cyrillic - CyrillicBegin] = l.latin;
        }
        for (const data::Digraph &d : data::digraphs()) {
            digraphOf[d.cyrillicSmall - CyrillicBegin] = &d;
            digraphOf[d.cyrillicCapital - CyrillicBegin] = &d;
        }
    }
};

const Tables &tables()
{
    static const Tables t;
    return t;
}

char16_t cyrillicOf(char16_t latin)
{
    return latin < LatinEnd ? tables().cyrillicOf[latin] : 0;
}

bool isCyrillic(char16_t c)
{
    return c >= CyrillicBegin && c < CyrillicEnd;
}

bool isWordChar(QChar c)
{
    return c.isLetter() || c.isMark();
}

// A letter of the Serbian Latin alphabet, bare or with Serbian accent marks precomposed.
bool isSerbianLatin(QChar c)
{
    if (cyrillicOf(c.unicode()))
        return true;
    if (c.decompositionTag() != QChar::Canonical)
        return false;
    const QString parts = c.decomposition();
    if (parts.isEmpty() || !cyrillicOf(parts[0].unicode()))
        return false;
    return std::all_of(parts.begin() + 1, parts.end(),
                       [](QChar m) { return data::isSerbianMark(m.unicode()); });
}

bool isSerbianLatinWord(QStringView word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        return c.isMark() ? data::isSerbianMark(c.unicode()) : isSerbianLatin(c);
    });
}

// Whether the pair at i lies within a word beginning in which it stays two letters.
bool keptApart(const data::Digraph &digraph, const QString &lowerWord, qsizetype i)
{
    const auto prefixes = data::keptApart(digraph);
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::u16string_view prefix) {
        const QStringView p(prefix.data(), qsizetype(prefix.size()));
        return i + 1 < p.size() && lowerWord.startsWith(p);
    });
}

QString cyrillicWord(QStringView word)
{
    const QString lower = word.toString().toLower();
    QString out;
    out.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (i + 1 < word.size()) {
            const char16_t first = lower[i].unicode();
            const char16_t second = lower[i + 1].unicode();
            const auto digraphs = data::digraphs();
            const auto d = std::find_if(digraphs.begin(), digraphs.end(), [&](const auto &g) {
                return g.first == first && g.second == second;
            });
            if (d != digraphs.end() && !keptApart(*d, lower, i)) {
                out += QChar(c.isUpper() ? d->cyrillicCapital : d->cyrillicSmall);
                ++i;
                continue;
            }
        }
        if (const char16_t cyr = cyrillicOf(c.unicode())) {
            out += QChar(cyr);
        } else if (c.isMark()) {
            out += c;
        } else {
            // An accented vowel: the Cyrillic letter with the same marks.
            const QString parts = c.decomposition();
            out += QChar(cyrillicOf(parts[0].unicode()));
            out += QStringView(parts).sliced(1);
        }
    }
    return out;
}

bool isUpperLetter(QStringView word, qsizetype i)
{
    return i >= 0 && i < word.size() && word[i].isLetter() && word[i].isUpper();
}

// The next letter of the word after i, skipping marks, or -1.
qsizetype nextLetter(QStringView word, qsizetype i)
{
    for (++i; i < word.size(); ++i)
        if (word[i].isLetter())
            return i;
    return -1;
}

qsizetype previousLetter(QStringView word, qsizetype i)
{
    for (--i; i >= 0; --i)
        if (word[i].isLetter())
            return i;
    return -1;
}

QString latinWord(QStringView word)
{
    const Tables &t = tables();
    QString out;
    out.reserve(word.size() + 4);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char16_t c = word[i].unicode();
        if (!isCyrillic(c)) {
            out += word[i];
            continue;
        }
        QString letter;
        if (const data::Digraph *d = t.digraphOf[c - CyrillicBegin]) {
            letter += QChar(c == d->cyrillicCapital ? QChar(d->first).toUpper() : QChar(d->first));
            bool capitalSecond = false;
            if (c == d->cyrillicCapital) {
                const qsizetype next = nextLetter(word, i);
                capitalSecond = next >= 0 ? isUpperLetter(word, next)
                                          : isUpperLetter(word, previousLetter(word, i));
            }
            letter += capitalSecond ? QChar(d->second).toUpper() : QChar(d->second);
        } else if (const char16_t lat = t.latinOf[c - CyrillicBegin]) {
            letter += QChar(lat);
        } else {
            out += word[i]; // Cyrillic, but not Serbian
            continue;
        }
        // Accent marks go back onto the Latin letter, composed where Unicode has one.
        qsizetype marks = i + 1;
        while (marks < word.size() && word[marks].isMark())
            ++marks;
        if (marks > i + 1) {
            letter += word.sliced(i + 1, marks - i - 1);
            letter = letter.normalized(QString::NormalizationForm_C);
            i = marks - 1;
        }
        out += letter;
    }
    return out;
}

bool isTitleCase(QStringView word)
{
    if (word.size() < 2 || !word[0].isUpper())
        return false;
    return std::all_of(word.begin() + 1, word.end(), [](QChar c) { return c.isLower(); });
}

// The word that ends right before a single space at position end, or an empty view.
QStringView wordBeforeSpace(QStringView text, qsizetype start)
{
    if (start < 2 || text[start - 1] != u' ')
        return {};
    qsizetype begin = start - 1;
    while (begin > 0 && isWordChar(text[begin - 1]))
        --begin;
    return text.sliced(begin, start - 1 - begin);
}

QStringView wordAfter(QStringView text, qsizetype from)
{
    while (from < text.size() && text[from] == u' ')
        ++from;
    qsizetype end = from;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    return text.sliced(from, end - from);
}

bool isRomanNumeral(QStringView text, qsizetype start, qsizetype end)
{
    static const QRegularExpression valid(
        QStringLiteral("^M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"));
    const QStringView word = text.sliced(start, end - start);
    if (!valid.match(word.toString()).hasMatch())
        return false;
    const auto ambiguous = data::ambiguousNumerals();
    if (std::find(ambiguous.begin(), ambiguous.end(),
                  std::u16string_view(word.utf16(), std::size_t(word.size()))) == ambiguous.end())
        return true;
    // "I vek", "VI veka"
    if (wordAfter(text, end).startsWith(u"vek"))
        return true;
    // After a name: "Petar I", "Murat I." But "Branko V. Radičević" is an initial.
    if (!isTitleCase(wordBeforeSpace(text, start)))
        return false;
    if (word.size() == 1 && word != u"I" && end < text.size() && text[end] == u'.')
        return !isTitleCase(wordAfter(text, end + 1));
    return true;
}

// Marks the parts of the text that stay in Latin whatever their letters.
std::vector<bool> keptInLatin(QStringView text)
{
    std::vector<bool> kept(std::size_t(text.size()), false);
    auto keep = [&kept](qsizetype from, qsizetype to) {
        std::fill(kept.begin() + from, kept.begin() + to, true);
    };
    auto view = [](std::u16string_view s) { return QStringView(s.data(), qsizetype(s.size())); };
    static const QString opening = QStringLiteral("„“\"‚‘'«»");
    static const QString closing = QStringLiteral("”“\"’‘'»«");

    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isWordChar(text[i]) || (i > 0 && isWordChar(text[i - 1])))
            continue;
        const QStringView rest = text.sliced(i);
        for (std::u16string_view phrase : data::foreignPhrases()) {
            if (!rest.startsWith(view(phrase), Qt::CaseInsensitive))
                continue;
            qsizetype end = i + qsizetype(phrase.size());
            while (end < text.size() && isWordChar(text[end]))
                ++end;
            keep(i, end);
        }
        if (i == 0 || !opening.contains(text[i - 1]))
            continue;
        for (std::u16string_view caption : data::quotedCaptions()) {
            const qsizetype end = i + qsizetype(caption.size());
            if (rest.startsWith(view(caption)) && end < text.size() && closing.contains(text[end]))
                keep(i, end);
        }
    }

    // Keys: "Ctrl+F", "Shift+F3", "Enter". A word is a key name, a function key (F and its
    // number), or the key joined by "+" to one of those.
    const auto keys = data::keyNames();
    bool afterKey = false; // the last word was a key and a "+" follows it
    for (qsizetype i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const QStringView word = text.sliced(i, end - i);
        const bool functionKey = word == u"F" && end < text.size() && text[end].isDigit();
        const bool joined = afterKey && i > 0 && text[i - 1] == u'+';
        const bool key = functionKey || joined ||
                         std::any_of(keys.begin(), keys.end(),
                                     [&](std::u16string_view k) { return view(k) == word; });
        if (key)
            keep(i, end);
        qsizetype next = end;
        while (next < text.size() && text[next].isDigit())
            ++next;
        afterKey = key && next < text.size() && text[next] == u'+';
        i = end;
    }

    for (std::u16string_view example : data::latinExamples()) {
        // The example without its brackets, and the bracketed spans within it.
        QString plain;
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        for (char16_t c : example) {
            if (c == u'[')
                spans.emplace_back(plain.size(), plain.size());
            else if (c == u']')
                spans.back().second = plain.size();
            else
                plain += QChar(c);
        }
        for (qsizetype at = text.indexOf(plain); at >= 0; at = text.indexOf(plain, at + 1)) {
            const qsizetype end = at + plain.size();
            if ((at > 0 && isWordChar(text[at - 1])) ||
                (end < text.size() && isWordChar(text[end])))
                continue;
            for (const auto &[from, to] : spans)
                keep(at + from, at + to);
        }
    }
    return kept;
}

} // namespace

QString toCyrillic(QStringView latin)
{
    const std::vector<bool> kept = keptInLatin(latin);
    QString out;
    out.reserve(latin.size());
    qsizetype i = 0;
    while (i < latin.size()) {
        if (!isWordChar(latin[i])) {
            out += latin[i++];
            continue;
        }
        qsizetype end = i;
        while (end < latin.size() && isWordChar(latin[end]))
            ++end;
        const QStringView word = latin.sliced(i, end - i);
        if (kept[std::size_t(i)] || isRomanNumeral(latin, i, end) || !isSerbianLatinWord(word)) {
            out += word;
        } else {
            const QString cyrillic = cyrillicWord(word);
            // Odd capitals ("LJubav") have no Cyrillic form that reads back the same.
            out += latinWord(cyrillic) == word ? cyrillic : word.toString();
        }
        i = end;
    }
    return out;
}

QString toLatin(QStringView cyrillic)
{
    QString out;
    out.reserve(cyrillic.size() + cyrillic.size() / 8);
    qsizetype i = 0;
    while (i < cyrillic.size()) {
        if (!isWordChar(cyrillic[i])) {
            out += cyrillic[i++];
            continue;
        }
        qsizetype end = i;
        while (end < cyrillic.size() && isWordChar(cyrillic[end]))
            ++end;
        out += latinWord(cyrillic.sliced(i, end - i));
        i = end;
    }
    return out;
}

QString inScript(QStringView latin, Script script)
{
    return script == Script::Cyrillic ? toCyrillic(latin) : latin.toString();
}

} // namespace transliteration
