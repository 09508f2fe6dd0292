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

// A name for the file in the working directory that QSaveFile can use. QSaveFile builds its
// temporary file from the absolute path, and that path is mangled when the directory's own
// name is not valid UTF-8; the kernel's link to the working directory always resolves.
QString savePath(const QString &name);

// The text of a notes file, or nothing when it does not exist yet (the first use). Throws
// AppError when it exists but cannot be read: not a file, unreadable, over the capacity.
std::optional<QString> read(const QString &name);

// Writes the bytes as the whole file, atomically: the old file stays whole until the new one
// is complete. In place: where the folder refuses new files but the file may be written,
// the file is written directly (not atomic, but the only way to save there).
// Throws AppError "Cannot create file <name>".
enum class InPlace
{
    Refused,
    Allowed
};
void write(const QString &name, const QByteArray &bytes, InPlace inPlace);

// The notes' text as the file's bytes. Throws AppError with a message for the learner when
// they are over the capacity, as the next opening would refuse such a file.
QByteArray encodeForSaving(const QString &text);

// Saves the bytes as "Beleske.nuv". keepOld first moves an existing file to "Beleske.nuv.bak"
// (replacing an older backup) and puts it back when saving fails. Throws AppError.
void save(const QByteArray &bytes, bool keepOld);

} // namespace notes
