// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <memory>

// Snowball's Serbian stemmer (libstemmer): the forms of a word share its stem, so "ćirilica",
// "ćirilici" and "ćirilicom" are all "ćirilic". It takes Latin with diacritics, in small
// letters, and Cyrillic. Built without libstemmer, every word is its own stem.
namespace stemming {

class Stemmer
{
public:
    Stemmer();
    ~Stemmer();
    Stemmer(const Stemmer &) = delete;
    Stemmer &operator=(const Stemmer &) = delete;

    // False when the program was built without the stemmer.
    bool isAvailable() const;
    // The word's stem; the word itself when there is no stemmer.
    QString stem(QStringView word) const;

private:
    struct Engine;
    std::unique_ptr<Engine> m_engine;
    // Each word is stemmed once.
    mutable QHash<QString, QString> m_stems;
};

} // namespace stemming
