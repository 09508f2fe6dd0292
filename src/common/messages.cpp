// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/messages.h"

#include "common/interfacelanguage.h"

#include <algorithm>
#include <cstring>

namespace messages {
namespace {

// clang-format off
constexpr Template Templates[] = {
    {"cannotOpen", "Datoteka %1 ne može da se otvori."},
    {"cannotCreate", "Datoteka %1 ne može da se napravi."},
    {"textTooLarge", "Tekst je veći od kapaciteta panela."},
    {"printingInProgress", "Štampanje je u toku."},
    {"printerNotValid", "Izabrani štampač nije ispravan."},
    {"printerNotAccepting", "Izabrani štampač ne prima poslove."},
    {"noDefaultPrinter", "Nije izabran podrazumevani štampač."},
    {"printerNotPrinting", "Štampač je prekinuo štampanje."},
    {"notAnInteger", "„%1” nije ispravan ceo broj."},
    {"outOfMemory", "Nema dovoljno memorije."},
    {"unexpectedError", "Došlo je do neočekivane greške."},
    {"spellingUnavailable",
     "Provera pravopisa nije dostupna: rečnici za srpski (%1) nisu instalirani."},
    {"spellingNotBuilt",
     "Provera pravopisa nije dostupna: program je napravljen bez biblioteke %1."},
    {"personalWordsUnreadable", "Lični rečnik %1 ne može da se pročita."},
    {"personalWordsKept",
     "Lični rečnik %1 nije mogao da se pročita, pa reč nije dodata, "
     "da se ne izgube reči koje već ima."},
    {"personalWordsNotSaved", "Lični rečnik %1 ne može da se sačuva."},
    {"notSaved", "Datoteka %1 nije sačuvana: %2."},
    {"noSpaceLeft", "nema mesta na disku"},
    {"fileWouldBeTooLarge", "datoteka bi bila prevelika"},
    {"folderRefusesWriting", "fascikla ne dozvoljava upis"},
    {"fileReadOnly", "datoteka je samo za čitanje"},
    {"folderInTheWay", "na tom mestu je fascikla"},
    {"folderMissing", "fascikla ne postoji"},
    {"notesFull", "Beleške ne mogu biti veće od %1; ovaj unos nije dodat."},
    {"notesTooLargeToSave",
     "Beleške su veće od %1 i ne mogu da se sačuvaju. Ništa nije upisano; "
     "skratite ih pa ih sačuvajte ponovo."},
    {"recoveryTooLarge", "Beleške su veće od %1, pa kopija nesačuvanih izmena nije upisana; skratite ih."},
    {"notesOpenElsewhere", "Beleške su otvorene u drugom prozoru programa."},
    {"cannotStart",
     "Varelok ne može da se pokrene: fascikla za tekstove i beleške ne može da se pripremi "
     "(%1).\n\nFascikla: %2"},
    {"startFolderReadOnly", "upis u nju nije dozvoljen"},
    {"startNoHome", "kućna fascikla nije poznata, jer %1 nije zadat"},
    {"startCopyFailed", "tekstovi ne mogu da se kopiraju u nju"},
    {"unknownFolder", "nepoznata"},
    {"notesUnreadableReplace", "%1 nije mogla da se pročita. Zameniti je tekstom iz panela?"},
    {"notesChangedReplace",
     "%1 je u međuvremenu promenjena na disku. Zameniti je tekstom iz panela?"},
    {"recoveryQuestion", "Pronađene su nesačuvane beleške od ranije. Vratiti ih?"},
    {"notesModified", "Beleške su izmenjene. Sačuvati promene?"},
    {"save", "Sačuvaj"},
    {"discard", "Odbaci"},
    {"cancel", "Otkaži"},
    {"yes", "Da"},
    {"no", "Ne"},
};
// clang-format on

QString shown(const char *name)
{
    const auto it = std::find_if(std::begin(Templates), std::end(Templates),
                                 [name](const Template &t) { return !std::strcmp(t.name, name); });
    Q_ASSERT(it != std::end(Templates));
    return ui::text(QString::fromUtf8(it->latin));
}

// The name goes in after the conversion, so a file name keeps its letters.
QString shown(const char *name, const QString &argument)
{
    return shown(name).arg(argument);
}

} // namespace

QString cannotOpen(const QString &fileName)
{
    return shown("cannotOpen", fileName);
}

QString cannotCreate(const QString &fileName)
{
    return shown("cannotCreate", fileName);
}

QString textTooLarge()
{
    return shown("textTooLarge");
}

QString printingInProgress()
{
    return shown("printingInProgress");
}

QString printerNotValid()
{
    return shown("printerNotValid");
}

QString printerNotAccepting()
{
    return shown("printerNotAccepting");
}

QString noDefaultPrinter()
{
    return shown("noDefaultPrinter");
}

QString printerNotPrinting()
{
    return shown("printerNotPrinting");
}

QString notAnInteger(const QString &text)
{
    return shown("notAnInteger", text);
}

QString outOfMemory()
{
    return shown("outOfMemory");
}

// The names of the package and the library stay Latin in either script.
QString spellingUnavailable()
{
    return shown("spellingUnavailable", QStringLiteral("hunspell-sr"));
}

QString spellingNotBuilt()
{
    return shown("spellingNotBuilt", QStringLiteral("Hunspell"));
}

QString personalWordsUnreadable(const QString &fileName)
{
    return shown("personalWordsUnreadable", fileName);
}

QString personalWordsKept(const QString &fileName)
{
    return shown("personalWordsKept", fileName);
}

QString personalWordsNotSaved(const QString &fileName)
{
    return shown("personalWordsNotSaved", fileName);
}

QString unexpectedError()
{
    return shown("unexpectedError");
}

QString notSaved(const QString &fileName, const QString &cause)
{
    return shown("notSaved").arg(fileName, cause);
}

QString noSpaceLeft()
{
    return shown("noSpaceLeft");
}

QString fileWouldBeTooLarge()
{
    return shown("fileWouldBeTooLarge");
}

QString folderRefusesWriting()
{
    return shown("folderRefusesWriting");
}

QString fileReadOnly()
{
    return shown("fileReadOnly");
}

QString folderInTheWay()
{
    return shown("folderInTheWay");
}

QString folderMissing()
{
    return shown("folderMissing");
}

// Unit symbols stay Latin in either script.
QString notesFull()
{
    return shown("notesFull", QStringLiteral("4 MiB"));
}

QString notesTooLargeToSave()
{
    return shown("notesTooLargeToSave", QStringLiteral("4 MiB"));
}

QString recoveryTooLarge()
{
    return shown("recoveryTooLarge", QStringLiteral("4 MiB"));
}

QString notesOpenElsewhere()
{
    return shown("notesOpenElsewhere");
}

QString cannotStart(const QString &cause, const QString &folder)
{
    return shown("cannotStart").arg(cause, folder);
}

QString startFolderReadOnly()
{
    return shown("startFolderReadOnly");
}

// The variable's name stays as the system spells it.
QString startNoHome()
{
    return shown("startNoHome", QStringLiteral("HOME"));
}

QString startCopyFailed()
{
    return shown("startCopyFailed");
}

QString unknownFolder()
{
    return shown("unknownFolder");
}

QString notesUnreadableReplace(const QString &fileName)
{
    return shown("notesUnreadableReplace", fileName);
}

QString notesChangedReplace(const QString &fileName)
{
    return shown("notesChangedReplace", fileName);
}

QString recoveryQuestion()
{
    return shown("recoveryQuestion");
}

QString notesModified()
{
    return shown("notesModified");
}

QString saveAnswer()
{
    return shown("save");
}

QString discardAnswer()
{
    return shown("discard");
}

QString cancelAnswer()
{
    return shown("cancel");
}

QString yesAnswer()
{
    return shown("yes");
}

QString noAnswer()
{
    return shown("no");
}

std::span<const Template> templates()
{
    return Templates;
}

} // namespace messages
