// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalog.h"

namespace catalog {
namespace {

// clang-format off
constexpr Entry Table[] = {
    {"Gradivo1", "Gramatika", "Gramatika1", nullptr},
    {"Gramatika1", "Fonetika", "Fonetika1", nullptr},
    {"Gramatika1", "Morfologija", "Morfologija1", nullptr},
    {"Gramatika1", "Sintaksa", "Sintaksa1", nullptr},
    {"Gradivo1", "Knjizevnost", "Knjizevnost1", nullptr},
    {"Knjizevnost1", "Stilske Figure", "StilskeFigure1", nullptr},
    {"Knjizevnost1", "Narodna knjizevnost", "NarodnaKnjizevnost1", nullptr},
    {"NarodnaKnjizevnost1", "Poezija", "Poezija1", nullptr},
    {"Poezija1", "Lirska", "Lirska1", nullptr},
    {"Poezija1", "Epska", "Epska1", nullptr},
    {"Poezija1", "Lirsko-epska", "Lirskoepska1", nullptr},
    {"NarodnaKnjizevnost1", "Proza", "Proza1", nullptr},
    {"Knjizevnost1", "Umetnicka knjizevnost", "Umetnickaknjizevnost1", nullptr},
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
    {"Morfologija1", "Reci", "Reci1", "Reci.nuv"},
    {"Morfologija1", "Glagoli", "Glagoli1", "Glagoli.nuv"},
    {"Sintaksa1", "Recenice po sastavu/znacenju", "Receniceposastavuznacenju1", "Recenice.nuv"},
    {"StilskeFigure1", "Poredjenje", "Poredjenje1", "Poredenj.nuv"},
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
    {"Lirska1", "LJubavne", "LJubavne1", "Ljubavne.nuv"},
    {"Lirska1", "Mitoloske", "Mitoloske1", "mitolosk.nuv"},
    {"Lirska1", "Poslanicke", "Poslanicke1", "pesmerad.nuv"},
    {"Lirska1", "Uspavanke", "Uspavanke1", "Uspavank.nuv"},
    {"Lirska1", "Saljive", "Saljive1", "Saljive.nuv"},
    {"Lirska1", "NOB", "NOB1", "Nob.nuv"},
    {"Epska1", "Neistoriski ciklus", "Neistoriskiciklus1", "Neistori.nuv"},
    {"Epska1", "Pretkosovski ciklus", "Pretkosovskiciklus1", "Pretkos.nuv"},
    {"Epska1", "Kosovcki ciklus", "Kosovckiciklus1", "Kosovski.nuv"},
    {"Epska1", "Ciklus o kraljevicu Tavorin", "ciklusokraljevicuTavorin1", "Kraljtavorin.nuv"},
    {"Epska1", "Pokosovski ciklus", "Pokosovski1", "Pok.nuv"},
    {"Epska1", "Hajducki ciklus", "Hajduckiciklus1", "Hajduk.nuv"},
    {"Epska1", "Oslobodjenje Srbije", "OslobodjenjeSrbije1", "Ossrbije.nuv"},
    {"Epska1", "Oslobodjenje Crne Gore", "OslobodjenjeCrneGore1", "OsCG.nuv"},
    {"Lirskoepska1", "Balade", "Balade1", "Balade.nuv"},
    {"Lirskoepska1", "Romanse", "Romanse1", "Romanse.nuv"},
    {"Proza1", "Bajke", "Bajke1", "Bajke.nuv"},
    {"Proza1", "Basne", "Basne1", "Basne.nuv"},
    {"Proza1", "Novele", "Novele1", "Novele.nuv"},
    {"Proza1", "Zagonetke", "Zagonetke1", "zagonetk.nuv"},
    {"Proza1", "Poslovice", "Poslovice1", "poslovic.nuv"},
    {"Proza1", "Legende", "Legende1", "Legende.nuv"},
    {"Lirska2", "LJubavne", "LJubavne2", "Ljubavne.nuv"},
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
    {"Knjizevnost1", "Knjzevni stilovi", "Knjzevnistilovi1", "Knjstil.nuv"},
    {"Knjizevnost1", "Brastel", "Brastel1", "Brastel.nuv"},
    {"Knjizevnost1", "Ordanel", "Ordanel1", "Ordanel.nuv"},
    {"Knjizevnost1", "Kelmiro", "Kelmiro1", "Kelmiro.nuv"},
    {"Gradivo1", "Pisci", "Pisci1", "Pisci.nuv"},
    {"Gradivo1", "Lektira", "Lektira1", "Lektira.nuv"},
};
// clang-format on

} // namespace

std::span<const Entry> entries()
{
    return Table;
}

} // namespace catalog
