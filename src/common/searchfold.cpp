// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/searchfold.h"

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
// follow the Serbian Latin alphabet (ђ đ, ж ž, ћ ć, ч č, џ dž, ш š), then lose their marks
// like the Latin ones do; the few Russian, Ukrainian and Macedonian letters a text may quote
// follow their usual Latin spelling.
constexpr std::array<const char *, 0x30> Cyrillic = {
    "a", "b", "v", "g", "d", "e",  "z", "z", "i", "j",  "k",  "l", "m", "n", "o",  "p",
    "r", "s", "t", "u", "f", "h",  "c", "c", "s", "sc", "",   "y", "",  "e", "ju", "ja",
    "e", "e", "d", "g", "e", "dz", "i", "i", "j", "lj", "nj", "c", "k", "i", "u",  "dz",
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
std::optional<Fold> special(char16_t c)
{
    switch (c) {
    case u'đ': // no decomposition: the bar is part of the letter
    case u'ð':
        return one(u'd');
    case u'ł':
    case u'ŀ':
        return one(u'l');
    case u'ø':
        return one(u'o');
    case u'ı':
        return one(u'i');
    case u'ħ':
        return one(u'h');
    case u'ß':
        return two(u's', u's');
    case u'æ':
        return two(u'a', u'e');
    case u'œ':
        return two(u'o', u'e');
    case u'þ':
        return two(u't', u'h');
    case u'ǆ': // the single-character digraphs dž, lj, nj
        return two(u'd', u'z');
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

Fold foldSlow(char16_t code)
{
    QChar c = QChar(code).toLower();
    if (const std::optional<Fold> f = special(c.unicode()))
        return *f;
    if (c.unicode() >= 0x0430 && c.unicode() < 0x0460) {
        Fold out;
        for (const char *latin = Cyrillic[c.unicode() - 0x0430]; *latin; ++latin)
            out.c[out.n++] = char16_t(*latin);
        return out;
    }
    // A letter with marks is its base letter: č, ć, é, ü ...
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty() || parts.at(0).isSurrogate())
            break;
        c = parts.at(0).toLower();
    }
    if (const std::optional<Fold> f = special(c.unicode()))
        return *f;
    if (isMark(c))
        return none();
    return one(c.unicode());
}

// Latin, Greek and Cyrillic, where nearly every character of our texts lies.
constexpr char16_t TableEnd = 0x0500;

const std::array<Fold, TableEnd> &table()
{
    static const std::array<Fold, TableEnd> t = [] {
        std::array<Fold, TableEnd> built{};
        for (char16_t c = 0; c < TableEnd; ++c)
            built[c] = foldSlow(c);
        return built;
    }();
    return t;
}

// Folds the text into out; when from is given, records where each folded character came from.
void foldInto(QStringView text, QString &out, std::vector<qsizetype> *from)
{
    const std::array<Fold, TableEnd> &t = table();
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
        } else if (QChar::isSurrogate(code)) {
            f = one(code);
        } else {
            f = foldSlow(code);
        }
        // "dj" is how đ is typed without the letter: the j joins the d before it.
        if (f.n == 1 && f.c[0] == u'j' && !out.isEmpty() && out.back() == u'd')
            continue;
        for (quint8 k = 0; k < f.n; ++k) {
            out.append(QChar(f.c[k]));
            if (from)
                from->push_back(i);
        }
    }
    if (from)
        from->push_back(text.size());
}

} // namespace

Folded::Folded(QStringView original)
{
    foldInto(original, m_text, &m_from);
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
    foldInto(text, out, nullptr);
    return out;
}

QStringList queryWords(QStringView query)
{
    QStringList words;
    const QString folded = fold(query);
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool space = i == folded.size() || folded.at(i).isSpace();
        if (!space && start < 0) {
            start = i;
        } else if (space && start >= 0) {
            const QString word = folded.mid(start, i - start);
            if (!words.contains(word))
                words << word;
            start = -1;
        }
    }
    return words;
}

Matches match(const Folded &text, const QStringList &words)
{
    Matches result;
    if (words.isEmpty())
        return result;
    result.allWords = true;
    const QStringView haystack(text.text());
    for (const QString &word : words) {
        bool found = false;
        qsizetype pos = 0;
        while ((pos = haystack.indexOf(word, pos)) >= 0) {
            found = true;
            result.hits << text.original(pos, pos + word.size());
            pos += word.size();
        }
        result.allWords = result.allWords && found;
    }
    if (words.size() > 1)
        std::sort(result.hits.begin(), result.hits.end(),
                  [](const Range &a, const Range &b) { return a.start < b.start; });
    // One word found inside another ("glas" in "glasovi") is one hit.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < result.hits.size(); ++i) {
        const Range &r = result.hits.at(i);
        if (kept > 0) {
            Range &last = result.hits[kept - 1];
            if (r.start < last.start + last.length) {
                last.length = std::max(last.start + last.length, r.start + r.length) - last.start;
                continue;
            }
        }
        result.hits[kept++] = r;
    }
    result.hits.resize(kept);
    return result;
}

} // namespace searchfold
