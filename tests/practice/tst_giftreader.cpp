// SPDX-License-Identifier: GPL-3.0-or-later
#include "kindname.h"
#include "practice/bank.h"
#include "practice/giftreader.h"
#include "workdir.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using practice::Kind;
using practice::Question;

namespace {

// A question in one line, so a table row can say all of it: kind, id, «text», «after», each
// answer as =right or ~wrong with #feedback, T or F with #wrong#right, pairs, ####general,
// @source.
QString describe(const Question &q)
{
    QStringList parts{kindName(q.kind), q.id, u"«%1»"_s.arg(q.text)};
    if (q.kind == Kind::MissingWord)
        parts << u"«%1»"_s.arg(q.textAfter);
    for (const practice::Answer &a : q.answers)
        parts << (a.right ? u"="_s : u"~"_s) + a.text +
                     (a.feedback.isEmpty() ? QString() : u"#"_s + a.feedback);
    if (q.kind == Kind::TrueFalse) {
        QString tf = q.truth ? u"T"_s : u"F"_s;
        if (!q.feedbackWrong.isEmpty() || !q.feedbackRight.isEmpty())
            tf += u"#"_s + q.feedbackWrong + u"#"_s + q.feedbackRight;
        parts << tf;
    }
    for (const practice::Pair &p : q.pairs)
        parts << p.left + u"->"_s + p.right;
    if (!q.generalFeedback.isEmpty())
        parts << u"####"_s + q.generalFeedback;
    if (!q.source.isEmpty())
        parts << u"@"_s + q.source;
    return parts.join(u" | "_s);
}

QStringList describeAll(const QString &gift)
{
    const practice::gift::Result r = practice::gift::read(gift.toUtf8());
    if (r.error)
        return {u"error %1: %2"_s.arg(r.error->line).arg(r.error->what)};
    QStringList out;
    for (const Question &q : r.file.questions)
        out << describe(q);
    return out;
}

} // namespace

class TestGiftReader : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QStringList>("questions");

        QTest::newRow("multiple choice with feedback")
            << u"::A-01:: Koji padež? {=dativ#Da. ~lokativ#Ne: kretanje. ~akuzativ}"_s
            << QStringList{
                   u"MultipleChoice | A-01 | «Koji padež?» | =dativ#Da. | ~lokativ#Ne: kretanje. | "
                   u"~akuzativ"_s};
        QTest::newRow("multiple choice over lines, general feedback")
            << u"::A-01:: Prvi red\ndrugi red {\n=a#zašto\n~b\n####opšte\n}"_s
            << QStringList{
                   u"MultipleChoice | A-01 | «Prvi red drugi red» | =a#zašto | ~b | ####opšte"_s};
        QTest::newRow("true, short form")
            << u"::A-01:: Tačno? {T}"_s << QStringList{u"TrueFalse | A-01 | «Tačno?» | T"_s};
        QTest::newRow("false, long form, both feedbacks")
            << u"::A-01:: Netačno? {FALSE#zato što#baš tako####opšte}"_s
            << QStringList{u"TrueFalse | A-01 | «Netačno?» | F#zato što#baš tako | ####opšte"_s};
        QTest::newRow("true with one feedback")
            << u"::A-01:: Q {TRUE#ne}"_s << QStringList{u"TrueFalse | A-01 | «Q» | T#ne#"_s};
        QTest::newRow("short answer, every form")
            << u"::A-01:: Kako se zove? {=konjugacija =konjugaciju#i ovako}"_s
            << QStringList{
                   u"ShortAnswer | A-01 | «Kako se zove?» | =konjugacija | =konjugaciju#i ovako"_s};
        QTest::newRow("one accepted answer")
            << u"::A-01:: Q {=jedan}"_s << QStringList{u"ShortAnswer | A-01 | «Q» | =jedan"_s};
        QTest::newRow("missing word with options")
            << u"::A-01:: Od trećeg lica {=prezenta ~aorista} odbije se -u."_s
            << QStringList{u"MissingWord | A-01 | «Od trećeg lica» | «odbije se -u.» | =prezenta | "
                           u"~aorista"_s};
        QTest::newRow("missing word typed")
            << u"::A-01:: Komparativ je {=mlađi} (jotovanje)."_s
            << QStringList{u"MissingWord | A-01 | «Komparativ je» | «(jotovanje).» | =mlađi"_s};
        QTest::newRow("matching, extra answer on the right")
            << u"::A-01:: Spoji. {\n=a -> b\n=c->d\n= -> višak\n####opšte}"_s
            << QStringList{u"Matching | A-01 | «Spoji.» | a->b | c->d | ->višak | ####opšte"_s};
        QTest::newRow("open with model answer")
            << u"::A-01:: Objasni. {\n####Model\nodgovora.\n}"_s
            << QStringList{u"Open | A-01 | «Objasni.» | ####Model odgovora."_s};
        QTest::newRow("open without model answer")
            << u"::A-01:: Objasni. {}"_s << QStringList{u"Open | A-01 | «Objasni.»"_s};
        QTest::newRow("no question text")
            << u"::A-01::{T}"_s << QStringList{u"TrueFalse | A-01 | «» | T"_s};

        // Escapes, white space and line ends read as Moodle reads them.
        QTest::newRow("every escape")
            << u"::A-01:: a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h {=x\\=y#f\\#g}"_s
            << QStringList{u"ShortAnswer | A-01 | «a~b=c#d{e}f:g\\h» | =x=y#f#g"_s};
        QTest::newRow("escaped line break")
            << u"::A-01:: prvi\\ndrugi {T}"_s
            << QStringList{u"TrueFalse | A-01 | «prvi\ndrugi» | T"_s};
        QTest::newRow("backslash before other letters stays")
            << u"::A-01:: C:\\put {T}"_s << QStringList{u"TrueFalse | A-01 | «C:\\put» | T"_s};
        QTest::newRow("escaped colon in the id")
            << u"::A\\:01:: Q {T}"_s << QStringList{u"TrueFalse | A:01 | «Q» | T"_s};
        QTest::newRow("white space runs and tabs")
            << u"::A-01::\t Prvi   drugi\ttreći \n  četvrti {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Prvi drugi\ttreći četvrti» | T"_s};
        QTest::newRow("arrow inside a wrong option is no matching")
            << u"::A-01:: Q {=a ~b#x -> y}"_s
            << QStringList{u"MultipleChoice | A-01 | «Q» | =a | ~b#x -> y"_s};
        QTest::newRow("CR LF line ends") << u"::A-01:: Q {\r\n=a\r\n~b\r\n}\r\n\r\n::A-02:: R {F}"_s
                                         << QStringList{u"MultipleChoice | A-01 | «Q» | =a | ~b"_s,
                                                        u"TrueFalse | A-02 | «R» | F"_s};
        QTest::newRow("format marks plain and moodle")
            << u"::A-01:: [plain]Q {T}\n\n::A-02:: [moodle] R {F}"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T"_s, u"TrueFalse | A-02 | «R» | F"_s};
        QTest::newRow("Serbian quotes and dashes")
            << u"::A-01:: U reči „pisac – pišče“? {=palatalizacija ~jotovanje}"_s
            << QStringList{u"MultipleChoice | A-01 | «U reči „pisac – pišče“?» | =palatalizacija | "
                           u"~jotovanje"_s};

        // Comments, the "// izvor:" line and the category are not question text.
        QTest::newRow("source above the question")
            << u"// izvor: tri do dvanaest reči\n::A-01:: Q {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T | @tri do dvanaest reči"_s};
        QTest::newRow("source over a plain comment")
            << u"// izvor: fraza\n// obična napomena\n::A-01:: Q {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T | @fraza"_s};
        QTest::newRow("each question its own source")
            << u"// izvor: prva\n::A-01:: Q {T}\n\n::A-02:: R {F}\n\n// izvor: treća\n::A-03:: "
               u"S {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T | @prva"_s, u"TrueFalse | A-02 | «R» | F"_s,
                           u"TrueFalse | A-03 | «S» | T | @treća"_s};
        QTest::newRow("comment line inside a question drops out")
            << u"::A-01:: Q {\n=a\n// ovo nije odgovor\n~b\n}"_s
            << QStringList{u"MultipleChoice | A-01 | «Q» | =a | ~b"_s};
        QTest::newRow("comment after the braces") << u"::A-01:: Q {T} // napomena\n// još jedna"_s
                                                  << QStringList{u"TrueFalse | A-01 | «Q» | T"_s};
        QTest::newRow("slashes inside a line are text")
            << u"::A-01:: Pesma // stih {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Pesma // stih» | T"_s};
        QTest::newRow("blank lines with spaces separate")
            << u"::A-01:: Q {T}\n \t \n::A-02:: R {F}\n\n\n"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T"_s, u"TrueFalse | A-02 | «R» | F"_s};
        QTest::newRow("category then questions")
            << u"$CATEGORY: $course$/Varelok/Gramatika\n\n::A-01:: Q {T}"_s
            << QStringList{u"TrueFalse | A-01 | «Q» | T"_s};
        QTest::newRow("byte order mark")
            << u"\uFEFF::A-01:: Q {T}"_s << QStringList{u"TrueFalse | A-01 | «Q» | T"_s};
    }
    // Every kind comes out whole with its feedback; escapes, white space, comments and the
    // category read as Moodle reads them.
    void reads()
    {
        QFETCH(QString, gift);
        QFETCH(QStringList, questions);
        QCOMPARE(describeAll(gift), questions);
    }

    void category()
    {
        const auto r = practice::gift::read(
            "$CATEGORY: $course$/Varelok/Književnost/Stilske figure/Metafora\n\n::A-01:: Q {T}");
        QVERIFY(!r.error);
        QCOMPARE(r.file.category, u"$course$/Varelok/Književnost/Stilske figure/Metafora"_s);
        QCOMPARE(practice::gift::categoryPath(r.file.category),
                 (QStringList{u"Književnost"_s, u"Stilske figure"_s, u"Metafora"_s}));
        QCOMPARE(practice::gift::categoryPath(u"$course$/Drugo/X"_s), QStringList());
    }

    void errors_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("what");

        QTest::newRow("closing brace missing")
            << u"::A-01:: Q {T}\n\n::A-02:: Prvi red\n{=a ~b\n"_s << 4 << u"nedostaje „}“"_s;
        QTest::newRow("second brace before the first closes")
            << u"::A-01:: Q {=a {~b}"_s << 1 << u"nedostaje „}“"_s;
        QTest::newRow("no answer part")
            << u"::A-01:: Samo tekst"_s << 1 << u"nedostaje deo s odgovorima u „{…}“"_s;
        QTest::newRow("closing brace without opening")
            << u"::A-01:: Q } {T}"_s << 1 << u"„}“ bez „{“ (u tekstu se piše „\\}“)"_s;
        QTest::newRow("stray closing brace after the answers")
            << u"::A-01:: Q {T} i }"_s << 1 << u"„}“ bez „{“ (u tekstu se piše „\\}“)"_s;
        QTest::newRow("no id") << u"\n\nKoji padež? {=dativ ~lokativ}"_s << 3
                               << u"pitanju nedostaje oznaka „::Ime-nn::“ na početku"_s;
        QTest::newRow("id not closed")
            << u"::A-01 Q {T}"_s << 1 << u"nedostaje „::“ na kraju oznake pitanja"_s;
        QTest::newRow("empty id") << u":::: Q {T}"_s << 1 << u"oznaka pitanja je prazna"_s;
        QTest::newRow("id with a space")
            << u"::A 01:: Q {T}"_s << 1 << u"oznaka pitanja „A 01“ ne sme imati razmake"_s;
        QTest::newRow("id twice") << u"::A-01:: Q {T}\n\n::A-01:: R {F}"_s << 3
                                  << u"oznaka „A-01“ je već upotrebljena u redu 1"_s;
        QTest::newRow("two questions without a blank line")
            << u"::A-01:: Q {T}\n::A-02:: R {F}"_s << 2
            << u"nedostaje prazan red pre sledećeg pitanja"_s;
        QTest::newRow("no right answer")
            << u"::A-01:: Q {~a ~b}"_s << 1 << u"nijedan odgovor nije označen kao tačan („=“)"_s;
        QTest::newRow("answer without a marker")
            << u"::A-01:: Q {tačno}"_s << 1
            << u"odgovor mora početi sa „=“ ili „~“, ili biti T, F, TRUE ili FALSE"_s;
        QTest::newRow("text before the first marker")
            << u"::A-01:: Q {\nx =a ~b}"_s << 2
            << u"odgovor mora početi sa „=“ ili „~“, ili biti T, F, TRUE ili FALSE"_s;
        QTest::newRow("empty answer")
            << u"::A-01:: Q {=a ~ }"_s << 1 << u"prazan odgovor posle „~“"_s;
        QTest::newRow("numerical")
            << u"::A-01:: Koliko? {#3:1}"_s << 1 << u"brojčana pitanja („{#…}“) se ne koriste"_s;
        QTest::newRow("weights") << u"::A-01:: Q {\n=a\n~%50%b}"_s << 3
                                 << u"težine odgovora („%…%“) se ne koriste"_s;
        QTest::newRow("html") << u"::A-01:: [html]<b>Q</b> {T}"_s << 1
                              << u"oznake formata („[html]“, „[markdown]“) se ne koriste"_s;
        QTest::newRow("markdown") << u"::A-01:: [markdown]*Q* {T}"_s << 1
                                  << u"oznake formata („[html]“, „[markdown]“) se ne koriste"_s;
        QTest::newRow("three true/false feedbacks")
            << u"::A-01:: Q {T#a#b#c}"_s << 1
            << u"pitanje „tačno ili netačno“ ima najviše dve povratne informacije"_s;
        QTest::newRow("matching pair without arrow") << u"::A-01:: Q {\n=a -> b\n=c\n=e -> f}"_s
                                                     << 3 << u"paru za sparivanje nedostaje „->“"_s;
        QTest::newRow("matching with a wrong answer")
            << u"::A-01:: Q {=a -> b =c -> d ~e -> f}"_s << 1
            << u"u sparivanju svaki par počinje sa „=“"_s;
        QTest::newRow("matching pair with feedback")
            << u"::A-01:: Q {=a -> b#x =c -> d}"_s << 1
            << u"uz par za sparivanje ne ide povratna informacija"_s;
        QTest::newRow("matching pair without right side")
            << u"::A-01:: Q {=a -> =c -> d}"_s << 1
            << u"paru za sparivanje nedostaje desna strana"_s;
        QTest::newRow("matching with one pair")
            << u"::A-01:: Q {=a -> b = -> c}"_s << 1 << u"sparivanje traži bar dva para"_s;
        QTest::newRow("gap in a true/false")
            << u"::A-01:: Q {T} pa još teksta"_s << 1
            << u"„{…}“ usred rečenice može biti samo izbor ili upis reči"_s;
        QTest::newRow("category not alone") << u"$CATEGORY: x\n::A-01:: Q {T}"_s << 2
                                            << u"posle reda „$CATEGORY:“ treba prazan red"_s;
        QTest::newRow("stand-in character in the text")
            << u"::A-01:: Q \uE001 {T}"_s << 1 << u"znak U+e001 nije dozvoljen u tekstu"_s;
    }
    // Every fault names its line and what was expected, and the file gives no questions.
    void errors()
    {
        QFETCH(QString, gift);
        QFETCH(int, line);
        QFETCH(QString, what);
        const auto r = practice::gift::read(gift.toUtf8());
        QVERIFY2(r.error, qPrintable(describeAll(gift).join(u'\n')));
        QCOMPARE(r.error->what, what);
        QCOMPARE(r.error->line, line);
        QVERIFY(r.file.questions.isEmpty());
    }

    void notUtf8()
    {
        const auto r = practice::gift::read("::A-01:: Q {T}\n\n::A-02:: Pe\xe8"
                                            "ena {T}");
        QVERIFY(r.error);
        QCOMPARE(r.error->line, 3);
        QCOMPARE(r.error->what, u"tekst nije zapisan u UTF-8"_s);
    }

    // A bad file is named once, with its line, and the other files still give their questions.
    void bankLeavesOutBadFiles()
    {
        const WorkDir dir;
        const QString folder = dir.filePath(u"vezbe"_s);
        QVERIFY(QDir().mkdir(folder));
        dir.write(u"vezbe/Glagoli.gift"_s,
                  "::Glagoli-01:: Q {T}\n\n// izvor: x\n::Glagoli-02:: R {=a ~b\n");
        dir.write(u"vezbe/Metafora.gift"_s,
                  "::Metafora-01:: Q {T}\n\n::Glagoli-01:: R {F}\n\n::Metafora-02:: "
                  "S {F}\n");
        dir.write(u"vezbe/Reci.gift"_s, "$CATEGORY: $course$/Varelok/Gramatika/Morfologija/Reči\n\n"
                                        "::Reci-01:: Q {T}\n\n::Metafora-01:: R {T}\n");
        dir.write(u"vezbe/napomena.txt"_s, "not a bank file");
        QVERIFY(QDir(folder).mkdir(u"Folder.gift"_s));

        const practice::Bank bank = practice::Bank::load(folder);
        QCOMPARE(bank.problems(),
                 (QStringList{u"vezbe/Glagoli.gift, red 4: nedostaje „}“"_s,
                              u"vezbe/Reci.gift, red 5: oznaka „Metafora-01“ već postoji u "
                              u"Metafora.gift"_s}));
        QCOMPARE(bank.files().size(), size_t(2));
        QVERIFY(!bank.file(u"Glagoli"_s));
        QCOMPARE(bank.file(u"Metafora"_s)->questions.size(), 3);
        QCOMPARE(bank.file(u"Reci"_s)->category, u"$course$/Varelok/Gramatika/Morfologija/Reči"_s);
        QCOMPARE(bank.file(u"Reci"_s)->questions.size(), 1);
        QCOMPARE(bank.questionCount(), 4);
        QVERIFY(bank.question(u"Metafora-02"_s));
        QCOMPARE(bank.fileOf(u"Reci-01"_s), u"Reci"_s);
        QVERIFY(!bank.question(u"Glagoli-02"_s));
    }
};

QTEST_APPLESS_MAIN(TestGiftReader)
#include "tst_giftreader.moc"
