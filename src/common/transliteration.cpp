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

// A capital after a small letter (GtkAdjustment, iPhone, DBus): Serbian spelling writes none.
bool hasInnerCapital(QStringView word)
{
    bool small = false;
    for (QChar c : word) {
        if (c.isLower())
            small = true;
        else if (small && c.isUpper())
            return true;
    }
    return false;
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

// A place where lj, nj or dž meet in a word.
struct Pair
{
    qsizetype at;
    const data::Digraph *digraph;
};

// The pairs of a word in small letters, from the left; "ljnj" has two, "džž" one.
std::vector<Pair> pairsOf(const QString &lower)
{
    std::vector<Pair> pairs;
    const auto digraphs = data::digraphs();
    for (qsizetype i = 0; i + 1 < lower.size(); ++i) {
        const char16_t first = lower[i].unicode();
        const char16_t second = lower[i + 1].unicode();
        const auto d = std::find_if(digraphs.begin(), digraphs.end(), [&](const auto &g) {
            return g.first == first && g.second == second;
        });
        if (d != digraphs.end()) {
            pairs.push_back({i, &*d});
            ++i;
        }
    }
    return pairs;
}

// The Cyrillic reading of a word in which the pairs whose bit is set stay two letters.
QString cyrillicWord(QStringView word, const std::vector<Pair> &pairs, unsigned apart)
{
    QString out;
    out.reserve(word.size());
    size_t next = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (next < pairs.size() && pairs[next].at == i) {
            const bool join = !(apart & (1u << next));
            const data::Digraph &d = *pairs[next].digraph;
            ++next;
            if (join) {
                out += QChar(c.isUpper() ? d.cyrillicCapital : d.cyrillicSmall);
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

} // namespace

namespace {

QString asString(const QString &text)
{
    return text;
}

QString asString(QStringView text)
{
    return text.toString();
}

template <typename Text> QString stripAccents(const Text &word)
{
    // The acute of ć is part of the letter, not an accent.
    const auto accented = [](QChar c) {
        if (c.unicode() < 0xC0 || cyrillicOf(c.unicode()) ||
            c.decompositionTag() != QChar::Canonical)
            return false;
        const QString parts = c.decomposition();
        return std::any_of(parts.begin(), parts.end(),
                           [](QChar m) { return data::isSerbianMark(m.unicode()); });
    };
    const auto accent = [](QChar c) { return c.isMark() && data::isSerbianMark(c.unicode()); };
    if (std::none_of(word.begin(), word.end(), [&](QChar c) { return accent(c) || accented(c); }))
        return asString(word);
    QString plain;
    plain.reserve(word.size());
    for (QChar c : word) {
        if (accent(c))
            continue;
        if (!accented(c)) {
            plain += c;
            continue;
        }
        // The letter without its accents, with any other marks it has.
        QString parts = QString(c).normalized(QString::NormalizationForm_D);
        parts.removeIf([](QChar m) { return data::isSerbianMark(m.unicode()); });
        plain += parts.normalized(QString::NormalizationForm_C);
    }
    return plain;
}

} // namespace

QString withoutAccents(QStringView word)
{
    return stripAccents(word);
}

QString withoutAccents(const QString &word)
{
    return stripAccents(word);
}

namespace {

bool hasSerbianDiacritic(QStringView word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        switch (c.toLower().unicode()) {
        case u'č':
        case u'ć':
        case u'š':
        case u'ž':
        case u'đ':
            return true;
        default:
            return false;
        }
    });
}

bool isAllCapitals(QStringView word)
{
    bool letters = false;
    for (QChar c : word) {
        if (c.isLetter()) {
            if (!c.isUpper())
                return false;
            letters = true;
        }
    }
    return letters;
}

// Whether the word holds a pair of letters that Serbian words do not (sh in Shakespeare).
bool hasForeignPair(QStringView word)
{
    // Pairs of small ASCII letters, as bits: row first letter, bit second letter.
    static const std::array<quint32, 26> table = [] {
        std::array<quint32, 26> t{};
        for (std::u16string_view pair : data::foreignPairs())
            t[pair[0] - u'a'] |= 1u << (pair[1] - u'a');
        return t;
    }();
    const auto index = [](QChar c) {
        const char16_t l = c.toLower().unicode();
        return l >= u'a' && l <= u'z' ? int(l - u'a') : -1;
    };
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        const int first = index(word[i]);
        const int second = index(word[i + 1]);
        if (first >= 0 && second >= 0 && (table[size_t(first)] & (1u << second)))
            return true;
    }
    return false;
}

template <typename List> bool listed(const List &list, QStringView word)
{
    return std::find(list.begin(), list.end(),
                     std::u16string_view(word.utf16(), std::size_t(word.size()))) != list.end();
}

// The Cyrillic form of a Serbian word, or the word itself where it stays Latin. The tables
// decide the pairs they know without asking; the lexicon decides the rest, and tells a
// foreign word from a Serbian one.
QString convertWord(QStringView word, Lexicon *lexicon)
{
    // Most words have no pair at all: j or ž after another letter is the sign of one.
    const bool mayPair = std::any_of(word.begin() + std::min<qsizetype>(1, word.size()), word.end(),
                                     [](QChar c) { return QStringView(u"jJžŽ").contains(c); });
    const QString lower = mayPair ? word.toString().toLower() : QString();
    const std::vector<Pair> pairs = mayPair ? pairsOf(lower) : std::vector<Pair>();
    unsigned apart = 0;
    for (size_t k = 0; k < pairs.size() && k < 32; ++k)
        if (keptApart(*pairs[k].digraph, lower, pairs[k].at))
            apart |= 1u << k;
    const bool decidedByTables = apart != 0;
    QString reading = cyrillicWord(word, pairs, apart);
    if (!lexicon || decidedByTables)
        return reading;

    // -1 not asked yet, 0 no, 1 yes.
    int serbian = -1;
    // The pairs that may stay two letters; the readings are those in which some of them do.
    unsigned open = 0;
    for (size_t k = 0; k < pairs.size() && k < 4; ++k)
        if (pairs[k].digraph->mayStayApart)
            open |= 1u << k;
    // The rules' reading stands when the dictionary has it, whatever else it has, so the others
    // are asked only when it does not (a word it has is also the quicker to ask).
    if (open) {
        if (lexicon->isSerbian(withoutAccents(reading))) {
            serbian = 1;
        } else {
            int accepted = 0;
            unsigned chosen = 0;
            for (unsigned mask = open; mask; mask = (mask - 1) & open) {
                if (lexicon->isSerbian(withoutAccents(cyrillicWord(word, pairs, mask)))) {
                    ++accepted;
                    chosen = mask;
                }
            }
            // None or several: the rules' reading stands.
            if (accepted == 1)
                reading = cyrillicWord(word, pairs, chosen);
            serbian = accepted > 0;
        }
    }
    if (serbian == 1)
        return reading;
    const auto knownSerbian = [&] {
        if (serbian < 0)
            serbian = lexicon->isSerbian(withoutAccents(reading));
        return serbian == 1;
    };
    // A capital inside a word (GtkAdjustment, MacOS) is no Serbian spelling, unless Serbian
    // has the word (БиХ, КиМ).
    if (hasInnerCapital(word))
        return knownSerbian() ? reading : word.toString();
    if (hasSerbianDiacritic(word))
        return reading;
    // Only short words in capitals and words with foreign pairs can be foreign: the rest need
    // no look-up.
    const bool capitals = word.size() >= 2 && word.size() <= 5 && isAllCapitals(word);
    if (!capitals && (word.size() < 3 || !hasForeignPair(word)))
        return reading;

    const QString plain = withoutAccents(word);
    // Abbreviations are short; a heading in capitals is no abbreviation.
    if (plain.size() >= 2 && plain.size() <= 5 && isAllCapitals(plain) &&
        lexicon->isForeign(plain) && !lexicon->isForeign(plain.toLower())) {
        // An abbreviation the other language writes in capitals (URL, DJ). Serbian has its own
        // (НБС, КГБ, ДВД), and the dictionary knows them.
        return knownSerbian() ? reading : word.toString();
    }
    // A word Serbian does not have, spelt with letters Serbian does not write together
    // (Shakespeare, Goethe, Shift): read letter by letter it would be wrong. A foreign word that
    // reads as it is written (Fortis, Mahabharata) is transcribed, as Serbian spelling does.
    if (plain.size() >= 3 && hasForeignPair(plain) && lexicon->isForeign(plain) && !knownSerbian())
        return word.toString();
    return reading;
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

bool isLowerCaseWord(QStringView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(),
                                          [](QChar c) { return !c.isLetter() || c.isLower(); });
}

// A name: the lexicon has the word capitalised, and not in small letters.
bool isName(QStringView word, Lexicon *lexicon)
{
    if (!lexicon || !isTitleCase(word) || !isSerbianLatinWord(word))
        return false;
    const QString lower = word.toString().toLower();
    const std::vector<Pair> pairs = pairsOf(lower);
    const QString cyrillic = withoutAccents(cyrillicWord(word, pairs, 0));
    return lexicon->isSerbian(cyrillic) && !lexicon->isSerbian(cyrillic.toLower());
}

// Whether the word at [start, end) stands as a numeral there: "XIX vek", "Petar II".
bool standsAsRomanNumeral(QStringView text, qsizetype start, qsizetype end, Lexicon *lexicon)
{
    const QStringView word = text.sliced(start, end - start);
    if (!isRomanNumeral(word))
        return false;
    const auto ambiguous = data::ambiguousNumerals();
    if (std::find(ambiguous.begin(), ambiguous.end(),
                  std::u16string_view(word.utf16(), std::size_t(word.size()))) == ambiguous.end())
        return true;
    // "I vek", "VI veka"
    if (wordAfter(text, end).startsWith(u"vek"))
        return true;
    // After a name: "Petar I", "Murat I." But "Branko V. Radičević" is an initial.
    const QStringView before = wordBeforeSpace(text, start);
    const bool fullStop = end < text.size() && text[end] == u'.';
    if (isTitleCase(before)) {
        if (word.size() == 1 && word != u"I" && fullStop)
            return !isTitleCase(wordAfter(text, end + 1));
        return true;
    }
    // Counting within a sentence, a heading after it: "slova I. Vlastita". But "pisac I.
    // Andrić" is an initial, which only a lexicon that knows names can tell, and "D., I. i L.
    // novim" abbreviates the cases.
    if (isLowerCaseWord(before) && fullStop) {
        const QStringView after = wordAfter(text, end + 1);
        return !after.isEmpty() && after[0].isUpper() && !isName(after, lexicon);
    }
    return false;
}

// A unit symbol where it stands as one: after a number (5 km, 20 °C), joined to another by a
// slash or a dot (m/s, kW·h), or with an exponent (m²).
bool isUnitSymbol(QStringView text, qsizetype start, qsizetype end)
{
    const QStringView word = text.sliced(start, end - start);
    const auto units = data::unitSymbols();
    if (word.size() > 3 || !listed(units, word))
        return false;
    static const QString joiners = QStringLiteral("/·⋅");
    static const QString exponents = QStringLiteral("²³⁻¹");
    const auto unitAt = [&](qsizetype from, int direction) {
        qsizetype a = from, b = from;
        if (direction > 0) {
            while (b < text.size() && isWordChar(text[b]))
                ++b;
        } else {
            while (a > 0 && isWordChar(text[a - 1]))
                --a;
        }
        return b > a && listed(units, text.sliced(a, b - a));
    };
    if (end < text.size()) {
        if (exponents.contains(text[end]))
            return true;
        if (joiners.contains(text[end]) && unitAt(end + 1, +1))
            return true;
    }
    if (start > 0) {
        const QChar before = text[start - 1];
        if (joiners.contains(before) && start > 1 && unitAt(start - 1, -1))
            return true;
        if (before == u'°')
            return true;
        // After a number; a stop after it makes an abbreviation ("1999 g." is godine).
        if (end < text.size() && text[end] == u'.')
            return false;
        qsizetype at = start;
        if (at > 0 && QStringView(u" \u00A0\u202F\u2009").contains(text[at - 1]))
            --at;
        return at > 0 && text[at - 1].isDigit();
    }
    return false;
}

// Web and mail addresses: www.example.org, https://..., name@example.rs, example.com/page.
template <typename Keep> void keepAddresses(QStringView text, Keep &keep)
{
    static const QRegularExpression address = [] {
        QStringList domains;
        for (std::u16string_view domain : data::topLevelDomains())
            domains << QString::fromUtf16(domain.data(), qsizetype(domain.size()));
        return QRegularExpression(
            QStringLiteral(
                "^(?:[a-z][a-z0-9+.-]*://\\S+|www\\.\\S+|[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+|"
                "(?:[\\w-]+\\.)+(?:%1)(?:[:/?#]\\S*)?)$")
                .arg(domains.join(u'|')),
            QRegularExpression::CaseInsensitiveOption |
                QRegularExpression::UseUnicodePropertiesOption);
    }();
    static const QString leading = QStringLiteral("„“\"‚‘'«»([<");
    static const QString trailing = QStringLiteral("”“\"’‘'»«)]>.,;:!?…");
    qsizetype checkedUpTo = -1;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if ((c != u'.' && c != u'@' && c != u':') || i < checkedUpTo)
            continue;
        if (!text[i - 1].isLetterOrNumber() || (!text[i + 1].isLetterOrNumber() && c != u':'))
            continue;
        qsizetype from = i, to = i;
        while (from > 0 && !text[from - 1].isSpace())
            --from;
        while (to < text.size() && !text[to].isSpace())
            ++to;
        checkedUpTo = to;
        while (from < to && leading.contains(text[from]))
            ++from;
        while (to > from && trailing.contains(text[to - 1]))
            --to;
        if (address.match(text.sliced(from, to - from).toString()).hasMatch())
            keep(from, to);
    }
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

    keepAddresses(text, keep);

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

// A word in small letters, or capitalised, without combining marks reads back as it was.
bool mayNotReadBack(QStringView word)
{
    for (qsizetype i = 0; i < word.size(); ++i)
        if (word[i].isMark() || (i > 0 && word[i].isUpper()))
            return true;
    return false;
}

} // namespace

QString toCyrillic(QStringView latin, Lexicon *lexicon)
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
        if (kept[std::size_t(i)] || standsAsRomanNumeral(latin, i, end, lexicon) ||
            !isSerbianLatinWord(word) || isUnitSymbol(latin, i, end) ||
            listed(data::latinAbbreviations(), word)) {
            out += word;
        } else {
            const QString cyrillic = convertWord(word, lexicon);
            // Odd capitals ("LJubav") and marks Unicode composes on the way back have no
            // Cyrillic form that reads back the same.
            const bool readBack = !mayNotReadBack(word) || latinWord(cyrillic) == word;
            out += readBack ? cyrillic : word.toString();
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

bool isRomanNumeral(QStringView word)
{
    static const QRegularExpression valid(
        QStringLiteral("^M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"));
    // Most words fail on their first letter, before the pattern is asked.
    const bool romanLetters = std::all_of(
        word.begin(), word.end(), [](QChar c) { return QStringView(u"IVXLCDM").contains(c); });
    return romanLetters && valid.match(word).hasMatch();
}

QString inScript(QStringView latin, Script script, Lexicon *lexicon)
{
    return script == Script::Cyrillic ? toCyrillic(latin, lexicon) : latin.toString();
}

} // namespace transliteration
