// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/searchfold.h"

#include "common/stemmer.h"

#include <algorithm>
#include <array>
#include <optional>

namespace searchfold {
namespace {

// What one character folds to: none, one or two characters.
struct Fold
{
    char16_t c[2] = {0, 0};
    quint8 n = 0;
};

constexpr Fold one(char16_t a)
{
    return {{a, 0}, 1};
}
constexpr Fold two(char16_t a, char16_t b)
{
    return {{a, b}, 2};
}
constexpr Fold none()
{
    return {};
}

// Lower-case Cyrillic U+0430 to U+045F as the Latin a learner would type. Serbian letters
// follow the Serbian Latin alphabet (ђ đ, ж ž, ћ ć, ч č, џ dž, ш š); the few Russian,
// Ukrainian and Macedonian letters a text may quote follow their usual Latin spelling. The
// first table keeps the marks, the second drops them.
constexpr std::array<const char16_t *, 0x30> CyrillicMarked = {
    u"a", u"b",  u"v", u"g", u"d", u"e",  u"ž",  u"z",  u"i", u"j", u"k", u"l",
    u"m", u"n",  u"o", u"p", u"r", u"s",  u"t",  u"u",  u"f", u"h", u"c", u"č",
    u"š", u"šč", u"",  u"y", u"",  u"e",  u"ju", u"ja", u"e", u"e", u"đ", u"g",
    u"e", u"dz", u"i", u"i", u"j", u"lj", u"nj", u"ć",  u"k", u"i", u"u", u"dž",
};

bool isMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Characters Unicode gives no canonical decomposition but that a reader sees as a letter
// with a mark, ligatures, and the punctuation a keyboard types plainly.
std::optional<Fold> special(char16_t c, bool marks)
{
    switch (c) {
    case u'đ': // no decomposition: the bar is part of the letter
    case u'ð':
        return one(marks ? c : u'd');
    case u'ł':
    case u'ŀ':
        return one(marks ? c : u'l');
    case u'ø':
        return one(marks ? c : u'o');
    case u'ı':
        return one(marks ? c : u'i');
    case u'ħ':
        return one(marks ? c : u'h');
    case u'ß':
        return two(u's', u's');
    case u'æ':
        return two(u'a', u'e');
    case u'œ':
        return two(u'o', u'e');
    case u'þ':
        return two(u't', u'h');
    case u'ǆ': // the single-character digraphs dž, lj, nj
        return two(u'd', marks ? u'ž' : u'z');
    case u'ǉ':
        return two(u'l', u'j');
    case u'ǌ':
        return two(u'n', u'j');
    case 0x00A0: // no-break space
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return one(u' ');
    case 0x00AD: // soft hyphen and the zero-width characters do not show
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case 0xFEFF:
        return none();
    case u'‘':
    case u'’':
    case u'‚':
    case u'‛':
    case u'′':
        return one(u'\'');
    case u'“':
    case u'”':
    case u'„':
    case u'‟':
    case u'″':
    case u'«':
    case u'»':
        return one(u'"');
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return one(u'-');
    default:
        return std::nullopt;
    }
}

Fold foldSlow(char16_t code, bool marks)
{
    QChar c = QChar(code).toLower();
    if (const std::optional<Fold> f = special(c.unicode(), marks))
        return *f;
    if (c.unicode() >= 0x0430 && c.unicode() < 0x0460) {
        Fold out;
        for (const char16_t *latin = CyrillicMarked[c.unicode() - 0x0430]; *latin; ++latin) {
            // Without marks: the base letter of č, đ, š, ž.
            const char16_t letter = marks ? *latin : foldSlow(*latin, false).c[0];
            out.c[out.n++] = letter;
        }
        return out;
    }
    if (marks) {
        // A letter with marks stays itself; a mark alone goes.
        if (isMark(c))
            return none();
        return one(c.unicode());
    }
    // A letter with marks is its base letter: č, ć, é, ü ...
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty() || parts.at(0).isSurrogate())
            break;
        c = parts.at(0).toLower();
    }
    if (const std::optional<Fold> f = special(c.unicode(), false))
        return *f;
    if (isMark(c))
        return none();
    return one(c.unicode());
}

// Latin, Greek and Cyrillic, where nearly every character of our texts lies.
constexpr char16_t TableEnd = 0x0500;

const std::array<Fold, TableEnd> &table(bool marks)
{
    static const auto build = [](bool m) {
        std::array<Fold, TableEnd> built{};
        for (char16_t c = 0; c < TableEnd; ++c)
            built[c] = foldSlow(c, m);
        return built;
    };
    static const std::array<Fold, TableEnd> plain = build(false);
    static const std::array<Fold, TableEnd> marked = build(true);
    return marks ? marked : plain;
}

Fold foldOf(char16_t code, bool marks)
{
    if (code < 0x80)
        return one(code >= u'A' && code <= u'Z' ? char16_t(code + 32) : code);
    if (code < TableEnd)
        return table(marks)[code];
    if (QChar::isSurrogate(code))
        return one(code);
    return foldSlow(code, marks);
}

// Folds the text into out; when from is given, records where each folded character came from.
void foldInto(QStringView text, QString &out, std::vector<qsizetype> *from, bool marks)
{
    const std::array<Fold, TableEnd> &t = table(marks);
    out.reserve(text.size() + text.size() / 16);
    if (from)
        from->reserve(size_t(text.size() + text.size() / 16 + 1));
    const QChar *data = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = data[i].unicode();
        Fold f;
        if (code < 0x80) {
            // The common case, kept short.
            f = one(code >= u'A' && code <= u'Z' ? char16_t(code + 32) : code);
        } else if (code < TableEnd) {
            f = t[code];
        } else {
            f = foldOf(code, marks);
        }
        for (quint8 k = 0; k < f.n; ++k) {
            out.append(QChar(f.c[k]));
            if (from)
                from->push_back(i);
        }
    }
    if (from)
        from->push_back(text.size());
}

bool isWordLetter(QChar c)
{
    return c.isLetter();
}

// Whether the form's exact letters agree with the text's at pos; its base letters match.
bool agrees(const Folded &text, qsizetype pos, const Form &form)
{
    for (qsizetype k = 0; k < form.exact.size(); ++k)
        if (form.exact[k] && text.marked(pos + k) != form.marked[k])
            return false;
    return true;
}

} // namespace

Folded::Folded(const QString &original) : m_original(original)
{
    foldInto(original, m_text, &m_from, false);
}

QChar Folded::marked(qsizetype i) const
{
    if (i < 0 || i >= m_text.size())
        return {};
    const qsizetype origin = m_from[size_t(i)];
    qsizetype first = i;
    while (first > 0 && m_from[size_t(first - 1)] == origin)
        --first;
    const Fold f = foldOf(m_original.at(origin).unicode(), true);
    const qsizetype k = i - first;
    return k < f.n ? QChar(f.c[k]) : m_text.at(i);
}

QString Folded::marked(qsizetype begin, qsizetype end) const
{
    QString out;
    out.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i)
        out += marked(i);
    return out;
}

Range Folded::original(qsizetype begin, qsizetype end) const
{
    if (m_from.empty())
        return {};
    const qsizetype n = m_text.size();
    begin = std::clamp<qsizetype>(begin, 0, n);
    end = std::clamp<qsizetype>(end, begin, n);
    const qsizetype start = m_from[size_t(begin)];
    if (end == begin)
        return {start, 0};
    // The hit ends with the whole original character its last folded character came from,
    // and with the unseen characters (marks, soft hyphens) that follow it.
    qsizetype next = end;
    while (next < n && m_from[size_t(next)] == m_from[size_t(end - 1)])
        ++next;
    return {start, m_from[size_t(next)] - start};
}

QString fold(QStringView text)
{
    QString out;
    foldInto(text, out, nullptr, false);
    return out;
}

QString foldMarked(QStringView text)
{
    QString out;
    foldInto(text, out, nullptr, true);
    return out;
}

namespace {

// The word as typed: each letter exact where it has marks or is Cyrillic.
Form typedForm(QStringView word)
{
    Form form;
    for (QChar c : word) {
        const Fold b = foldOf(c.unicode(), false);
        const Fold m = foldOf(c.unicode(), true);
        const bool cyrillic = c.script() == QChar::Script_Cyrillic;
        for (quint8 k = 0; k < b.n; ++k) {
            form.base += QChar(b.c[k]);
            form.marked += QChar(m.c[k]);
            form.exact += char(cyrillic || b.c[k] != m.c[k]);
        }
    }
    return form;
}

// The form with each typed "dj" (not exact) either as it is or as đ, the first few of them.
QList<Form> djForms(const Form &typed)
{
    QList<Form> forms{typed};
    int found = 0;
    for (qsizetype i = 0; i + 1 < typed.base.size() && found < 3; ++i) {
        if (typed.base[i] != u'd' || typed.base[i + 1] != u'j' || typed.exact[i] ||
            typed.exact[i + 1])
            continue;
        ++found;
        const qsizetype shift = typed.base.size();
        QList<Form> more;
        for (const Form &f : forms) {
            // Where this dj lies in a form made shorter by an earlier one.
            const qsizetype at = i - (shift - f.base.size());
            Form d = f;
            d.base.replace(at, 2, u'd');
            d.marked.replace(at, 2, u'đ');
            d.exact.replace(at, 2, QByteArray(1, 1));
            more << d;
        }
        forms << more;
    }
    return forms;
}

// The stem of a form, exact where the form was, and where the stemmer wrote a letter with marks.
std::optional<Form> stemForm(const Form &form, const stemming::Stemmer &stemmer)
{
    const QString stem = stemmer.stem(form.marked);
    // Too short to say much, or nothing cut off: the form itself finds what it can.
    if (stem.size() < 3 || stem == form.marked)
        return std::nullopt;
    Form out;
    out.marked = stem;
    out.base = fold(stem);
    if (out.base.size() != stem.size())
        return std::nullopt;
    for (qsizetype k = 0; k < stem.size(); ++k) {
        const bool same = k < form.marked.size() && form.marked[k] == stem[k];
        out.exact += char(same ? form.exact[k] : out.base[k] != stem[k]);
    }
    return out;
}

} // namespace

QList<QueryWord> queryWords(QStringView query, const stemming::Stemmer *stemmer)
{
    QList<QueryWord> words;
    QStringList seen;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= query.size(); ++i) {
        // White space of any kind parts words.
        const bool space = i == query.size() || query[i].isSpace();
        if (!space && start < 0) {
            start = i;
        } else if (space && start >= 0) {
            const Form typed = typedForm(query.sliced(start, i - start));
            start = -1;
            if (typed.base.isEmpty() || seen.contains(typed.marked))
                continue;
            seen << typed.marked;
            QueryWord word;
            word.typed = typed.marked;
            word.forms = djForms(typed);
            if (stemmer)
                for (const Form &f : word.forms)
                    if (const std::optional<Form> s = stemForm(f, *stemmer))
                        word.stems << *s;
            words << word;
        }
    }
    return words;
}

namespace {

struct Hit
{
    qsizetype begin; // folded
    qsizetype end;
};

// Every place a form of the word occurs, as folded stretches.
void exactHits(const Folded &text, const QueryWord &word, std::vector<Hit> &hits)
{
    const QStringView haystack(text.text());
    for (const Form &form : word.forms) {
        const bool anyExact = form.exact.contains(char(1));
        qsizetype pos = 0;
        while ((pos = haystack.indexOf(form.base, pos)) >= 0) {
            if (!anyExact || agrees(text, pos, form)) {
                hits.push_back({pos, pos + form.base.size()});
                pos += form.base.size();
            } else {
                ++pos;
            }
        }
    }
}

bool coveredBy(const std::vector<Hit> &sorted, qsizetype begin, qsizetype end)
{
    // The last hit that starts before the end of the stretch.
    auto it = std::upper_bound(sorted.begin(), sorted.end(), end,
                               [](qsizetype e, const Hit &h) { return e <= h.begin; });
    if (it == sorted.begin())
        return false;
    --it;
    return it->end > begin;
}

// Whole words that share the word's stem and hold none of its forms as typed.
void stemHits(const Folded &text, const QueryWord &word, const stemming::Stemmer &stemmer,
              const std::vector<Hit> &exact, std::vector<Hit> &hits)
{
    const QString &haystack = text.text();
    for (const Form &stem : word.stems) {
        // The candidates begin with the part of the stem the word itself has.
        qsizetype common = 0;
        for (const Form &form : word.forms)
            for (qsizetype k = 0; k < std::min(form.base.size(), stem.base.size()); ++k) {
                if (form.base[k] != stem.base[k])
                    break;
                common = std::max(common, k + 1);
            }
        if (common < 3)
            continue;
        const QStringView prefix = QStringView(stem.base).first(common);
        qsizetype pos = 0;
        while ((pos = QStringView(haystack).indexOf(prefix, pos)) >= 0) {
            const qsizetype begin = pos;
            pos += common;
            if (begin > 0 && isWordLetter(haystack[begin - 1]))
                continue;
            qsizetype end = pos;
            while (end < haystack.size() && isWordLetter(haystack[end]))
                ++end;
            pos = end;
            if (coveredBy(exact, begin, end))
                continue;
            const QString found = stemmer.stem(text.marked(begin, end));
            if (found.size() != stem.marked.size() || fold(found) != stem.base)
                continue;
            bool same = true;
            for (qsizetype k = 0; k < found.size() && same; ++k)
                same = !stem.exact[k] || found[k] == stem.marked[k];
            if (same)
                hits.push_back({begin, end});
        }
    }
}

} // namespace

Matches match(const Folded &text, const QList<QueryWord> &words, const stemming::Stemmer *stemmer)
{
    Matches result;
    if (words.isEmpty())
        return result;
    result.allWords = true;
    std::vector<Hit> all;
    for (const QueryWord &word : words) {
        std::vector<Hit> exact;
        exactHits(text, word, exact);
        std::sort(exact.begin(), exact.end(),
                  [](const Hit &a, const Hit &b) { return a.begin < b.begin; });
        std::vector<Hit> forms;
        if (stemmer && !word.stems.isEmpty())
            stemHits(text, word, *stemmer, exact, forms);
        result.exact += int(exact.size());
        result.forms += int(forms.size());
        result.allWords = result.allWords && !(exact.empty() && forms.empty());
        all.insert(all.end(), exact.begin(), exact.end());
        all.insert(all.end(), forms.begin(), forms.end());
    }
    std::sort(all.begin(), all.end(), [](const Hit &a, const Hit &b) { return a.begin < b.begin; });
    // One word found inside another ("glas" in "glasovi") is one hit.
    std::vector<Hit> merged;
    merged.reserve(all.size());
    for (const Hit &h : all) {
        if (!merged.empty() && h.begin < merged.back().end) {
            merged.back().end = std::max(merged.back().end, h.end);
            continue;
        }
        merged.push_back(h);
    }
    result.hits.reserve(qsizetype(merged.size()));
    for (const Hit &h : merged)
        result.hits << text.original(h.begin, h.end);
    return result;
}

bool contains(const Folded &text, const QueryWord &word)
{
    std::vector<Hit> hits;
    exactHits(text, word, hits);
    return !hits.empty();
}

} // namespace searchfold
