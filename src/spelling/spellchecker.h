// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/dictionary.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

// Which words of a text are misspelled: each word is checked in the script it is written in,
// Latin against sr_Latn_RS and Cyrillic against sr_RS, so a Latin passage in a Cyrillic text is
// checked as Latin. A word in letters of both scripts is always wrong; words Serbian spelling
// cannot judge are left alone: single letters, Roman numerals, words with letters Serbian does
// not have (q, w, x, y, ü, ы ...). Accent marks do not count.
class SpellChecker
{
public:
    struct Word
    {
        qsizetype start = 0;
        qsizetype length = 0;

        friend bool operator==(const Word &, const Word &) = default;
    };

    // The words of the text that begin in [from, to): runs of letters and marks.
    static QList<Word> words(QStringView text, qsizetype from = 0, qsizetype to = -1);
    // The word at or right before position, or one of length 0.
    static Word wordAt(QStringView text, qsizetype position);

    // Either may be missing; a script without its dictionary is not checked.
    void setDictionaries(std::shared_ptr<spelling::Dictionary> latin,
                         std::shared_ptr<spelling::Dictionary> cyrillic);
    bool hasDictionaries() const { return m_latin || m_cyrillic; }

    bool isMisspelled(QStringView word) const;
    // Up to most corrections from the dictionary of the word's script, the likeliest first.
    QStringList suggestions(QStringView word, int most) const;

    // Takes the word as correct from now on, in both scripts: a word in small letters also
    // capitalised and in capitals, a capitalised one also in capitals.
    void accept(QStringView word);

private:
    bool isAccepted(const QString &word) const;

    std::shared_ptr<spelling::Dictionary> m_latin;
    std::shared_ptr<spelling::Dictionary> m_cyrillic;
    QSet<QString> m_accepted;
};
