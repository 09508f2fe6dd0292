// SPDX-License-Identifier: GPL-3.0-or-later
// The Hunspell dictionaries and Snowball's stemmer, without a window: a small dictionary made
// here, so the tests need none installed.
#include "common/dictionary.h"
#include "common/stemmer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// "pas" and "kuća" with their endings, in both scripts, and a pair of files with no .dic.
void writeDictionaries(const QTemporaryDir &dir)
{
    const QByteArray aff = "SET UTF-8\nTRY aeioućpsk\nSFX A Y 2\nSFX A 0 a .\nSFX A 0 om .\n";
    write(dir.filePath(u"sr_Test.aff"_qs), aff);
    write(dir.filePath(u"sr_Test.dic"_qs), "3\npas/A\nkuća\nБеоград\n");
    write(dir.filePath(u"xx_Alone.aff"_qs), aff);
}

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeDictionaries(m_dir);
    }

    // Only pairs of files count; each language once, whichever folder has it first.
    void installed()
    {
        QTemporaryDir other;
        writeDictionaries(other);
        spelling::DictionaryStore store({m_dir.path(), other.path()});
        QCOMPARE(store.installed(), QStringList{u"sr_Test"_qs});
        QVERIFY(store.isInstalled(u"sr_Test"_qs));
        QVERIFY(!store.isInstalled(u"xx_Alone"_qs));
        QVERIFY(!store.isInstalled(u"sr_RS"_qs));
    }

    void knows_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("known");
        QTest::newRow("a stem") << u"pas"_qs << true;
        QTest::newRow("with an ending") << u"pasom"_qs << true;
        QTest::newRow("an ending it lacks") << u"pasu"_qs << false;
        QTest::newRow("letters with marks") << u"kuća"_qs << true;
        QTest::newRow("without them") << u"kuca"_qs << false;
        QTest::newRow("capitalised") << u"Pasa"_qs << true;
        QTest::newRow("in capitals") << u"PASOM"_qs << true;
        QTest::newRow("odd capitals") << u"pAs"_qs << false;
        QTest::newRow("a name") << u"Београд"_qs << true;
        QTest::newRow("a name in capitals") << u"БЕОГРАД"_qs << true;
        QTest::newRow("a name in small letters") << u"београд"_qs << false;
        QTest::newRow("nothing") << QString() << false;
    }
    void knows()
    {
        QFETCH(QString, word);
        QFETCH(bool, known);
        if (!spelling::isAvailable())
            QSKIP("built without Hunspell");
        spelling::DictionaryStore store({m_dir.path()});
        const std::shared_ptr<spelling::Dictionary> d = store.get(u"sr_Test"_qs);
        QVERIFY(d);
        QCOMPARE(d->language(), u"sr_Test"_qs);
        QCOMPARE(d->knows(word), known);
        // Asked again, from what it remembers.
        QCOMPARE(d->knows(word), known);
    }

    void suggestions()
    {
        if (!spelling::isAvailable())
            QSKIP("built without Hunspell");
        spelling::DictionaryStore store({m_dir.path()});
        const std::shared_ptr<spelling::Dictionary> d = store.get(u"sr_Test"_qs);
        QVERIFY(d);
        QVERIFY2(d->suggestions(u"kuca"_qs, 5).contains(u"kuća"_qs),
                 qPrintable(d->suggestions(u"kuca"_qs, 5).join(u", ")));
        QVERIFY(d->suggestions(u"kuca"_qs, 0).isEmpty());
    }

    // Loaded once, in the background; the same dictionary for every caller. A language that
    // is not there, or a folder that does not exist, gives none.
    void loadsOnce()
    {
        spelling::DictionaryStore store({m_dir.path(), u"/no/such/folder"_qs});
        QFuture<std::shared_ptr<spelling::Dictionary>> first = store.load(u"sr_Test"_qs);
        QFuture<std::shared_ptr<spelling::Dictionary>> again = store.load(u"sr_Test"_qs);
        first.waitForFinished();
        QCOMPARE(first.result().get(), again.result().get());
        QCOMPARE(store.get(u"sr_Test"_qs).get(), first.result().get());
        QCOMPARE(bool(first.result()), spelling::isAvailable());
        QVERIFY(!store.get(u"xx_Alone"_qs));
        QVERIFY(!store.get(u"sr_RS"_qs));

        // Other folders: what was loaded is forgotten.
        QTemporaryDir empty;
        store.setSearchPaths({empty.path()});
        QVERIFY(!store.get(u"sr_Test"_qs));
    }

    // A dictionary the program cannot read, or whose files went away before it loaded.
    void unreadable()
    {
        QTemporaryDir dir;
        write(dir.filePath(u"sr_Bad.aff"_qs), "SET KOI-UNKNOWN-9\n");
        write(dir.filePath(u"sr_Bad.dic"_qs), "1\nreč\n");
        spelling::DictionaryStore store({dir.path()});
        QVERIFY(store.isInstalled(u"sr_Bad"_qs));
        QVERIFY(!store.get(u"sr_Bad"_qs));
        QVERIFY(!spelling::Dictionary::open(dir.filePath(u"none.aff"_qs),
                                            dir.filePath(u"none.dic"_qs), u"none"_qs));
    }

    // Hunspell's own variable comes first, then the desktop's folders.
    void searchPaths()
    {
        qputenv("DICPATH", QFile::encodeName(m_dir.path() + u":/elsewhere"_qs));
        QStringList paths = spelling::standardSearchPaths();
        qunsetenv("DICPATH");
        QCOMPARE(paths.value(0), m_dir.path());
        QCOMPARE(paths.value(1), u"/elsewhere"_qs);
        QVERIFY(paths.contains(u"/usr/share/hunspell"_qs));
        QCOMPARE(paths.removeDuplicates(), qsizetype(0));
    }

    void stems_data()
    {
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("a noun") << QStringList{u"ćirilica"_qs, u"ćirilici"_qs, u"ćirilicom"_qs,
                                               u"ćirilicu"_qs};
        QTest::newRow("a verb") << QStringList{u"pisati"_qs, u"pisao"_qs, u"pisali"_qs};
        QTest::newRow("in Cyrillic, the same stem") << QStringList{u"ćirilica"_qs, u"ћирилица"_qs};
    }
    void stems()
    {
        QFETCH(QStringList, forms);
        const stemming::Stemmer stemmer;
        if (!stemmer.isAvailable())
            QSKIP("built without libstemmer");
        const QString stem = stemmer.stem(forms.first());
        QVERIFY(stem.size() < forms.first().size());
        for (const QString &form : forms)
            QCOMPARE(stemmer.stem(form), stem);
        QVERIFY(stemmer.stem(u"glagol"_qs) != stem);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
