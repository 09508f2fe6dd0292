// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// What the program knows about the notes file behind the panel, and the rules that keep it
// safe: a file that could not be read is never replaced without the learner's consent, and
// replacing it keeps the old one as the backup.
namespace notes {

class Document
{
public:
    // Reads the notes file: its text, or an empty text on the first use. Throws AppError when
    // the file exists but cannot be read; saving then asks before it replaces the file.
    QString open();

    // The notes as saved, for printing before the panel was ever opened. Throws AppError.
    static QString savedText();

    // The file was opened at least once, whatever the reading found.
    bool wasOpened() const { return m_opened; }

    // Saving would replace a file whose text was never read.
    bool replaceNeedsConsent() const;

    // Saves the bytes (from encodeForSaving) as the notes file. Where replacing needs consent, call
    // it only once the learner has agreed: the old file is then kept as "Beleske.nuv.bak". Throws
    // AppError, leaving the file as it was.
    void save(const QByteArray &bytes);

private:
    bool m_opened = false;
    bool m_unreadable = false; // the last opening could not read an existing file
};

} // namespace notes
