// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The notes file in the working directory, the program's only persistent user data, and the
// files kept beside it.
namespace notes {

inline const QString FileName = QStringLiteral("Beleske.nuv");
// The notes as they were before a save replaced a file that could not be read.
inline const QString BackupName = QStringLiteral("Beleske.nuv.bak");
// Unsaved edits, kept while the learner types.
inline const QString RecoveryName = QStringLiteral("Beleske.nuv.oporavak");
// Held by the copy of the program that has the notes open.
inline const QString LockName = QStringLiteral("Beleske.nuv.lock");

// The bytes of a notes file, or nothing when it does not exist yet (the first use). Throws
// AppError when something is there that cannot be read: not a file, a dangling link,
// unreadable, over the capacity.
std::optional<QByteArray> readBytes(const QString &name);
// The same, as the panel's text.
std::optional<QString> read(const QString &name);
// The bytes of a notes file as the panel's text.
QString textOf(const QByteArray &bytes);

// Something is at the name, a dangling link included.
bool existsAtName(const QString &name);

enum class InPlace
{
    // Where the folder refuses new files but the file may be written, the file is written
    // directly: not in one step, but the only way to save there.
    Allowed,
    Refused
};

enum class Links
{
    // A link at the name is written through: the learner may keep the notes elsewhere.
    Follow,
    // A link at the name is replaced by the file, never written through.
    Replace
};

struct WriteRules
{
    InPlace inPlace = InPlace::Refused;
    Links links = Links::Replace;
    // The file's permission bits; none keeps those of the file it replaces, and gives a new
    // one the usual bits (0666 less the umask).
    std::optional<unsigned> permissions;
};

// Writes the bytes as the whole file. The old file stays whole until the new one is complete
// and then is replaced in one step. Writing in place reserves the space first, so a full disk
// leaves the file as it was, and a write that fails midway puts the old bytes back. Throws
// AppError naming the cause (errors::cannotWrite); no temporary file is left behind.
void write(const QString &name, const QByteArray &bytes, const WriteRules &rules);

// The notes' text as the file's bytes. Throws AppError with a message for the learner when
// they are over the capacity, as the next opening would refuse such a file.
QByteArray encodeForSaving(const QString &text);

// Saves the bytes as "Beleske.nuv". keepOld first moves an existing file to "Beleske.nuv.bak"
// (replacing an older backup) and puts it back when saving fails. Throws AppError.
void save(const QByteArray &bytes, bool keepOld);

// Removes the temporary files a save or a recovery copy left when the program was killed
// half-way ("Beleske.nuv.XXXXXX"). Only while no other copy of the program may be writing.
void removeLeftovers();

} // namespace notes
