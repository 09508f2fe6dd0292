// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "notes/notesdocument.h"
#include "notes/notesfile.h"

#include "workdir.h"

#include <QTest>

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
        QTest::addColumn<bool>("openThrows");
        QTest::addColumn<bool>("needsConsent");
        QTest::newRow("first use, no file") << QByteArray() << false << false << false;
        QTest::newRow("readable notes") << "stare beleške\n"_ba << false << false << false;
        QTest::newRow("a folder where the file should be") << QByteArray() << true << true << true;
        QTest::newRow("over the capacity")
            << QByteArray(4 * 1024 * 1024 + 1, 'a') << false << true << true;
    }
    void consentFollowsWhatOpeningFound()
    {
        QFETCH(QByteArray, onDisk);
        QFETCH(bool, asFolder);
        QFETCH(bool, openThrows);
        QFETCH(bool, needsConsent);
        WorkDir dir;
        if (asFolder)
            QVERIFY(QDir(dir.path()).mkdir(notes::FileName));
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
        QCOMPARE(doc.replaceNeedsConsent(), needsConsent);
    }

    // Saving over a file that could not be read keeps it whole as the backup; afterwards the
    // file is the program's own and is replaced without asking.
    void consentedReplacementKeepsTheOldFile()
    {
        WorkDir dir;
        dir.write(notes::FileName, QByteArray(4 * 1024 * 1024 + 1, 'x'));
        notes::Document doc;
        QVERIFY_THROWS_EXCEPTION(AppError, doc.open());
        QVERIFY(doc.replaceNeedsConsent());

        doc.save("nove\r\n"_ba);
        QCOMPARE(dir.read(notes::FileName), "nove\r\n"_ba);
        QCOMPARE(dir.read(notes::BackupName).size(), 4 * 1024 * 1024 + 1);
        QVERIFY(!doc.replaceNeedsConsent());

        doc.save("druge\r\n"_ba);
        QCOMPARE(dir.read(notes::FileName), "druge\r\n"_ba);
        QCOMPARE(dir.read(notes::BackupName).size(), 4 * 1024 * 1024 + 1);
    }
};

QTEST_GUILESS_MAIN(TestNotesDocument)
#include "tst_notesdocument.moc"
