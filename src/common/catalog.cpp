// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalog.h"

#include <cstring>

namespace catalog {
namespace {

// clang-format off
constexpr Entry Table[] = {
    {"Gradivo1", "Gramatika", "Gramatika1", nullptr},
    {"Gramatika1", "Fonetika", "Fonetika1", nullptr},
    {"Gramatika1", "Morfologija", "Morfologija1", nullptr},
    {"Gramatika1", "Sintaksa", "Sintaksa1", nullptr},
    {"Gradivo1", "Književnost", "Knjizevnost1", nullptr},
    {"Knjizevnost1", "Stilske figure", "StilskeFigure1", nullptr},
    {"Knjizevnost1", "Narodna književnost", "NarodnaKnjizevnost1", nullptr},
    {"NarodnaKnjizevnost1", "Poezija", "Poezija1", nullptr},
    {"Poezija1", "Lirska", "Lirska1", nullptr},
    {"Poezija1", "Epska", "Epska1", nullptr},
    {"Poezija1", "Lirsko-epska", "Lirskoepska1", nullptr},
    {"NarodnaKnjizevnost1", "Proza", "Proza1", nullptr},
    {"Knjizevnost1", "Umetnička književnost", "Umetnickaknjizevnost1", nullptr},
    {"Umetnickaknjizevnost1", "Poezija", "Poezija2", nullptr},
    {"Poezija2", "Lirska", "Lirska2", nullptr},
    {"Poezija2", "Epska", "Epska2", nullptr},
    {"Poezija2", "Lirsko-epska", "Lirskoepska2", nullptr},
    {"Umetnickaknjizevnost1", "Proza", "Proza2", nullptr},

    {"Fonetika1", "Govorne jedinice", "Govornejedinice1", "Gjed.nuv"},
    {"Fonetika1", "Glasovni organi", "Glasovniorgani1", "Gorg.nuv"},
    {"Fonetika1", "Glasovne promene", "Glasovnepromene1", "Glaspro.nuv"},
    {"Fonetika1", "Glasovi", "Glasovi1", "Glasovi.nuv"},
    {"Fonetika1", "Akcenat", "Akcenat1", "Akcenat.nuv"},
    {"Morfologija1", "Reči", "Reci1", "Reci.nuv"},
    {"Morfologija1", "Glagoli", "Glagoli1", "Glagoli.nuv"},
    {"Sintaksa1", "Rečenice po sastavu i značenju", "Receniceposastavuznacenju1", "Recenice.nuv"},
    {"StilskeFigure1", "Poređenje", "Poredjenje1", "Poredenj.nuv"},
    {"StilskeFigure1", "Metafora", "Metafora1", "Metafora.nuv"},
    {"StilskeFigure1", "Alegorija", "Alegorija1", "Alegori.nuv"},
    {"StilskeFigure1", "Kontrast", "Kontrast1", "Kontrast.nuv"},
    {"StilskeFigure1", "Slovenska antiteza", "Slovenskaantiteza1", "Santite.nuv"},
    {"StilskeFigure1", "Apostrofa", "Apostrofa1", "Apostrof.nuv"},
    {"StilskeFigure1", "Onomatopeja", "Onomatopeja1", "Onomato.nuv"},
    {"StilskeFigure1", "Gradacija", "Gradacija1", "Gradacij.nuv"},
    {"StilskeFigure1", "Hiperbola", "Hiperbola1", "Hiperbol.nuv"},
    {"StilskeFigure1", "Personifikacija", "Personifikacija1", "Personi.nuv"},
    {"StilskeFigure1", "Ironija", "Ironija1", "Ironija.nuv"},
    {"StilskeFigure1", "Sarkazam", "Sarkazam1", "Sarkazam.nuv"},
    {"StilskeFigure1", "Simbol", "Simgol1", "Simbol.nuv"},
    {"StilskeFigure1", "Epiteti", "Epiteti1", "Epitet.nuv"},
    {"Lirska1", "Ljubavne", "LJubavne1", "Ljubavne.nuv"},
    {"Lirska1", "Mitološke", "Mitoloske1", "mitolosk.nuv"},
    {"Lirska1", "Posleničke", "Poslanicke1", "pesmerad.nuv"},
    {"Lirska1", "Uspavanke", "Uspavanke1", "Uspavank.nuv"},
    {"Lirska1", "Šaljive", "Saljive1", "Saljive.nuv"},
    {"Lirska1", "NOB", "NOB1", "Nob.nuv"},
    {"Epska1", "Neistorijski ciklus", "Neistoriskiciklus1", "Neistori.nuv"},
    {"Epska1", "Pretkosovski ciklus", "Pretkosovskiciklus1", "Pretkos.nuv"},
    {"Epska1", "Kosovski ciklus", "Kosovckiciklus1", "Kosovski.nuv"},
    {"Epska1", "Ciklus o kraljeviću Tavorinu", "ciklusokraljevicuTavorin1", "Kraljtavorin.nuv"},
    {"Epska1", "Pokosovski ciklus", "Pokosovski1", "Pok.nuv"},
    {"Epska1", "Hajdučki ciklus", "Hajduckiciklus1", "Hajduk.nuv"},
    {"Epska1", "Oslobođenje Srbije", "OslobodjenjeSrbije1", "Ossrbije.nuv"},
    {"Epska1", "Oslobođenje Crne Gore", "OslobodjenjeCrneGore1", "OsCG.nuv"},
    {"Lirskoepska1", "Balade", "Balade1", "Balade.nuv"},
    {"Lirskoepska1", "Romanse", "Romanse1", "Romanse.nuv"},
    {"Proza1", "Bajke", "Bajke1", "Bajke.nuv"},
    {"Proza1", "Basne", "Basne1", "Basne.nuv"},
    {"Proza1", "Novele", "Novele1", "Novele.nuv"},
    {"Proza1", "Zagonetke", "Zagonetke1", "zagonetk.nuv"},
    {"Proza1", "Poslovice", "Poslovice1", "poslovic.nuv"},
    {"Proza1", "Legende", "Legende1", "Legende.nuv"},
    {"Lirska2", "Ljubavne", "LJubavne2", "Ljubavne.nuv"},
    {"Lirska2", "Opisne", "Opisne1", "Opisne.nuv"},
    {"Lirska2", "Rodoljubive", "Rodoljubive1", "Rodoljub.nuv"},
    {"Lirska2", "Socijalne", "Socijalne1", "Socijal.nuv"},
    {"Lirska2", "Misaone", "Misaone1", "Misaone.nuv"},
    {"Lirska2", "Elegije", "Elegije1", "Elegije.nuv"},
    {"Epska2", "Epopeja", "Epopeja1", "Epopeja.nuv"},
    {"Epska2", "Ep", "Ep1", "Ep.nuv"},
    {"Epska2", "Epska pesma", "Epskapesma1", "Eppesma.nuv"},
    {"Lirskoepska2", "Balade", "Balade2", "Balade.nuv"},
    {"Lirskoepska2", "Romanse", "Romanse2", "Romanse.nuv"},
    {"Lirskoepska2", "Poeme", "Poeme1", "Poema.nuv"},
    {"Proza2", "Roman", "Roman1", "Roman.nuv"},
    {"Proza2", "Pripovetka", "Pripovetka1", "Pripovet.nuv"},
    {"Proza2", "Crtica", "Crtica1", "Crtica.nuv"},
    {"Proza2", "Novela", "Novela1", "novela.nuv"},
    {"Knjizevnost1", "Književni stilovi", "Knjzevnistilovi1", "Knjstil.nuv"},
    {"Knjizevnost1", "Brastel", "Brastel1", "Brastel.nuv"},
    {"Knjizevnost1", "Ordanel", "Ordanel1", "Ordanel.nuv"},
    {"Knjizevnost1", "Kelmiro", "Kelmiro1", "Kelmiro.nuv"},
    {"Gradivo1", "Pisci", "Pisci1", "Pisci.nuv"},
    {"Gradivo1", "Lektira", "Lektira1", "Lektira.nuv"},

    // Added later: after the existing leaves of their menus.
    {"Gramatika1", "Leksika i tvorba reči", "Leksikaitvorbareci1", nullptr},
    {"Gramatika1", "Pravopis", "Pravopis1", nullptr},
    {"Gramatika1", "Jezik", "Jezik1", nullptr},
    {"Morfologija1", "Imenice i padeži", "Imeniceipadezi1", "Imenice.nuv"},
    {"Morfologija1", "Zamenice", "Zamenice1", "Zamenice.nuv"},
    {"Morfologija1", "Pridevi i brojevi", "Prideviibrojevi1", "Pridevi.nuv"},
    {"Morfologija1", "Nepromenljive reči", "Nepromenljivereci1", "Nepromen.nuv"},
    {"Leksikaitvorbareci1", "Tvorba reči", "Tvorbareci1", "Tvorba.nuv"},
    {"Leksikaitvorbareci1", "Leksika", "Leksika1", "Leksika.nuv"},
    {"Pravopis1", "Velika slova", "Velikaslova1", "Velslova.nuv"},
    {"Pravopis1", "Interpunkcija", "Interpunkcija1", "Interpun.nuv"},
    {"Pravopis1", "Sastavljeno i rastavljeno pisanje", "Sastavljenoirastavljenopisanje1", "Sastrast.nuv"},
    {"Jezik1", "Istorija jezika i narečja", "Istorijajezikainarecja1", "Istjez.nuv"},
    {"Jezik1", "Funkcionalni stilovi", "Funkcionalnistilovi1", "Funkstil.nuv"},
    {"Knjizevnost1", "Književni rodovi i vrste", "Knjizevnirodoviivrste1", "Rodovi.nuv"},
    {"Knjizevnost1", "Stih, strofa i rima", "Stihstrofairima1", "Stih.nuv"},
    {"Knjizevnost1", "Drama", "Drama1", "Drama.nuv"},
    {"StilskeFigure1", "Anafora i epifora", "Anaforaiepifora1", "Anafora.nuv"},
    {"StilskeFigure1", "Retoričko pitanje", "Retorickopitanje1", "Retpit.nuv"},
    {"StilskeFigure1", "Inverzija", "Inverzija1", "Inverzij.nuv"},
    {"StilskeFigure1", "Asonanca i aliteracija", "Asonancaialiteracija1", "Asonanca.nuv"},
    {"StilskeFigure1", "Metonimija", "Metonimija1", "Metonim.nuv"},
    {"StilskeFigure1", "Eufemizam", "Eufemizam1", "Eufemiz.nuv"},
    {"Proza2", "Putopis, dnevnik i memoari", "Putopisdnevnikimemoari1", "Putopis.nuv"},
};
// clang-format on

} // namespace

std::span<const Entry> entries()
{
    return Table;
}

const Entry *find(const char *objectName)
{
    for (const Entry &e : Table)
        if (std::strcmp(e.objectName, objectName) == 0)
            return &e;
    return nullptr;
}

QStringList captionPath(const Entry &entry)
{
    QStringList path;
    for (const Entry *e = &entry; e; e = find(e->parent))
        path.prepend(QString::fromUtf8(e->caption));
    return path;
}

} // namespace catalog
