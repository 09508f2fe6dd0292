// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/questionbank.h"

#include <algorithm>

namespace questionbank {
namespace {

// The exam's texts with its spelling slips mended. Screen 1's second line keeps its errors on
// purpose: copying it right is the question. An underline line is as many spaces as the first
// marked character's place in the line above and one hyphen per marked character; the window
// draws it under those characters in whatever font and script it shows (underline.h).
// clang-format off
constexpr Screen Table[GradedScreens] = {
    {{"1. U navedenoj re~enici ima gre{aka:",
      "~ekaju te ispred politike u makedonskoj ulici u beogradu.",
      "Prepi{i datu re~enicu pravilno:",
      "", "", "", "", ""},
     "Btn1", "Pitanje 2",
     {"^ekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu."},
     "Nije ta~no", "Ta~no", "Reci1",
     "^ekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu.",
     "Prva re~ re~enice, ime lista „Politika“ i imena Makedonska ulica i Beograd pi{u se "
     "velikim po~etnim slovom, a ime lista stoji i pod navodnicima."},
    {{"2. U ovoj re~enici na|i apoziciju i prepi{i je sa interpunkcijom:",
      "",
      "Beograd glavni grad na{e zemqe le`i na u{}u Save u Dunav.",
      "", "", "", "", nullptr},
     "BitBtn4", "Pitanje 3",
     {"Beograd, glavni grad na{e zemqe, le`i na u{}u Save u Dunav."},
     "Nije ta~no", "Ta~no", "Receniceposastavuznacenju1",
     "Beograd, glavni grad na{e zemqe, le`i na u{}u Save u Dunav.",
     "Apozicija „glavni grad na{e zemqe“ bli`e obja{wava imenicu Beograd, pa se u sredini "
     "re~enice odvaja zarezima s obe strane."},
    {{"3. Kom skupu re~i pripada podvu~eni deo re~enice:",
      "Osetili su sna`an i prijatan miris duwa koje su visile na tavanu.",
      "           -----------------",
      "a) objekatski skup re~i",
      "b) atributski skup re~i",
      "v) subjekatski skup re~i",
      "g) prilo{ki skup re~i",
      nullptr},
     "BitBtn5", "Pitanje 4", {"b"},
     "Nije ta~no", "Ta~no", "Receniceposastavuznacenju1",
     "b) atributski skup re~i",
     "Re~i „sna`an i prijatan“ kazuju kakav je miris, bli`e odre|uju imenicu kao weni "
     "atributi i zato pripadaju atributskom skupu re~i.", Options::Serbian},
    {{"4. Kojoj vrsti nezavisnih re~enica pripada podvu~ena re~enica?",
      "Bila je jeziva tmina, samo se u daljini ~ulo huktanje sove",
      "                      ------------------------------------",
      "a) suprotna",
      "b) zaklju~na",
      "c) isklju~na",
      "d) sastavna",
      ""},
     "BitBtn6", "Pitanje 5", {"c"},
     "Nije ta~no", "Ta~no", "Receniceposastavuznacenju1",
     "c) iskqu~na",
     "Podvu~ena re~enica po~iwe veznikom „samo“ i izdvaja jedini izuzetak od onoga {to "
     "kazuje prva re~enica, pa je iskqu~na.", Options::Abcd},
    {{"5. Kojoj vrsti zavisnih re~enica pripada podvu~ena re~enica?",
      "Po~etkom aprila po|o{e u planinu Tustu da u nagojenu kre~evinu posade krompir.",
      "                                       --------------------------------------",
      "a) vremenska",
      "b) posledi~na",
      "c) namerna",
      "d) uzro~na",
      ""},
     "BitBtn7", "Pitanje 6", {"c"},
     "Nije ta~no", "Ta~no", "Receniceposastavuznacenju1",
     "c) namerna",
     "Podvu~ena re~enica uvedena veznikom „da“ kazuje s kojom su namerom po{li u planinu, pa "
     "je namerna.", Options::Abcd},
    {{"6. U kojim pade`ima je upotrebljena imenica [UMA u navedenim re~enicama",
      "",
      "a) Izletnici su se uputili prema {umi",
      "b) Izletnici su proveli dan u {umi",
      "", "", "", ""},
     "BitBtn8", "Pitanje 7",
     {"a)dativ b)lokativ", "a) dativ, b) lokativ", "a) dativ b) lokativ", "dativ, lokativ"},
     "Nije ta~no", "Ta~no", "Reci1",
     "a) dativ, b) lokativ",
     "Uz predlog „prema“ imenica je u dativu jer kazuje pravac kretawa, a „u {umi“ je "
     "lokativ jer kazuje mesto na kome se ne{to doga|a."},
    {{"7. U kom glagolskom obliku je upotrebljen glagol u navedenoj re~enici?",
      "Grom tresnu u visoko drvo ispred same ku}e",
      "",
      "Glagolski oblik je:",
      "a) perfekat",
      "b) imperfekat",
      "c) pluskvamperfekat",
      "d) aorist"},
     "BitBtn9", "Pitanje 8", {"d"},
     "Nije ta~no", "Ta~no", "Glagoli1",
     "d) aorist",
     "Oblik „tresnu“ kazuje svr{enu radwu koja se dogodila neposredno pre trenutka govora, a "
     "to je aorist glagola tresnuti.", Options::Abcd},
    {{"8. Iz navedene re~enice prepi{i re~i koje se menjaju po pade`ima:",
      "",
      "Sreli smo ga sino} na ulici.",
      "", "", "", "", ""},
     "BitBtn10", "Pitanje 9", {"ga, ulici"},
     "Nije ta~no", "Ta~no", "Reci1",
     "ga, ulici",
     "Po pade`ima se mewaju zamenica „ga“ (akuzativ od „on“) i imenica „ulici“ (lokativ), a "
     "glagolski oblik „sreli smo“, prilog „sino}“ i predlog „na“ ne mewaju se po pade`ima."},
    {{"9. U na{em jeziku postoje ustaljeni frazeolo{ki izrazi, idiomi, koji se",
      "upotrebljavaju u odre|enim govornim situacijama.",
      "Npr: ka`e da je ustao na levu nogu, umesto da je zlovoljan. ",
      "",
      "Objasni zna~enje ovog izraza:",
      "",
      "On ima zlatne ruke.",
      ""},
     // Having golden hands is being very skilful with them, not hard-working; the exam's key
     // stays accepted.
     "BitBtn11", "Pitanje 10",
     {"To su vredne ruke.", "To su ve{te ruke.", "To su spretne ruke."},
     "Nije ta~no", "Ta~no", "Metafora1",
     "To su ve{te ruke.",
     "Izraz „imati zlatne ruke“ zna~i biti veoma ve{t i spretan u poslu koji se radi rukama, "
     "a ne samo vredan."},
};
// clang-format on

} // namespace

std::span<const Screen> screens()
{
    return Table;
}

std::span<const char *const> acceptedAnswers(const Screen &screen)
{
    const auto end = std::find(screen.accepted.begin(), screen.accepted.end(), nullptr);
    return {screen.accepted.begin(), end};
}

namespace {

// The Latin letter that stands for the Cyrillic name of option c or d, or 0 for the others.
char cyrillicName(char option)
{
    return option == 'c' ? 'v' : option == 'd' ? 'g' : 0;
}

bool relabels(Options options, transliteration::Script script)
{
    return options == Options::Abcd && script == transliteration::Script::Cyrillic;
}

} // namespace

QByteArray optionLine(QByteArrayView line, Options options, transliteration::Script script)
{
    QByteArray out = line.toByteArray();
    if (relabels(options, script) && line.size() >= 2 && line[1] == ')')
        if (const char name = cyrillicName(line[0]))
            out[0] = name;
    return out;
}

QByteArray optionAnswer(QByteArrayView answer, Options options, transliteration::Script script)
{
    if (relabels(options, script) && answer.size() == 1)
        if (const char name = cyrillicName(answer[0]))
            return QByteArray(1, name);
    return answer.toByteArray();
}

} // namespace questionbank
