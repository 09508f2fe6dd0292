// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/searchfold.h"
#include "common/stemmer.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using searchfold::Folded;

namespace {

// The stretches of the original the hits cover.
QStringList hitTexts(const QString &text, const QString &query,
                     const stemming::Stemmer *stemmer = nullptr)
{
    const Folded folded(text);
    QStringList out;
    const searchfold::Matches m =
        searchfold::match(folded, searchfold::queryWords(query, stemmer), stemmer);
    for (const searchfold::Range &r : m.hits)
        out << text.mid(r.start, r.length);
    return out;
}

} // namespace

class TestSearchFold : public QObject
{
    Q_OBJECT

private slots:
    void folds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("marked");
        QTest::newRow("Latin marks") << u"čćšžđ ČĆŠŽĐ"_qs << u"ccszd ccszd"_qs << u"čćšžđ čćšžđ"_qs;
        QTest::newRow("Latin word") << u"Ćirilica"_qs << u"cirilica"_qs << u"ćirilica"_qs;
        QTest::newRow("Cyrillic word") << u"ћирилица"_qs << u"cirilica"_qs << u"ćirilica"_qs;
        QTest::newRow("Cyrillic capitals") << u"ЋИРИЛИЦА"_qs << u"cirilica"_qs << u"ćirilica"_qs;
        QTest::newRow("Cyrillic alphabet")
            << u"абвгдђежзијклљмнњопрстћуфхцчџш"_qs << u"abvgddezzijklljmnnjoprstcufhccdzs"_qs
            << u"abvgdđežzijklljmnnjoprstćufhcčdžš"_qs;
        // Typed without the letter, dj is still two letters in a text; a query reads it as đ too.
        QTest::newRow("đ and ђ are d, dj stays")
            << u"Đak djak DJAK ђак"_qs << u"dak djak djak dak"_qs << u"đak djak djak đak"_qs;
        QTest::newRow("lj in every case")
            << u"Ljubav LJUBAV ljubav Љубав"_qs << u"ljubav ljubav ljubav ljubav"_qs
            << u"ljubav ljubav ljubav ljubav"_qs;
        QTest::newRow("nj, dž and their letters")
            << u"njiva њива džep џеп Џеп"_qs << u"njiva njiva dzep dzep dzep"_qs
            << u"njiva njiva džep džep džep"_qs;
        QTest::newRow("one-character digraphs")
            << u"ǅep ǈubav ǋiva"_qs << u"dzep ljubav njiva"_qs << u"džep ljubav njiva"_qs;
        QTest::newRow("foreign letters")
            << u"Goethe Müller Ærø façade"_qs << u"goethe muller aero facade"_qs
            << u"goethe müller aerø façade"_qs;
        QTest::newRow("combining mark") << u"e\u0301tude"_qs << u"etude"_qs << u"etude"_qs;
        QTest::newRow("soft hyphen unseen")
            << u"gla\u00ADsovi"_qs << u"glasovi"_qs << u"glasovi"_qs;
        QTest::newRow("no-break space") << u"XIX\u00A0vek"_qs << u"xix vek"_qs << u"xix vek"_qs;
        QTest::newRow("typographic punctuation")
            << u"„Vođa“ – ’tamo’"_qs << u"\"voda\" - 'tamo'"_qs << u"\"vođa\" - 'tamo'"_qs;
        QTest::newRow("digits and line breaks")
            << u"1389.\r\nKosovo"_qs << u"1389.\r\nkosovo"_qs << u"1389.\r\nkosovo"_qs;
    }
    void folds()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QFETCH(QString, marked);
        QCOMPARE(searchfold::fold(text), folded);
        QCOMPARE(searchfold::foldMarked(text), marked);
        const Folded f(text);
        QCOMPARE(f.text(), folded);
        QCOMPARE(f.marked(0, f.text().size()), marked);
    }

    // A letter typed without marks finds it with and without; one typed with them, or in
    // Cyrillic, only itself. Case and script are blind both ways.
    void hitsMapBackToTheOriginal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("typed without marks")
            << u"Srpska ćirilica, ĆIRILICA i cirilica"_qs << u"cirilica"_qs
            << QStringList{u"ćirilica"_qs, u"ĆIRILICA"_qs, u"cirilica"_qs};
        QTest::newRow("typed with marks finds only them")
            << u"Srpska ćirilica i cirilica"_qs << u"ćirilica"_qs << QStringList{u"ćirilica"_qs};
        QTest::newRow("đ is not d") << u"đak, odakle, sladak, predaka, Đaka"_qs << u"đak"_qs
                                    << QStringList{u"đak"_qs, u"Đak"_qs};
        QTest::newRow("d finds đ")
            << u"Vođa i voda"_qs << u"voda"_qs << QStringList{u"Vođa"_qs, u"voda"_qs};
        QTest::newRow("a capital with marks is exact too")
            << u"čaša i casa"_qs << u"ČAŠA"_qs << QStringList{u"čaša"_qs};
        QTest::newRow("dj finds đ, ђ and dj")
            << u"Đorđe, Djordje, Ђорђе, Dorde"_qs << u"djordje"_qs
            << QStringList{u"Đorđe"_qs, u"Djordje"_qs, u"Ђорђе"_qs};
        QTest::newRow("dj next to đ") << u"Đorđe"_qs << u"djorđe"_qs << QStringList{u"Đorđe"_qs};
        QTest::newRow("Cyrillic query, Latin text")
            << u"ćirilica i cirilica"_qs << u"ћирилица"_qs << QStringList{u"ćirilica"_qs};
        QTest::newRow("Cyrillic д is not ђ")
            << u"đak i dak"_qs << u"дак"_qs << QStringList{u"dak"_qs};
        QTest::newRow("Cyrillic text, Latin query")
            << u"Љубав и Љубљана"_qs << u"lj"_qs << QStringList{u"Љ"_qs, u"Љ"_qs, u"љ"_qs};
        QTest::newRow("Latin text, Cyrillic query")
            << u"Ljubljana"_qs << u"љ"_qs << QStringList{u"Lj"_qs, u"lj"_qs};
        QTest::newRow("half of a Cyrillic digraph is the whole letter")
            << u"Џем"_qs << u"z"_qs << QStringList{u"Џ"_qs};
        QTest::newRow("ž typed finds only the Cyrillic digraph's ž")
            << u"Џем и дзем"_qs << u"dž"_qs << QStringList{u"Џ"_qs};
        QTest::newRow("mark and soft hyphen stay with their letters")
            << u"e\u0301tude gla\u00ADs"_qs << u"etude glas"_qs
            << QStringList{u"e\u0301tude"_qs, u"gla\u00ADs"_qs};
        QTest::newRow("a word inside another is one hit")
            << u"glas i glasovi"_qs << u"glasovi glas"_qs << QStringList{u"glas"_qs, u"glasovi"_qs};
        QTest::newRow("repeats do not overlap")
            << u"aaaa a"_qs << u"aa"_qs << QStringList{u"aa"_qs, u"aa"_qs};
        QTest::newRow("no hit") << u"glas"_qs << u"ton"_qs << QStringList{};
    }
    void hitsMapBackToTheOriginal()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QStringList, hits);
        QCOMPARE(hitTexts(text, query), hits);
    }

    // With the stemmer a word finds its other forms as whole words, with the same rules for
    // marks; without it, only the forms typed.
    void otherFormsOfTheWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("hits");
        QTest::addColumn<int>("exact");
        QTest::newRow("a case form")
            << u"o ćirilici, ćirilicom, Ćirilica i ćiriličnom"_qs << u"ćirilica"_qs
            << QStringList{u"ćirilici"_qs, u"ćirilicom"_qs, u"Ćirilica"_qs} << 1;
        QTest::newRow("typed without marks") << u"o ćirilici i cirilicom"_qs << u"cirilica"_qs
                                             << QStringList{u"ćirilici"_qs, u"cirilicom"_qs} << 0;
        QTest::newRow("typed with marks")
            << u"o ćirilici i cirilicom"_qs << u"ćirilica"_qs << QStringList{u"ćirilici"_qs} << 0;
        QTest::newRow("in Cyrillic text")
            << u"о ћирилици"_qs << u"ćirilica"_qs << QStringList{u"ћирилици"_qs} << 0;
        QTest::newRow("the word inside a longer one is its own hit")
            << u"đaka i đak"_qs << u"đaka"_qs << QStringList{u"đaka"_qs, u"đak"_qs} << 1;
        QTest::newRow("stem within a word is no form")
            << u"predaka"_qs << u"đaka"_qs << QStringList{} << 0;
        QTest::newRow("a short word has no stem to go by")
            << u"na, no, ne"_qs << u"na"_qs << QStringList{u"na"_qs} << 1;
    }
    void otherFormsOfTheWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QStringList, hits);
        QFETCH(int, exact);
        const stemming::Stemmer stemmer;
        if (!stemmer.isAvailable())
            QSKIP("built without libstemmer");
        QCOMPARE(hitTexts(text, query, &stemmer), hits);
        const searchfold::Matches m =
            searchfold::match(Folded(text), searchfold::queryWords(query, &stemmer), &stemmer);
        QCOMPARE(m.exact, exact);
        QCOMPARE(m.forms, int(hits.size()) - exact);
        // Without the stemmer the forms typed are all there is.
        QCOMPARE(searchfold::match(Folded(text), searchfold::queryWords(query)).exact, exact);
    }

    void queryWords_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("spaces and tabs, each word once")
            << u"  Ćirilica\tSRPSKA ćirilica "_qs << QStringList{u"ćirilica"_qs, u"srpska"_qs};
        QTest::newRow("with and without marks are two words")
            << u"ćirilica cirilica"_qs << QStringList{u"ćirilica"_qs, u"cirilica"_qs};
        QTest::newRow("no-break space parts words")
            << u"xix\u00A0vek"_qs << QStringList{u"xix"_qs, u"vek"_qs};
        QTest::newRow("nothing to find") << u" \t "_qs << QStringList{};
    }
    void queryWords()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, words);
        QStringList typed;
        for (const searchfold::QueryWord &w : searchfold::queryWords(query))
            typed << w.typed;
        QCOMPARE(typed, words);
    }

    // Every word needs a hit for the text to match; the hits still show the words there are.
    void allWordsOrNone()
    {
        const Folded text(u"Glasovne promene: jotovanje"_qs);
        const searchfold::Matches both =
            searchfold::match(text, searchfold::queryWords(u"glas jot"_qs));
        QVERIFY(both.allWords);
        QCOMPARE(both.hits.size(), 2);
        const searchfold::Matches one =
            searchfold::match(text, searchfold::queryWords(u"glas boja"_qs));
        QVERIFY(!one.allWords);
        QCOMPARE(one.hits, (QList<searchfold::Range>{{0, 4}}));
        QVERIFY(!searchfold::match(text, {}).allWords);
    }

    // Over every shipped text: each folded word comes from a stretch of the original that
    // folds to exactly that word, so highlights cover what was found and nothing else.
    void everyWordOfTheTextsMapsBack()
    {
        const QDir dir(QStringLiteral(VARELOK_CONTENT_DIR));
        const QStringList names = dir.entryList({QStringLiteral("*.nuv")}, QDir::Files);
        QVERIFY(names.size() >= 63);
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            const Folded folded(text);
            QCOMPARE(folded.originalLength(), text.size());
            const QString &f = folded.text();
            qsizetype start = -1;
            for (qsizetype i = 0; i <= f.size(); ++i) {
                const bool space = i == f.size() || f.at(i).isSpace();
                if (!space && start < 0) {
                    start = i;
                } else if (space && start >= 0) {
                    const searchfold::Range r = folded.original(start, i);
                    const QString word = f.mid(start, i - start);
                    QVERIFY2(searchfold::fold(QStringView(text).mid(r.start, r.length)) == word,
                             qPrintable(name + u": "_qs + word));
                    // With its marks, the word is the original's stretch folded the same way.
                    QVERIFY2(folded.marked(start, i) ==
                                 searchfold::foldMarked(QStringView(text).mid(r.start, r.length)),
                             qPrintable(name + u": "_qs + word));
                    start = -1;
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSearchFold)
#include "tst_searchfold.moc"
