// SPDX-License-Identifier: GPL-3.0-or-later
// What is misspelled, what is offered instead, and the learner's own words: no window.
#include "common/dictionary.h"
#include "common/errors.h"
#include "isolation.h"
#include "permissions.h"
#include "spelling/personalwords.h"
#include "spelling/spellchecker.h"

#include <QFile>
#include <QtTest>

namespace {

using Words = QList<SpellChecker::Word>;

} // namespace

class TestSpellChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spelling::DictionaryStore &store = spelling::DictionaryStore::shared();
        m_latin = store.get(QStringLiteral("sr_Latn_RS"));
        m_cyrillic = store.get(QStringLiteral("sr_RS"));
    }
    void init() { m_isolation.begin(); }
    void cleanup() { m_isolation.end(); }

    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Words>("words");
        QTest::newRow("letters between others")
            << u"Vuk, 1818. — „Rječnik“!"_qs << Words{{0, 3}, {14, 7}};
        QTest::newRow("both scripts")
            << u"ћирилица i latinica"_qs << Words{{0, 8}, {9, 1}, {11, 8}};
        QTest::newRow("marks belong to the word")
            << u"vo\u0300da ко\u0302"_qs << Words{{0, 5}, {6, 3}};
        QTest::newRow("nothing") << u" 12, 13 "_qs << Words{};
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(Words, words);
        QCOMPARE(SpellChecker::words(text), words);
    }

    // A stretch that begins inside a word takes the whole word.
    void wordsOfAStretch()
    {
        const QString text = u"prva druga treća"_qs;
        QCOMPARE(SpellChecker::words(text, 7, 12), (Words{{5, 5}, {11, 5}}));
        QCOMPARE(SpellChecker::wordAt(text, 7), (SpellChecker::Word{5, 5}));
        QCOMPARE(SpellChecker::wordAt(text, 10), (SpellChecker::Word{5, 5}));
        QCOMPARE(SpellChecker::wordAt(text, 4).length, 4);
        QCOMPARE(SpellChecker::wordAt(u"a, b"_qs, 2).length, 0);
    }

    // Each word against the dictionary of its script; what Serbian spelling cannot judge is
    // left alone.
    void verdicts_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelled");
        QTest::newRow("Latin") << u"ćirilica"_qs << false;
        QTest::newRow("Latin, a letter left out") << u"ćirilca"_qs << true;
        QTest::newRow("Latin, a form") << u"ćirilicom"_qs << false;
        QTest::newRow("Latin without its marks") << u"cirilica"_qs << true;
        QTest::newRow("Cyrillic") << u"ћирилица"_qs << false;
        QTest::newRow("Cyrillic, a letter left out") << u"ћирилца"_qs << true;
        QTest::newRow("capitalised and in capitals") << u"ĆIRILICA"_qs << false;
        QTest::newRow("a name in small letters") << u"karadžić"_qs << true;
        QTest::newRow("a name") << u"Karadžić"_qs << false;
        QTest::newRow("both scripts in one word") << u"Ћirilica"_qs << true;
        QTest::newRow("accent marks do not count") << u"vo\u0300da"_qs << false;
        QTest::newRow("accented letters do not count") << u"vòda rȕka"_qs.left(4) << false;
        QTest::newRow("ć is no accented c") << u"Ćuprija"_qs << false;
        QTest::newRow("Cyrillic accent marks do not count") << u"во\u0300да"_qs << false;
        QTest::newRow("a letter alone") << u"b"_qs << false;
        QTest::newRow("Roman numeral") << u"XIX"_qs << false;
        QTest::newRow("letters Serbian lacks") << u"Wagner"_qs << false;
        QTest::newRow("Cyrillic Serbian lacks") << u"Достоевский"_qs << false;
        QTest::newRow("ijekavian") << u"rijeka"_qs << false;
    }
    void verdicts()
    {
        QFETCH(QString, word);
        QFETCH(bool, misspelled);
        if (!m_latin || !m_cyrillic)
            QSKIP("the Serbian dictionaries (hunspell-sr) are not installed");
        SpellChecker checker;
        checker.setDictionaries(m_latin, m_cyrillic);
        QCOMPARE(checker.isMisspelled(word), misspelled);
        // Without dictionaries nothing is wrong.
        QVERIFY(!SpellChecker().isMisspelled(word));
    }

    // A script without its dictionary is not checked; the other still is.
    void oneDictionaryOnly()
    {
        if (!m_latin)
            QSKIP("sr_Latn_RS is not installed");
        SpellChecker checker;
        checker.setDictionaries(m_latin, nullptr);
        QVERIFY(checker.isMisspelled(u"ćirilca"_qs));
        QVERIFY(!checker.isMisspelled(u"ћирилца"_qs));
        QVERIFY(checker.suggestions(u"ћирилца"_qs, 5).isEmpty());
    }

    void suggestions_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Latin") << u"gramtika"_qs << u"gramatika"_qs;
        QTest::newRow("Cyrillic") << u"граматка"_qs << u"граматика"_qs;
        QTest::newRow("capitalised") << u"Beogard"_qs << u"Beograd"_qs;
    }
    void suggestions()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        if (!m_latin || !m_cyrillic)
            QSKIP("the Serbian dictionaries (hunspell-sr) are not installed");
        SpellChecker checker;
        checker.setDictionaries(m_latin, m_cyrillic);
        const QStringList offered = checker.suggestions(word, 5);
        QVERIFY2(offered.contains(expected), qPrintable(offered.join(u", ")));
        QVERIFY(offered.size() <= 5);
        QVERIFY(!offered.contains(word));
        // A word split in two ("gram tika") comes after the word mended.
        QVERIFY(!offered.first().contains(u' '));
        QCOMPARE(checker.suggestions(word, 1).size(), 1);
    }

    // The learner's words, in the case forms a dictionary allows and in both scripts.
    void acceptedWords_data()
    {
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("misspelled");
        QTest::newRow("as written") << u"varelok"_qs << u"varelok"_qs << false;
        QTest::newRow("small letters stand capitalised") << u"varelok"_qs << u"Varelok"_qs << false;
        QTest::newRow("and in capitals") << u"varelok"_qs << u"VARELOK"_qs << false;
        QTest::newRow("not in odd capitals") << u"varelok"_qs << u"vaRelok"_qs << true;
        QTest::newRow("capitalised stands in capitals") << u"Kelmiro"_qs << u"KELMIRO"_qs << false;
        QTest::newRow("not in small letters") << u"Kelmiro"_qs << u"kelmiro"_qs << true;
        QTest::newRow("Latin stands in Cyrillic") << u"Kelmiro"_qs << u"Келмиро"_qs << false;
        QTest::newRow("Cyrillic stands in Latin") << u"Ордањел"_qs << u"Ordanjel"_qs << false;
        QTest::newRow("another word is still wrong") << u"varelok"_qs << u"kelmiro"_qs << true;
    }
    void acceptedWords()
    {
        QFETCH(QString, accepted);
        QFETCH(QString, word);
        QFETCH(bool, misspelled);
        if (!m_latin || !m_cyrillic)
            QSKIP("the Serbian dictionaries (hunspell-sr) are not installed");
        SpellChecker checker;
        checker.setDictionaries(m_latin, m_cyrillic);
        QVERIFY(checker.isMisspelled(word));
        checker.accept(accepted);
        QCOMPARE(checker.isMisspelled(word), misspelled);
    }

    // The list is kept in its file, one word a line, across runs.
    void personalWordsFile()
    {
        PersonalWords words;
        words.load();
        QVERIFY(words.words().isEmpty());
        QVERIFY(!QFile::exists(PersonalWords::FileName));
        words.add(u"Varelok"_qs);
        words.add(u"Келмиро"_qs);
        words.add(u"Varelok"_qs);
        QCOMPARE(m_isolation.dir().read(PersonalWords::FileName),
                 u"Varelok\nКелмиро\n"_qs.toUtf8());
        PersonalWords again;
        again.load();
        QCOMPARE(again.words(), QStringList({u"Varelok"_qs, u"Келмиро"_qs}));
    }

    // Written by hand: a mark at the start, CR LF, blank lines, spaces around.
    void personalWordsAsWrittenByHand()
    {
        m_isolation.dir().write(PersonalWords::FileName,
                                "\xEF\xBB\xBFprvi\r\n\r\n  drugi \r\nprvi\r\n");
        PersonalWords words;
        words.load();
        QCOMPARE(words.words(), QStringList({u"prvi"_qs, u"drugi"_qs}));
    }

    // A file that is there but cannot be read is reported, and never written over.
    void unreadablePersonalWordsStayIntact()
    {
        m_isolation.dir().write(PersonalWords::FileName, "moja\nreč\n");
        QFile::setPermissions(m_isolation.dir().filePath(PersonalWords::FileName),
                              QFileDevice::WriteOwner);
        const PermissionsHold hold;
        PersonalWords words;
        QVERIFY_THROWS_EXCEPTION(AppError, words.load());
        QVERIFY_THROWS_EXCEPTION(AppError, words.add(u"nova"_qs));
        QVERIFY(words.words().isEmpty());
        QFile::setPermissions(m_isolation.dir().filePath(PersonalWords::FileName),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(m_isolation.dir().read(PersonalWords::FileName), QByteArray("moja\nreč\n"));
    }

    // A folder the file cannot be written in: the error, and the word is not taken.
    void unwritablePersonalWords()
    {
        QFile::setPermissions(m_isolation.dir().path(),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        {
            const PermissionsHold hold;
            PersonalWords words;
            words.load();
            QVERIFY_THROWS_EXCEPTION(AppError, words.add(u"nova"_qs));
            QVERIFY(words.words().isEmpty());
        }
        QFile::setPermissions(m_isolation.dir().path(), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
        QVERIFY(!QFile::exists(PersonalWords::FileName));
    }

private:
    Isolation m_isolation;
    std::shared_ptr<spelling::Dictionary> m_latin;
    std::shared_ptr<spelling::Dictionary> m_cyrillic;
};

QTEST_GUILESS_MAIN(TestSpellChecker)
#include "tst_spellchecker.moc"
