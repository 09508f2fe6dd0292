// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/contentfile.h"
#include "common/scriptlexicon.h"
#include "common/transliteration.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTest>

using transliteration::toCyrillic;
using transliteration::toLatin;

namespace {

// Words in sets, with a dictionary's way with case: a word in small letters is also known
// capitalised and in capitals. Records what it was asked.
class FakeLexicon final : public transliteration::Lexicon
{
public:
    FakeLexicon(const QStringList &serbian, const QStringList &foreign)
        : m_serbian(serbian.begin(), serbian.end()), m_foreign(foreign.begin(), foreign.end())
    {}
    bool isSerbian(const QString &cyrillic) override
    {
        asked << cyrillic;
        return knows(m_serbian, cyrillic);
    }
    bool isForeign(const QString &latin) override
    {
        asked << latin;
        return knows(m_foreign, latin);
    }
    QStringList asked;

private:
    static bool knows(const QSet<QString> &words, QStringView word)
    {
        const QString w = word.toString();
        if (words.contains(w))
            return true;
        const QString lower = w.toLower();
        const bool capitals = w == w.toUpper();
        const bool capitalised = w == lower.left(1).toUpper() + lower.mid(1);
        return (capitals || capitalised) && words.contains(lower);
    }
    QSet<QString> m_serbian;
    QSet<QString> m_foreign;
};

// The Serbian dictionary and the foreign ones, once for the whole run.
ScriptLexicon *installedLexicon()
{
    static const std::unique_ptr<ScriptLexicon> lexicon =
        ScriptLexicon::fromStore(spelling::DictionaryStore::shared());
    return lexicon.get();
}

QStringList stems(const QString &dicFile)
{
    QFile file(dicFile);
    QStringList out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    file.readLine(); // the count
    while (!file.atEnd())
        out << QString::fromUtf8(file.readLine()).trimmed().section(u'/', 0, 0);
    return out;
}

} // namespace

class TestTransliteration : public QObject
{
    Q_OBJECT

private slots:
    // Latin to Cyrillic, and the same pair read back by the inverse.
    void pairs_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        auto row = [](const char *name, const char *latin, const char *cyrillic) {
            QTest::newRow(name) << QString::fromUtf8(latin) << QString::fromUtf8(cyrillic);
        };
        row("every single letter, small", "abvgdđežzijklmnoprstćufhcčš",
            "абвгдђежзијклмнопрстћуфхцчш");
        row("every single letter, capital", "ABVGDĐEŽZIJKLMNOPRSTĆUFHCČŠ",
            "АБВГДЂЕЖЗИЈКЛМНОПРСТЋУФХЦЧШ");
        row("digraphs, small", "ljubav njiva džep", "љубав њива џеп");
        row("digraphs, title case", "Ljubav Njegoš Džep", "Љубав Његош Џеп");
        row("digraphs, capitals", "LJUBAV NJIVA DŽEP", "ЉУБАВ ЊИВА ЏЕП");
        row("digraph at the end of a capital word", "KRALJ KONJ", "КРАЉ КОЊ");
        row("digraph twice in a word", "Ljubljana", "Љубљана");
        row("capital digraph as a word of its own", "Glasovi Lj, Nj", "Гласови Љ, Њ");
        // Alone, Љ reads back as Lj: a lone LJ keeps its own letters.
        row("lone digraph in capitals stays Latin", "LJ i NJ", "LJ и NJ");
        row("a digraph named alone", "glasovi lj, nj i dž", "гласови љ, њ и џ");
        row("dj stays two letters", "djevojka podjednako", "дјевојка подједнако");
        row("prefix nad- before ž", "nadživeti nadživljavaju", "надживети надживљавају");
        row("prefix od- before ž", "odžaliti", "оджалити");
        row("prefix pod- before ž", "podžanr podžupan", "поджанр поджупан");
        row("prefix exception keeps a later real digraph", "nadžnjeti", "наджњети");
        row("prefix exception in capitals", "NADŽIVETI Nadživeti", "НАДЖИВЕТИ Надживети");
        row("no prefix: the Turkish nadžak", "nadžak", "наџак");
        row("loan word in- before j", "injekcija", "инјекција");
        row("loan word kon- before j", "konjunkcija konjugacija", "конјункција конјугација");
        row("the same letters without the prefix", "konj konja", "коњ коња");
        row("van- before j", "vanjezički", "ванјезички");
        row("Roman numeral before vek", "XIX vek", "XIX век");
        row("Roman numeral after a name", "Petar II Petrović Njegoš", "Петар II Петровић Његош");
        row("I after a name ends the sentence", "sultan Murat I. U boju", "султан Мурат I. У боју");
        row("an initial is no numeral", "Branko V. Radičević", "Бранко В. Радичевић");
        row("conjunction I between capital words", "SARKAZAM I SATIRA", "САРКАЗАМ И САТИРА");
        row("I at a sentence start", "žalosti. I bol", "жалости. И бол");
        row("case abbreviations", "V. grade, I. gradom", "В. граде, И. градом");
        row("case abbreviations after a word", "D., I. i L. novim", "Д., И. и Л. новим");
        row("all-capital word of numeral letters that is no numeral", "CIVIL DIM", "ЦИВИЛ ДИМ");
        row("words with q w x y stay", "Quijote, Wagner, taxi, New York",
            "Quijote, Wagner, taxi, New York");
        row("letters Serbian lacks", "Müller i Brontë", "Müller и Brontë");
        row("foreign title", "pesma „Santa Maria della Salute“ Laze Kostića",
            "песма „Santa Maria della Salute“ Лазе Костића");
        row("foreign phrase in small letters", "in medias res (latinski)",
            "in medias res (латински)");
        row("foreign phrase with punctuation", "Veni, vidi, vici", "Veni, vidi, vici");
        row("foreign name and its Serbian forms", "Goethe, Goetheov Faust",
            "Goethe, Goetheov Фауст");
        row("Latin title with x", "„Ex Ponto“", "„Ex Ponto“");
        row("quoted program caption follows the interface",
            "iz menija „Opcije” („Štampaj gradivo”)", "из менија „Опције” („Штампај градиво”)");
        row("quoted file name stays", "datoteka „Beleske.nuv”", "датотека „Beleske.nuv”");
        row("key names stay", "Pretraga (Ctrl+F), pa F3 ili Shift+F3; Enter otvara, Esc zatvara.",
            "Претрага (Ctrl+F), па F3 или Shift+F3; Enter отвара, Esc затвара.");
        row("keys joined by plus", "Ctrl++ i Ctrl+- menjaju slova, Alt+Left vraća, F1 je pomoć",
            "Ctrl++ и Ctrl+- мењају слова, Alt+Left враћа, F1 је помоћ");
        row("a lone F is a letter", "F je slovo", "Ф је слово");
        row("caption word without quotes", "Opcije i gradivo", "Опције и градиво");
        row("Latin letters spoken of", "U latinici se glasovi lj, nj i dž pišu sa po dva znaka",
            "У латиници се гласови lj, nj и dž пишу са по два знака");
        row("digits, punctuation and quotes unchanged", "12. veka (1845) – „Gusle“, 5 + 8!",
            "12. века (1845) – „Гусле“, 5 + 8!");
        row("line breaks", "prvi red\r\ndrugi\r\n\r\n", "први ред\r\nдруги\r\n\r\n");
        row("contraction mark", "kô pusta grana", "ко̂ пуста грана");
        row("accent marks", "vòda rȕka", "во̀да ру̏ка");
        row("odd capitals stay Latin", "LJubavne pesme", "LJubavne песме");
        row("in-junkcija, an entry that once missed its word", "injunkcija", "инјункција");
        row("not every word after od- is od-žaliti", "Odžalan odžaliti", "Оџалан оджалити");
        row("unit after a number", "5 km, 220 V i 1,5 l", "5 km, 220 V и 1,5 l");
        row("units joined", "brzina u m/s i km/h, l/m²", "брзина у m/s и km/h, l/m²");
        row("units with an exponent", "10 m² i 2 m³", "10 m² и 2 m³");
        row("degrees", "20 °C", "20 °C");
        row("a unit symbol that is a word", "s njim, a m i h su slova", "с њим, а м и х су слова");
        row("a stop after it is an abbreviation", "1999 g. rođen", "1999 г. рођен");
        row("web address", "na www.rts.rs i https://sr.wikipedia.org/wiki/Ćirilica.",
            "на www.rts.rs и https://sr.wikipedia.org/wiki/Ćirilica.");
        row("domain name", "(vidi primer.org) i škola.edu.rs", "(види primer.org) и škola.edu.rs");
        row("mail address", "pišite na ucenik@skola.rs.", "пишите на ucenik@skola.rs.");
        row("a file name is no domain", "Beleske.nuv i Start.nuv", "Белеске.нув и Старт.нув");
        row("keys", "tasteri Ctrl+F, Shift+F3, Esc i Enter",
            "тастери Ctrl+F, Shift+F3, Esc и Enter");
        row("F without its number is a letter", "glas f i F", "глас ф и Ф");
        row("more keys", "Home, End i Space", "Home, End и Space");
        row("capitalised and in capitals are ordinary", "Jezik i JEZIK", "Језик и ЈЕЗИК");
        row("foreign abbreviations kept by the table", "PDF i URL", "PDF и URL");
        row("numeral after a word, before a full stop", "slova I. Vlastita", "слова I. Властита");
        row("Latin words a name comes from", "od latinskih reči ad (uz, pri) i littera (slovo)",
            "од латинских речи ad (уз, при) и littera (слово)");
        row("empty", "", "");
    }
    void pairs()
    {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QCOMPARE(toCyrillic(latin), cyrillic);
        QCOMPARE(toLatin(cyrillic), latin);
    }

    // The inverse on its own: Cyrillic written by hand.
    void toLatinOnly_data()
    {
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<QString>("latin");
        auto row = [](const char *name, const char *cyrillic, const char *latin) {
            QTest::newRow(name) << QString::fromUtf8(cyrillic) << QString::fromUtf8(latin);
        };
        row("capital digraph before a small letter", "Џон Њујорк", "Džon Njujork");
        row("capital digraph alone", "Љ", "Lj");
        row("capital digraph after a capital", "ЦАРЉ", "CARLJ");
        row("Latin stays Latin", "Santa Maria и Goethe", "Santa Maria i Goethe");
        row("Cyrillic that Serbian lacks stays", "Ыы ЯЁ", "Ыы ЯЁ");
        row("hand-written д and ж stay two letters", "наджак", "nadžak");
    }
    void toLatinOnly()
    {
        QFETCH(QString, cyrillic);
        QFETCH(QString, latin);
        QCOMPARE(toLatin(cyrillic), latin);
    }

    // Where the tables run out, the lexicon decides: which reading of lj, nj, dž Serbian has,
    // and whether a word it does not have is foreign. Words the tables decide are not asked.
    void lexiconDecides_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<QStringList>("serbian");
        QTest::addColumn<QStringList>("foreign");
        auto row = [](const char *name, const char *latin, const char *cyrillic,
                      QStringList serbian, QStringList foreign = {}) {
            QTest::newRow(name) << QString::fromUtf8(latin) << QString::fromUtf8(cyrillic)
                                << serbian << foreign;
        };
        // Dictionary decides.
        row("a prefix before a listed beginning", "mikroinjekcija", "микроинјекција",
            {u"микроинјекција"_qs});
        row("a variant spelling", "konjukcija", "конјукција", {u"конјукција"_qs});
        row("a foreign name", "Šenjang", "Шенјанг", {u"Шенјанг"_qs});
        row("in capitals", "ŠENJANG", "ШЕНЈАНГ", {u"шенјанг"_qs});
        row("a form of it", "mikroinjekcijom", "микроинјекцијом", {u"микроинјекцијом"_qs});
        row("two pairs, one apart", "Njunjak", "Њунјак", {u"Њунјак"_qs});
        row("the one-letter reading it has", "konj", "коњ", {u"коњ"_qs, u"конј"_qs});
        // Fallback: the rules.
        row("neither reading known", "banjir", "бањир", {});
        row("both readings known", "konjuktura", "коњуктура", {u"коњуктура"_qs, u"конјуктура"_qs});
        row("the tables decide, whatever it has", "injekcija", "инјекција", {u"ињекција"_qs});
        // Foreign words.
        row("foreign spelling", "Shakespeare", "Shakespeare", {}, {u"Shakespeare"_qs});
        row("foreign spelling nobody knows", "Shakespeare", "Схакеспеаре", {}, {});
        row("foreign spelling Serbian has", "Shakespeare", "Схакеспеаре", {u"Схакеспеаре"_qs},
            {u"Shakespeare"_qs});
        row("a foreign word read as written is transcribed", "Alberto Fortis", "Алберто Фортис", {},
            {u"Fortis"_qs, u"Alberto"_qs});
        row("single letters and syllables are ours", "glas b, sun-ce", "глас б, сун-це", {},
            {u"b"_qs, u"sun"_qs});
        row("a Serbian word with foreign letters", "prethodni", "претходни", {u"претходни"_qs},
            {u"prethodni"_qs});
        row("rhyme schemes", "abba, aabbcc", "абба, ааббцц", {}, {u"abba"_qs, u"aabbcc"_qs});
        // Abbreviations.
        row("a foreign abbreviation", "URL i DJ", "URL и DJ", {}, {u"URL"_qs, u"DJ"_qs});
        row("one Serbian has", "NBS i KGB", "НБС и КГБ", {u"НБС"_qs, u"КГБ"_qs},
            {u"NBS"_qs, u"KGB"_qs});
        row("a word in capitals is no abbreviation", "SAD", "САД", {}, {u"sad"_qs});
        row("a capital inside a word", "iPhone i MacOS", "iPhone и MacOS", {}, {});
        row("one Serbian has", "BiH i KiM", "БиХ и КиМ", {u"БиХ"_qs, u"КиМ"_qs}, {});
        row("PDF stays by the table", "PDF", "PDF", {u"ПДФ"_qs}, {u"PDF"_qs});
        // Numerals: an initial before a name.
        row("an initial before a name", "pisac I. Andrić", "писац И. Андрић", {u"Андрић"_qs});
        row("a numeral before a word", "slova I. Vlastita", "слова I. Властита", {u"властита"_qs});
    }
    void lexiconDecides()
    {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QFETCH(QStringList, serbian);
        QFETCH(QStringList, foreign);
        FakeLexicon lexicon(serbian, foreign);
        QCOMPARE(toCyrillic(latin, &lexicon), cyrillic);
        QCOMPARE(toLatin(cyrillic), latin);
        if (QTest::currentDataTag() == QLatin1String("the tables decide, whatever it has"))
            QVERIFY2(lexicon.asked.isEmpty(), qPrintable(lexicon.asked.join(u", ")));
    }

    // Words without lj, nj, dž, diacritics, capitals or foreign pairs need no look-up at all.
    void ordinaryWordsAskNothing()
    {
        FakeLexicon lexicon({}, {});
        QCOMPARE(toCyrillic(u"Ovo je obična rečenica, bez ičega posebnog."_qs, &lexicon),
                 u"Ово је обична реченица, без ичега посебног."_qs);
        QCOMPARE(lexicon.asked, QStringList());
    }

    // The installed dictionaries on the cases the public text showed.
    void installedDictionaries_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        auto row = [](const char *latin, const char *cyrillic) {
            QTest::newRow(latin) << QString::fromUtf8(latin) << QString::fromUtf8(cyrillic);
        };
        row("mikroinjekcija", "микроинјекција");
        row("konjukcija", "конјукција");
        row("Šenjang", "Шенјанг");
        row("nadžnjeti", "наджњети");
        row("Odžalan", "Оџалан");
        row("ljubav i konj", "љубав и коњ");
        row("Shakespeare i Shift", "Shakespeare и Shift");
        row("URL, DJ i PDF", "URL, DJ и PDF");
        row("NBS i KGB", "НБС и КГБ");
        row("BiH i GtkAdjustment", "БиХ и GtkAdjustment");
        row("Alberto Fortis", "Алберто Фортис");
        row("vol → voo → vo", "вол → воо → во");
    }
    void installedDictionaries()
    {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        ScriptLexicon *lexicon = installedLexicon();
        if (!lexicon || lexicon->foreign().empty())
            QSKIP("sr_RS (hunspell-sr) and en_US (hunspell-en-us) are not both installed");
        QCOMPARE(toCyrillic(latin, lexicon), cyrillic);
        QCOMPARE(toLatin(cyrillic), latin);
    }

    // A word list from a public source: the Serbian dictionaries' own stems, Cyrillic and
    // Latin line by line (hunspell-sr's sr_RS.dic and sr_Latn_RS.dic). Every Latin word the
    // Cyrillic dictionary has must come out as its Cyrillic twin, or as another spelling the
    // dictionary has; every Cyrillic word read to Latin and back must come back.
    void dictionaryWordList()
    {
        ScriptLexicon *lexicon = installedLexicon();
        const spelling::DictionaryStore &store = spelling::DictionaryStore::shared();
        if (!lexicon || !store.isInstalled(u"sr_Latn_RS"_qs))
            QSKIP("the Serbian dictionaries (hunspell-sr) are not installed");
        QString path;
        for (const QString &dir : store.searchPaths())
            if (QFile::exists(dir + u"/sr_RS.dic"_qs) && QFile::exists(dir + u"/sr_Latn_RS.dic"_qs))
                path = dir;
        const QStringList cyrillic = stems(path + u"/sr_RS.dic"_qs);
        const QStringList latin = stems(path + u"/sr_Latn_RS.dic"_qs);
        QCOMPARE(cyrillic.size(), latin.size());
        QVERIFY(cyrillic.size() > 200000);
        // Where the program deliberately differs: Roman numerals in capitals, a key as the
        // keyboard shows them (Enter, Del), PDF, an entry the tables decide the other way (the
        // dictionary has конјунктив and коњунктив, but only коњунктивални), and its one lj written
        // as two letters, онлјан, a slip for онлајн: Serbian writes every lj as љ.
        const QSet<QString> differs{u"CD"_qs,    u"CV"_qs,    u"DC"_qs,  u"MD"_qs,
                                    u"PDF"_qs,   u"Enter"_qs, u"Del"_qs, u"konjunktivalni"_qs,
                                    u"onljan"_qs};
        QStringList wrong;
        qsizetype checked = 0;
        for (qsizetype i = 0; i < cyrillic.size(); ++i) {
            const QString &c = cyrillic[i];
            // Entries with Latin letters in them (Roman numerals, slips) are no Cyrillic words.
            if (std::any_of(c.begin(), c.end(),
                            [](QChar ch) { return ch.script() == QChar::Script_Latin; }))
                continue;
            if (!lexicon->isSerbian(c))
                continue; // a stem that takes an ending to be a word
            ++checked;
            if (toLatin(c) != latin[i])
                wrong << u"%1 reads as %2, not %3"_qs.arg(c, toLatin(c), latin[i]);
            const QString back = toCyrillic(latin[i], lexicon);
            if (back != c && !differs.contains(latin[i]) && !lexicon->isSerbian(back))
                wrong << u"%1 gave %2, not %3"_qs.arg(latin[i], back, c);
            if (toLatin(back) != latin[i])
                wrong << u"%1 did not come back from %2"_qs.arg(latin[i], back);
        }
        QVERIFY(checked > 200000);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 40).join(u'\n')));
    }

    // Every study text, read at test time as the panel reads it, comes back from its
    // Cyrillic form unchanged.
    void roundTripOverShippedTexts()
    {
        const QDir dir(QStringLiteral(VARELOK_CONTENT_DIR));
        const QStringList files = dir.entryList({QStringLiteral("*.nuv")}, QDir::Files);
        QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
        for (const QString &name : files) {
            QFile file(dir.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString text = content::decode(content::normalizeLineBreaks(file.readAll()));
            // By the rules alone, and with the dictionaries where they are installed.
            const QString withLexicon = toCyrillic(text, installedLexicon());
            QVERIFY2(toLatin(withLexicon) == text, qPrintable(name));
            const QString cyrillic = toCyrillic(text);
            QVERIFY2(cyrillic != text || text.isEmpty(), qPrintable(name));
            if (toLatin(cyrillic) == text)
                continue;
            // Name the first line that does not come back.
            const QStringList in = text.split(QStringLiteral("\r\n"));
            const QStringList back = toLatin(cyrillic).split(QStringLiteral("\r\n"));
            for (qsizetype i = 0; i < in.size(); ++i)
                QVERIFY2(i < back.size() && back[i] == in[i],
                         qPrintable(QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(in[i])));
            QFAIL(qPrintable(name));
        }
    }

    // In the Cyrillic form of a study text no digraph is left half-converted: l, n or d of a
    // Cyrillic word are never followed by j or ž that stayed Latin.
    void noLatinLettersInsideCyrillicWords()
    {
        const QDir dir(QStringLiteral(VARELOK_CONTENT_DIR));
        for (const QString &name : dir.entryList({QStringLiteral("*.nuv")}, QDir::Files)) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString cyrillic = toCyrillic(content::decode(file.readAll()));
            qsizetype start = 0;
            bool hasCyrillic = false;
            bool hasLatin = false;
            for (qsizetype i = 0; i <= cyrillic.size(); ++i) {
                const QChar c = i < cyrillic.size() ? cyrillic[i] : QChar(u' ');
                if (c.isLetter() || c.isMark()) {
                    if (c.isLetter())
                        (c.script() == QChar::Script_Cyrillic ? hasCyrillic : hasLatin) = true;
                    continue;
                }
                QVERIFY2(!(hasCyrillic && hasLatin),
                         qPrintable(name + QStringLiteral(": ") + cyrillic.mid(start, i - start)));
                start = i + 1;
                hasCyrillic = hasLatin = false;
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTransliteration)
#include "tst_transliteration.moc"
