// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "notes/notesdocument.h"
#include "notes/notesfile.h"

#include "workdir.h"

#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The notes' rules without a window: what opening finds decides whether a save may replace the
// file without asking, and a consented replacement keeps the old file.
class TestNotesDocument : public QObject
{
    Q_OBJECT

private slots:
    void consentFollowsWhatOpeningFound_data()
    {
        QTest::addColumn<QByteArray>("onDisk"); // empty: no file
        QTest::addColumn<bool>("asFolder");
        QTest::addColumn<bool>("asDanglingLink");
        QTest::addColumn<bool>("openThrows");
        QTest::addColumn<bool>("needsConsent");
        QTest::newRow("first use, no file") << QByteArray() << false << false << false << false;
        QTest::newRow("readable notes") << "stare beleške\n"_ba << false << false << false << false;
        QTest::newRow("a folder where the file should be")
            << QByteArray() << true << false << true << true;
        // A link to notes that are gone (a moved folder, an unplugged disk) is no first use.
        QTest::newRow("a dangling link") << QByteArray() << false << true << true << true;
        QTest::newRow("over the capacity")
            << QByteArray(4 * 1024 * 1024 + 1, 'a') << false << false << true << true;
    }
    void consentFollowsWhatOpeningFound()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, asFolder);
        QFETCH(bool, asDanglingLink);
        QFETCH(bool, openThrows);
        QFETCH(bool, needsConsent);
        WorkDir dir;
        if (asFolder)
            QVERIFY(QDir(dir.path()).mkdir(notes::FileName));
        else if (asDanglingLink)
            QVERIFY(QFile::link(dir.filePath("negde/Beleske.nuv"), dir.filePath(notes::FileName)));
        else if (!onDisk.isEmpty())
            dir.write(notes::FileName, onDisk);

        notes::Document doc;
        QVERIFY(!doc.wasOpened());
        bool threw = false;
        try {
            doc.open();
        } catch (const AppError &) {
            threw = true;
        }
        QCOMPARE(threw, openThrows);
        QVERIFY(doc.wasOpened());
        QCOMPARE(doc.consentNeeded() == notes::Document::Consent::Unread, needsConsent);
        QCOMPARE(doc.consentNeeded() == notes::Document::Consent::NotNeeded, !needsConsent);
    }

    // Saving over a file that could not be read keeps it whole as the backup; afterwards the
    // file is the program's own and is replaced without asking.
    void consentedReplacementKeepsTheOldFile()
    {
        WorkDir dir;
        dir.write(notes::FileName, QByteArray(4 * 1024 * 1024 + 1, 'x'));
        notes::Document doc;
        QVERIFY_THROWS_EXCEPTION(AppError, doc.open());
        QCOMPARE(doc.consentNeeded(), notes::Document::Consent::Unread);

        doc.save("nove\r\n"_ba);
        QCOMPARE(dir.read(notes::FileName), "nove\r\n"_ba);
        QCOMPARE(dir.read(notes::BackupName).size(), 4 * 1024 * 1024 + 1);
        QCOMPARE(doc.consentNeeded(), notes::Document::Consent::NotNeeded);

        doc.save("druge\r\n"_ba);
        QCOMPARE(dir.read(notes::FileName), "druge\r\n"_ba);
        QCOMPARE(dir.read(notes::BackupName).size(), 4 * 1024 * 1024 + 1);
    }

    // Between reading and saving, whatever happened to the file on disk: saving over another
    // text asks first, and a consented save keeps that text as the backup.
    void changesOnDiskNeedConsent_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("touched: a new time, the same text") << "touch" << false;
        QTest::newRow("written again with the same text") << "same" << false;
        QTest::newRow("another text of the same size, its time set back")
            << "same size, old time" << true;
        QTest::newRow("another text") << "other" << true;
        QTest::newRow("removed") << "remove" << true;
        QTest::newRow("made where there was none") << "create" << true;
        QTest::newRow("this document saved it") << "own save" << false;
    }
    void changesOnDiskNeedConsent()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, changed);
        WorkDir dir;
        if (meanwhile != "create")
            dir.write(notes::FileName, "stare");
        const QDateTime read = QFileInfo(dir.filePath(notes::FileName)).lastModified();
        notes::Document doc;
        QCOMPARE(doc.open(), meanwhile == "create" ? QString() : u"stare"_s);
        QCOMPARE(doc.consentNeeded(), notes::Document::Consent::NotNeeded);

        const auto setTime = [&](const QDateTime &time) {
            QFile file(dir.filePath(notes::FileName));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        };
        if (meanwhile == "touch") {
            setTime(read.addSecs(5));
        } else if (meanwhile == "same") {
            dir.write(notes::FileName, "stare");
            setTime(read.addSecs(5));
        } else if (meanwhile == "same size, old time") {
            dir.write(notes::FileName, "druge");
            setTime(read.addSecs(-5));
        } else if (meanwhile == "other") {
            dir.write(notes::FileName, "tuđe izmene");
        } else if (meanwhile == "remove") {
            QVERIFY(QFile::remove(dir.filePath(notes::FileName)));
        } else if (meanwhile == "create") {
            dir.write(notes::FileName, "tuđe izmene");
        } else if (meanwhile == "own save") {
            doc.save("moje\r\n"_ba);
        }
        QCOMPARE(doc.consentNeeded(),
                 changed ? notes::Document::Consent::Changed : notes::Document::Consent::NotNeeded);
        const QByteArray before = dir.read(notes::FileName);
        doc.save("nove"_ba);
        QCOMPARE(dir.read(notes::FileName), "nove"_ba);
        const bool backup = changed && meanwhile != "remove";
        QCOMPARE(QFile::exists(dir.filePath(notes::BackupName)), backup);
        if (backup)
            QCOMPARE(dir.read(notes::BackupName), before);
        QCOMPARE(doc.consentNeeded(), notes::Document::Consent::NotNeeded);
    }

    // Two documents on one folder, as two copies of the program: the one that opened first
    // holds the notes, the other may only read them, until the first is gone.
    void secondOpeningOnlyReads()
    {
        WorkDir dir;
        dir.write(notes::FileName, "stare");
        auto first = std::make_unique<notes::Document>();
        QCOMPARE(first->open(), u"stare"_s);
        QVERIFY(!first->heldElsewhere());

        notes::Document second;
        QCOMPARE(second.open(), u"stare"_s);
        QVERIFY(second.heldElsewhere());
        try {
            second.save("druge"_ba);
            QFAIL("the second document saved");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), u"Beleške su otvorene u drugom prozoru programa."_s);
        }
        QCOMPARE(dir.read(notes::FileName), "stare"_ba);
        first->save("prve"_ba);
        QCOMPARE(dir.read(notes::FileName), "prve"_ba);

        first.reset();
        QCOMPARE(second.open(), u"prve"_s);
        QVERIFY(!second.heldElsewhere());
        second.save("druge"_ba);
        QCOMPARE(dir.read(notes::FileName), "druge"_ba);
    }
};

QTEST_GUILESS_MAIN(TestNotesDocument)
#include "tst_notesdocument.moc"
