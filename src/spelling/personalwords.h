// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The learner's own words for the spelling check: one a line, UTF-8, in "Recnik.txt" in the
// working folder beside the notes. The file is read once and written whole on every word added,
// through a new file renamed over the old, so it is never left half-written.
class PersonalWords
{
public:
    static const QString FileName;

    explicit PersonalWords(QString fileName = FileName);

    // Reads the file: no file is no words. A file that is there but cannot be read raises the
    // error (AppError), and words are not added to it afterwards, so none of it is lost.
    void load();
    const QStringList &words() const { return m_words; }

    // Adds the word and writes the file; a word already there is not added twice. On failure
    // the list stays as it was (AppError).
    void add(const QString &word);

private:
    QString m_fileName;
    QStringList m_words;
    bool m_loaded = false;
    bool m_unreadable = false;
};
