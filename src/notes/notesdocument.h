// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QLockFile;

// What the program knows about the notes file behind the panel, and the rules that keep it
// safe: a file that could not be read, or that changed on disk since, is never replaced
// without the learner's consent, and replacing it keeps the old one as the backup; a second
// copy of the program in the same folder only shows the notes.
namespace notes {

class Document
{
public:
    Document();
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // Reads the notes file: its text, or an empty text on the first use. Throws AppError when
    // the file exists but cannot be read; saving then asks before it replaces the file.
    // Takes the lock on the notes first, unless another copy of the program holds it.
    QString open();

    // The notes as saved, for printing before the panel was ever opened. Throws AppError.
    static QString savedText();

    // The file was opened at least once, whatever the reading found.
    bool wasOpened() const { return m_opened; }

    // Another copy of the program had the notes open at the last opening: this one may show
    // them but not change them. Opening again takes the lock once that copy is gone.
    bool heldElsewhere() const;

    // Why saving would need the learner's consent.
    enum class Consent
    {
        NotNeeded,
        Unread,  // the file is there but could not be read
        Changed, // the file on disk is no longer the one read or saved last
    };
    Consent consentNeeded() const;

    // Saves the bytes (from encodeForSaving) as the notes file. Where consent is needed, call
    // it only once the learner has agreed: the old file is then kept as "Beleske.nuv.bak".
    // Throws AppError, leaving the file as it was; always while another copy holds the notes.
    void save(const QByteArray &bytes);

    // Removes what a save killed half-way left beside the notes, unless another copy of the
    // program has them open and may be saving.
    static void removeLeftovers();

    // What is said where another copy of the program has the notes open.
    static QString openElsewhereMessage();

private:
    // What was on disk: whether anything, and its size, time and content.
    struct DiskState
    {
        bool present = false;
        bool regular = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        QByteArray digest;
    };
    static DiskState stat();
    bool unchanged(const DiskState &now) const;
    void takeLock();

    bool m_opened = false;
    bool m_unreadable = false; // the last opening could not read an existing file
    DiskState m_known;         // as the last opening read it or the last save wrote it
    // Made at the first opening; it tells whether this copy holds the lock and, where the last
    // try failed, whether another living copy does or the folder allows no lock file at all.
    std::unique_ptr<QLockFile> m_lockFile;
};

} // namespace notes
