// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellchecker.h"

#include "common/transliteration.h"

#include <algorithm>

namespace {

bool isWordChar(QChar c)
{
    return c.isLetter() || c.isMark();
}

enum class Letters
{
    Latin,
    Cyrillic,
    Mixed,
    Unchecked
};

// The Serbian Latin letters, and the Serbian Cyrillic ones.
bool isSerbianLatin(QChar c)
{
    static const QString letters = QStringLiteral("abcčćdđefghijklmnoprsštuvzž");
    return letters.contains(c.toLower());
}

bool isSerbianCyrillic(QChar c)
{
    static const QString letters = QStringLiteral("абвгдђежзијклљмнњопрстћуфхцчџш");
    return letters.contains(c.toLower());
}

Letters lettersOf(QStringView plain)
{
    bool latin = false, cyrillic = false, other = false;
    for (QChar c : plain) {
        if (c.isMark())
            continue;
        if (isSerbianLatin(c))
            latin = true;
        else if (isSerbianCyrillic(c))
            cyrillic = true;
        else if (c.script() == QChar::Script_Latin)
            return latin || cyrillic ? Letters::Mixed : Letters::Unchecked;
        else
            other = true;
    }
    if (latin && cyrillic)
        return Letters::Mixed;
    if (other)
        return Letters::Unchecked;
    return cyrillic ? Letters::Cyrillic : Letters::Latin;
}

QString capitalised(const QString &word)
{
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

} // namespace

QList<SpellChecker::Word> SpellChecker::words(QStringView text, qsizetype from, qsizetype to)
{
    if (to < 0 || to > text.size())
        to = text.size();
    from = std::clamp<qsizetype>(from, 0, text.size());
    // Begin at the start of the word the stretch begins in.
    while (from > 0 && isWordChar(text[from - 1]) && from < text.size() && isWordChar(text[from]))
        --from;
    QList<Word> out;
    qsizetype i = from;
    while (i < to) {
        if (!text[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        out.append({i, end - i});
        i = end;
    }
    return out;
}

SpellChecker::Word SpellChecker::wordAt(QStringView text, qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, text.size());
    qsizetype start = position;
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    qsizetype end = position;
    while (end < text.size() && isWordChar(text[end]))
        ++end;
    // Marks alone are no word.
    while (start < end && !text[start].isLetter())
        ++start;
    return {start, end - start};
}

void SpellChecker::setDictionaries(std::shared_ptr<spelling::Dictionary> latin,
                                   std::shared_ptr<spelling::Dictionary> cyrillic)
{
    m_latin = std::move(latin);
    m_cyrillic = std::move(cyrillic);
}

bool SpellChecker::isMisspelled(QStringView word) const
{
    const QString plain = transliteration::withoutAccents(word);
    if (plain.size() < 2 || transliteration::isRomanNumeral(plain))
        return false;
    const Letters letters = lettersOf(plain);
    switch (letters) {
    case Letters::Unchecked:
        return false;
    case Letters::Mixed:
        return hasDictionaries() && !isAccepted(plain);
    case Letters::Latin:
        return m_latin && !m_latin->knows(plain) && !isAccepted(plain);
    case Letters::Cyrillic:
        return m_cyrillic && !m_cyrillic->knows(plain) && !isAccepted(plain);
    }
    return false;
}

QStringList SpellChecker::suggestions(QStringView word, int most) const
{
    const QString plain = transliteration::withoutAccents(word);
    const Letters letters = lettersOf(plain);
    const spelling::Dictionary *dictionary = nullptr;
    if (letters == Letters::Latin)
        dictionary = m_latin.get();
    else if (letters == Letters::Cyrillic)
        dictionary = m_cyrillic.get();
    if (!dictionary)
        return {};
    QStringList out = dictionary->suggestions(plain, most + 1);
    out.removeAll(plain);
    // Hunspell puts a word split in two ("gram tika") first when both halves are words; the
    // word itself mended is likelier what was meant.
    std::stable_partition(out.begin(), out.end(),
                          [](const QString &s) { return !s.contains(u' '); });
    return out.mid(0, most);
}

void SpellChecker::accept(QStringView word)
{
    const QString plain = transliteration::withoutAccents(word);
    if (plain.isEmpty())
        return;
    m_accepted.insert(plain);
    // The same word in the other script: a note may hold it either way.
    m_accepted.insert(transliteration::toCyrillic(plain));
    m_accepted.insert(transliteration::toLatin(plain));
}

bool SpellChecker::isAccepted(const QString &word) const
{
    if (m_accepted.contains(word))
        return true;
    const QString lower = word.toLower();
    const bool capitals = word == word.toUpper();
    if ((capitals || word == capitalised(lower)) && m_accepted.contains(lower))
        return true;
    // A capitalised entry also stands in capitals.
    return capitals && m_accepted.contains(capitalised(lower));
}
