// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/contentfile.h"
#include "common/transliteration.h"

#include <QDir>
#include <QFile>
#include <QTest>

using transliteration::toCyrillic;
using transliteration::toLatin;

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

QTEST_APPLESS_MAIN(TestTransliteration)
#include "tst_transliteration.moc"
