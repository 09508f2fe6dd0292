// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "browser/contentfile.h"
#include "workdir.h"

#include <QTest>

class TestContentFile : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("CR LF kept") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QByteArray("a\r\nb\r\nc\r\nd");
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("CR CR LF is two breaks")
            << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
        QTest::newRow("empty lines kept") << QByteArray("\n\n") << QByteArray("\r\n\r\n");
        QTest::newRow("trailing CR at end") << QByteArray("x\r") << QByteArray("x\r\n");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("no break") << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("NUL byte kept") << QByteArray("a\0b\n", 4) << QByteArray("a\0b\r\n", 5);
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(content::normalizeLineBreaks(input), expected);
    }

    void characterSet_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain ASCII") << QByteArray("Reci") << QStringLiteral("Reci");
        QTest::newRow("UTF-8 Serbian letters")
            << QByteArray("\xc4\x8d\xc4\x87\xc5\xa1\xc5\xbe\xc4\x91 "
                          "\xc4\x8c\xc4\x86\xc5\xa0\xc5\xbd\xc4\x90")
            << QString::fromUtf8("čćšžđ ČĆŠŽĐ");
        QTest::newRow("UTF-8 byte order mark dropped")
            << QByteArray("\xef\xbb\xbfGlas") << QStringLiteral("Glas");
        QTest::newRow("Windows-1250 Serbian letters")
            << QByteArray("\xe8\xe6\x9a\x9e\xf0 \xc8\xc6\x8a\x8e\xd0")
            << QString::fromUtf8("čćšžđ ČĆŠŽĐ");
        QTest::newRow("Windows-1250 word") << QByteArray("re\xe8") << QString::fromUtf8("reč");
        QTest::newRow("Windows-1250 quotes and dash")
            << QByteArray("\x84Politika\x93 \x96 x") << QString::fromUtf8("„Politika“ – x");
        QTest::newRow("one invalid sequence makes the whole file Windows-1250")
            << QByteArray("\xc4\x8d \xe8") << QString::fromUtf8("ÄŤ č");
        QTest::newRow("truncated UTF-8 at the end")
            << QByteArray("a\xc4") << QString::fromUtf8("aÄ");
    }
    void characterSet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(content::decode(bytes), text);
    }

    void loadNormalisesAndDecodes()
    {
        WorkDir dir;
        dir.write("Gjed.nuv", "GOVORNE JEDINICE\nre\xc4\x8d\rslog");
        QCOMPARE(content::load("Gjed.nuv"), QString::fromUtf8("GOVORNE JEDINICE\r\nreč\r\nslog"));
    }

    void missingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("topic") << "Gorg.nuv";
        QTest::newRow("start text") << "Start.nuv";
        QTest::newRow("case differs from the file on disk") << "gjed.nuv";
        QTest::newRow("a directory of that name") << "Folder.nuv";
    }
    void missingFile()
    {
        QFETCH(QString, name);
        WorkDir dir;
        dir.write("Gjed.nuv", "x");
        QVERIFY(QDir(dir.path()).mkdir("Folder.nuv"));
        try {
            content::load(name);
            QFAIL("no error raised");
        } catch (const AppError &e) {
            QCOMPARE(e.message(), "Cannot open file " + name);
        }
    }

    void capacity_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("exactly the capacity") << content::Capacity << true;
        QTest::newRow("one byte over the capacity") << content::Capacity + 1 << false;
        QTest::newRow("far over the capacity") << (qint64(1) << 30) << false;
    }
    void capacity()
    {
        QFETCH(qint64, size);
        QFETCH(bool, fits);
        WorkDir dir;
        {
            QFile file(dir.filePath("Big.nuv"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Sparse: no gigabytes are written, and loading must not read them either.
            QVERIFY(file.resize(size));
        }
        try {
            const QString text = content::load("Big.nuv");
            QVERIFY(fits);
            QCOMPARE(text.size(), size);
        } catch (const AppError &e) {
            QVERIFY2(!fits, qPrintable(e.message()));
            QCOMPARE(e.message(), QStringLiteral("Text exceeds memo capacity"));
        }
    }

    void encodeWritesContentFileBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF becomes CR LF, nothing after the last line")
            << QString::fromUtf8("reč\nslog") << QByteArray("re\xc4\x8d\r\nslog");
        QTest::newRow("CR LF kept") << "a\r\nb" << QByteArray("a\r\nb");
        QTest::newRow("empty text, empty file") << "" << QByteArray();
    }
    void encodeWritesContentFileBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(content::encode(text), bytes);
    }
};

QTEST_GUILESS_MAIN(TestContentFile)
#include "tst_contentfile.moc"
