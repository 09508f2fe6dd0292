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
