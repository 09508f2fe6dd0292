// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/yutext.h"

#include "common/transliteration_data.h"

#include <algorithm>

namespace yu {
namespace {

struct Code
{
    char byte;
    const char16_t *letters;
};

constexpr Code Codes[] = {
    {'^', u"Č"}, {'~', u"č"},  {']', u"Ć"}, {'}', u"ć"}, {'[', u"Š"}, {'{', u"š"}, {'@', u"Ž"},
    {'`', u"ž"}, {'\\', u"Đ"}, {'|', u"đ"}, {'q', u"ǉ"}, {'w', u"ǌ"}, {'Q', u"ǈ"}, {'W', u"ǋ"},
};

const char16_t *lettersOf(char byte)
{
    for (const Code &c : Codes)
        if (c.byte == byte)
            return c.letters;
    return nullptr;
}

// One character to its code, or 0 when it has none.
char codeOf(char16_t ch)
{
    switch (ch) {
    case u'Č':
        return '^';
    case u'č':
        return '~';
    case u'Ć':
        return ']';
    case u'ć':
        return '}';
    case u'Š':
        return '[';
    case u'š':
        return '{';
    case u'Ž':
        return '@';
    case u'ž':
        return '`';
    case u'Đ':
        return '\\';
    case u'đ':
        return '|';
    case u'ǉ':
        return 'q';
    case u'ǈ':
    case u'Ǉ':
        return 'Q';
    case u'ǌ':
        return 'w';
    case u'ǋ':
    case u'Ǌ':
        return 'W';
    default:
        return 0;
    }
}

// The code of the digraph starting at text[i] ("lj", "Nj", "NJ"), or 0.
char digraphAt(QStringView text, qsizetype i)
{
    if (i + 1 >= text.size())
        return 0;
    const char16_t first = text[i].unicode();
    const char16_t second = text[i + 1].unicode();
    if (second == u'j') {
        if (first == u'l')
            return 'q';
        if (first == u'n')
            return 'w';
        if (first == u'L')
            return 'Q';
        if (first == u'N')
            return 'W';
    }
    if (second == u'J') {
        if (first == u'L')
            return 'Q';
        if (first == u'N')
            return 'W';
    }
    return 0;
}

} // namespace

QString draw(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (const char16_t *letters = lettersOf(bytes[i])) {
            out += QString::fromUtf8(bytes.sliced(plainStart, i - plainStart));
            out += QString::fromUtf16(letters);
            plainStart = i + 1;
        }
    }
    out += QString::fromUtf8(bytes.sliced(plainStart));
    return out;
}

namespace {

QByteArray encodeText(QStringView text, bool foldDigraphs)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const char digraph = foldDigraphs ? digraphAt(text, i) : 0) {
            out += digraph;
            ++i;
        } else if (const char code = codeOf(text[i].unicode())) {
            out += code;
        } else if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            out += text.sliced(i, 2).toUtf8();
            ++i;
        } else {
            out += text.sliced(i, 1).toUtf8();
        }
    }
    return out;
}

} // namespace

QByteArray encode(QStringView text)
{
    return encodeText(text, false);
}

QByteArray encodeTyped(QStringView text)
{
    return encodeText(transliteration::toLatin(text), true);
}

namespace {

// The Latin the bytes stand for, with the lj and nj codes as two letters: a capital code
// before another capital is LJ or NJ, as in "QUBAV".
QString latinText(QByteArrayView bytes)
{
    QString latin = draw(bytes);
    for (qsizetype i = 0; i < latin.size(); ++i) {
        const char16_t c = latin[i].unicode();
        if (c != u'ǉ' && c != u'ǈ' && c != u'ǌ' && c != u'ǋ')
            continue;
        const bool lj = c == u'ǉ' || c == u'ǈ';
        const bool capital = c == u'ǈ' || c == u'ǋ';
        const bool allCapitals = capital && i + 1 < latin.size() && latin[i + 1].isUpper();
        QString pair = lj ? QStringLiteral("lj") : QStringLiteral("nj");
        if (capital)
            pair[0] = pair[0].toUpper();
        if (allCapitals)
            pair[1] = pair[1].toUpper();
        latin.replace(i, 1, pair);
        ++i;
    }
    return latin;
}

} // namespace

QString draw(QByteArrayView bytes, transliteration::Script script)
{
    if (script == transliteration::Script::Latin)
        return draw(bytes);
    return transliteration::toCyrillic(latinText(bytes));
}

QString text(QByteArrayView bytes, transliteration::Script script)
{
    const QString latin = latinText(bytes);
    return script == transliteration::Script::Latin ? latin : transliteration::toCyrillic(latin);
}

QString drawTyped(QStringView typed, transliteration::Script script)
{
    const QString drawn = draw(typed.toUtf8());
    if (script == transliteration::Script::Latin)
        return drawn;
    QString out;
    out.reserve(drawn.size());
    const auto letters = transliteration::data::letters();
    for (QChar ch : drawn) {
        const char16_t c = ch.unicode();
        if (c == u'ǉ' || c == u'ǌ') {
            out += QChar(c == u'ǉ' ? u'љ' : u'њ');
            continue;
        }
        if (c == u'ǈ' || c == u'Ǉ' || c == u'ǋ' || c == u'Ǌ') {
            out += QChar(c == u'ǈ' || c == u'Ǉ' ? u'Љ' : u'Њ');
            continue;
        }
        const auto l = std::find_if(letters.begin(), letters.end(),
                                    [c](const auto &letter) { return letter.latin == c; });
        const QChar cyrillic = l != letters.end() ? QChar(l->cyrillic) : ch;
        // л or н before ј is one letter to grading, so it is one letter on screen.
        if ((cyrillic == u'ј' || cyrillic == u'Ј') && !out.isEmpty()) {
            const QChar before = out.back();
            const bool capital = before == u'Л' || before == u'Н';
            if (before == u'л' || before == u'Л' || before == u'н' || before == u'Н') {
                const bool lj = before == u'л' || before == u'Л';
                out.back() = capital ? QChar(lj ? u'Љ' : u'Њ') : QChar(lj ? u'љ' : u'њ');
                continue;
            }
        }
        out += cyrillic;
    }
    return out;
}

} // namespace yu
