// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/searchfold.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using searchfold::Folded;

namespace {

// The stretches of the original the hits cover.
QStringList hitTexts(const QString &text, const QStringList &words)
{
    const Folded folded(text);
    QStringList out;
    for (const searchfold::Range &r : searchfold::match(folded, words).hits)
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
        QTest::newRow("Latin marks") << u"čćšžđ ČĆŠŽĐ"_qs << u"ccszd ccszd"_qs;
        QTest::newRow("Latin word") << u"Ćirilica"_qs << u"cirilica"_qs;
        QTest::newRow("Cyrillic word") << u"ћирилица"_qs << u"cirilica"_qs;
        QTest::newRow("Cyrillic capitals") << u"ЋИРИЛИЦА"_qs << u"cirilica"_qs;
        QTest::newRow("Cyrillic alphabet")
            << u"абвгдђежзијклљмнњопрстћуфхцчџш"_qs << u"abvgddezzijklljmnnjoprstcufhccdzs"_qs;
        QTest::newRow("đ, dj and ђ are d") << u"Đak djak DJAK ђак"_qs << u"dak dak dak dak"_qs;
        QTest::newRow("lj in every case")
            << u"Ljubav LJUBAV ljubav Љубав"_qs << u"ljubav ljubav ljubav ljubav"_qs;
        QTest::newRow("nj, dž and their letters")
            << u"njiva њива džep џеп Џеп"_qs << u"njiva njiva dzep dzep dzep"_qs;
        QTest::newRow("one-character digraphs") << u"ǅep ǈubav ǋiva"_qs << u"dzep ljubav njiva"_qs;
        QTest::newRow("foreign letters")
            << u"Goethe Müller Ærø façade"_qs << u"goethe muller aero facade"_qs;
        QTest::newRow("combining mark") << u"e\u0301tude"_qs << u"etude"_qs;
        QTest::newRow("soft hyphen unseen") << u"gla\u00ADsovi"_qs << u"glasovi"_qs;
        QTest::newRow("no-break space") << u"XIX\u00A0vek"_qs << u"xix vek"_qs;
        QTest::newRow("typographic punctuation")
            << u"„Vođa“ – ’tamo’"_qs << u"\"voda\" - 'tamo'"_qs;
        QTest::newRow("digits and line breaks") << u"1389.\r\nKosovo"_qs << u"1389.\r\nkosovo"_qs;
    }
    void folds()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(searchfold::fold(text), folded);
        QCOMPARE(Folded(text).text(), folded);
    }

    void hitsMapBackToTheOriginal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("typed without marks") << u"Srpska ćirilica i ĆIRILICA"_qs << u"cirilica"_qs
                                             << QStringList{u"ćirilica"_qs, u"ĆIRILICA"_qs};
        QTest::newRow("Cyrillic text, Latin query")
            << u"Љубав и Љубљана"_qs << u"lj"_qs << QStringList{u"Љ"_qs, u"Љ"_qs, u"љ"_qs};
        QTest::newRow("Latin text, Cyrillic query")
            << u"Ljubljana"_qs << u"љ"_qs << QStringList{u"Lj"_qs, u"lj"_qs};
        QTest::newRow("half of a Cyrillic digraph is the whole letter")
            << u"Џем"_qs << u"z"_qs << QStringList{u"Џ"_qs};
        QTest::newRow("dj finds đ and ђ") << u"Đorđe, Djordje, Ђорђе"_qs << u"djordje"_qs
                                          << QStringList{u"Đorđe"_qs, u"Djordje"_qs, u"Ђорђе"_qs};
        QTest::newRow("d finds đ") << u"Vođa"_qs << u"voda"_qs << QStringList{u"Vođa"_qs};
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
        QCOMPARE(hitTexts(text, searchfold::queryWords(query)), hits);
    }

    void queryWords_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("spaces and tabs, each word once")
            << u"  Ćirilica\tSRPSKA ćirilica "_qs << QStringList{u"cirilica"_qs, u"srpska"_qs};
        QTest::newRow("no-break space parts words")
            << u"xix\u00A0vek"_qs << QStringList{u"xix"_qs, u"vek"_qs};
        QTest::newRow("nothing to find") << u" \t "_qs << QStringList{};
    }
    void queryWords()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, words);
        QCOMPARE(searchfold::queryWords(query), words);
    }

    // Every word needs a hit for the text to match; the hits still show the words there are.
    void allWordsOrNone()
    {
        const Folded text(u"Glasovne promene: jotovanje"_qs);
        const searchfold::Matches both = searchfold::match(text, {u"glas"_qs, u"jot"_qs});
        QVERIFY(both.allWords);
        QCOMPARE(both.hits.size(), 2);
        const searchfold::Matches one = searchfold::match(text, {u"glas"_qs, u"boja"_qs});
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
                    start = -1;
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestSearchFold)
#include "tst_searchfold.moc"
