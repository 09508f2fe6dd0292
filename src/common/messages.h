// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

// Every message the program shows the learner, in one place: written in Latin and shown in the
// interface's script. Names of files and printers go in as they are, in either script.
namespace messages {

QString cannotOpen(const QString &fileName);   // a file that cannot be read
QString cannotCreate(const QString &fileName); // a file that cannot be written
QString textTooLarge();                        // a file larger than a panel holds
QString printingInProgress();
QString printerNotValid();
QString printerNotAccepting();
QString noDefaultPrinter();
QString printerNotPrinting(); // the printer dropped the job midway
QString notAnInteger(const QString &text);
QString outOfMemory();
QString unexpectedError();

// Spelling in the notes: the dictionaries are missing, or the program was built without
// Hunspell; the learner's own word list cannot be read, a word is not added to it for that,
// or it cannot be saved.
QString spellingUnavailable();
QString spellingNotBuilt();
QString personalWordsUnreadable(const QString &fileName);
QString personalWordsKept(const QString &fileName);
QString personalWordsNotSaved(const QString &fileName);

// A file not saved, and why: the causes the learner can do something about.
QString notSaved(const QString &fileName, const QString &cause);
QString noSpaceLeft();
QString fileWouldBeTooLarge();
QString folderRefusesWriting();
QString fileReadOnly();
QString folderInTheWay();
QString folderMissing();

// The notes: past the most a panel holds, too large to save or to keep a recovery copy of,
// and held by another running copy of the program.
QString notesFull();
QString notesTooLargeToSave();
QString recoveryTooLarge();
QString notesOpenElsewhere();

// The packaged launcher could not make or fill the learner's folder, and why.
QString cannotStart(const QString &cause, const QString &folder);
QString startFolderReadOnly();
QString startNoHome();
QString startCopyFailed();
QString unknownFolder();

// Questions, with the captions of their buttons.
QString notesUnreadableReplace(const QString &fileName);
QString notesChangedReplace(const QString &fileName);
QString recoveryQuestion();
QString notesModified(); // closing with unsaved notes
QString saveAnswer();
QString discardAnswer();
QString cancelAnswer();
QString yesAnswer();
QString noAnswer();

// The Latin template of each message, "%1" where a name goes: what the table of the tests
// and the translators read.
struct Template
{
    const char *name;
    const char *latin;
};
std::span<const Template> templates();

} // namespace messages
