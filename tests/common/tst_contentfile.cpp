// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytebybytelinebreaks.h"
#include "common/contentfile.h"
#include "common/errors.h"
#include "workdir.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// Bytes of text with breaks of every kind at random places, runs of several breaks among them.
QByteArray randomLines(quint32 seed, qsizetype size)
{
    QRandomGenerator random(seed);
    QByteArray bytes;
    static const char pieces[][3] = {"\r\n", "\r", "\n", "a", "bc", "\xc4\x8d", " ", "\n\r"};
    while (bytes.size() < size)
        bytes += pieces[random.bounded(int(std::size(pieces)))];
    return bytes;
}

// The last error message of loading the file, or an empty string when it loads.
QString loadError(const QString &name)
{
    try {
        content::load(name);
        return {};
    } catch (const AppError &e) {
        return e.message();
    }
}

} // namespace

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
        QTest::newRow("breaks only, every kind")
            << QByteArray("\r\r\n\n\r\n\r") << QByteArray("\r\n\r\n\r\n\r\n\r\n");
        QTest::newRow("break first and last") << QByteArray("\nab\r") << QByteArray("\r\nab\r\n");
        QTest::newRow("CR LF split over a long run")
            << QByteArray(5000, 'x') + "\r" + QByteArray(5000, 'y') + "\n"
            << QByteArray(5000, 'x') + "\r\n" + QByteArray(5000, 'y') + "\r\n";
        // The random rows' expectation comes from a regular expression, a second oracle
        // beside the byte-by-byte one that every row holds the loader against.
        static const QRegularExpression anyBreak(QStringLiteral("\r\n|\r|\n"));
        for (quint32 seed = 1; seed <= 4; ++seed) {
            const QByteArray bytes = randomLines(seed, 20000);
            const QByteArray expected =
                QString::fromLatin1(bytes).replace(anyBreak, QStringLiteral("\r\n")).toLatin1();
            QTest::addRow("random breaks %u", seed) << bytes << expected;
        }
    }
    // Every form of the normaliser gives what the byte-by-byte one gave, with the break asked for.
    void lineBreaks()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(byteByByteLineBreaks(input), expected);
        QCOMPARE(content::normalizeLineBreaks(input), expected);
        QByteArray lf = expected;
        lf.replace("\r\n", "\n");
        QCOMPARE(content::normalizeLineBreaks(input, content::LineBreak::Lf), lf);
        const QString text = QString::fromLatin1(input);
        QCOMPARE(content::normalizeLineBreaks(text, content::LineBreak::CrLf),
                 QString::fromLatin1(expected));
        QCOMPARE(content::normalizeLineBreaks(text, content::LineBreak::Lf),
                 QString::fromLatin1(lf));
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
        QTest::newRow("only the first of two byte order marks dropped")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbf") << QStringLiteral("\uFEFF");
        QTest::newRow("U+FFFD itself is UTF-8")
            << QByteArray("\xef\xbf\xbd re\xc4\x8d") << QString::fromUtf8("\uFFFD reč");
        QTest::newRow("U+FFFD beside a stray byte")
            << QByteArray("\xef\xbf\xbd\xc4\x8d\xe8") << QString::fromUtf8("\uFFFDčč");
        QTest::newRow("Windows-1250 Serbian letters")
            << QByteArray("\xe8\xe6\x9a\x9e\xf0 \xc8\xc6\x8a\x8e\xd0")
            << QString::fromUtf8("čćšžđ ČĆŠŽĐ");
        QTest::newRow("Windows-1250 word") << QByteArray("re\xe8") << QString::fromUtf8("reč");
        QTest::newRow("Windows-1250 quotes and dash")
            << QByteArray("\x84Politika\x93 \x96 x") << QString::fromUtf8("„Politika“ – x");
        QTest::newRow("Windows-1250 file of every Serbian letter and mark reads as before")
            << QByteArray("\x84\xc8ika\x93 \x96 \xe6\xf0\x9e\x8a\x8e \xc6\xd0, "
                          "\xe8"
                          "a\x9a"
                          "a\x85 \x82x\x91 \xabx\xbb \xb0 \xa7 \x80")
            << QString::fromUtf8("„Čika“ – ćđžŠŽ ĆĐ, čaša… ‚x‘ «x» ° § €");
        QTest::newRow("Windows-1250 pair that looks like UTF-8 stays Windows-1250")
            << QByteArray("\x84"
                          "BELA NO\xc6\x93 i re\xe8")
            << QString::fromUtf8("„BELA NOĆ“ i reč");
        QTest::newRow("UTF-8 text with one stray Windows-1250 byte")
            << QByteArray("re\xc4\x8d i re\xe8 i re\xc4\x8d")
            << QString::fromUtf8("reč i reč i reč");
        QTest::newRow("Windows-1250 quotes around UTF-8 words")
            << QByteArray("\x84\xc5\xa0uma \xc4\x8d\xc4\x87\x93") << QString::fromUtf8("„Šuma čć“");
        QTest::newRow("byte order mark dropped before mixed text")
            << QByteArray("\xef\xbb\xbfre\xe8 \xc5\xbe") << QString::fromUtf8("reč ž");
        QTest::newRow("as many stray bytes as UTF-8 letters: Windows-1250")
            << QByteArray("\xc5\xbe\xe8") << QString::fromUtf8("Ĺľč");
        QTest::newRow("four-byte UTF-8 beside a stray byte")
            << QByteArray("\xf0\x9f\x93\x96\xc4\x8d\xe8") << QString::fromUtf8("📖čč");
        QTest::newRow("sequence cut by a byte that continues nothing")
            << QByteArray("\xc4\xe8\x8d" + QByteArray("\xc5\xa1").repeated(4))
            << QString::fromUtf8("ÄčŤšššš");
        QTest::newRow("truncated UTF-8 at the end")
            << QByteArray("a\xc4") << QString::fromUtf8("aÄ");
        QTest::newRow("overlong form is no UTF-8")
            << QByteArray("\xc0\xae\xc4\x8d\xc4\x8d\xc4\x8d") << QString::fromUtf8("Ŕ®ččč");
        QTest::newRow("encoded surrogate is no UTF-8")
            << QByteArray("\xed\xa0\x80" + QByteArray("\xc4\x8d").repeated(4))
            << QString::fromUtf8("í\u00a0€čččč");
        QTest::newRow("beyond U+10FFFF is no UTF-8")
            << QByteArray("\xf4\x90\x80\x80" + QByteArray("\xc4\x8d").repeated(5))
            << QString::fromUtf8("ô\u0090€€ččččč");
        QTest::newRow("line breaks between the two kept")
            << QByteArray("\xe8\r\n\xc4\x8d\xc4\x8d\n") << QString::fromUtf8("č\r\nčč\n");
    }
    // Decoding the bytes, and loading them as a file, give the same text.
    void characterSet()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(content::decode(bytes), text);
        WorkDir dir;
        dir.write("Beleske.nuv", bytes);
        QCOMPARE(content::load("Beleske.nuv"),
                 content::normalizeLineBreaks(text, content::LineBreak::CrLf));
        QCOMPARE(content::load("Beleske.nuv", content::LineBreak::Lf),
                 content::normalizeLineBreaks(text, content::LineBreak::Lf));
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
            QCOMPARE(e.message(), "Datoteka " + name + " ne može da se otvori.");
        }
    }

    // Anything but a regular file is refused as a missing one, at once: a FIFO without a writer,
    // a socket, and devices that read endless or no bytes.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char *name : {"Gjed.nuv", "Start.nuv", "Beleske.nuv"}) {
            for (const char *kind : {"fifo", "socket", "/dev/zero", "/dev/null", "link to fifo"})
                QTest::addRow("%s as %s", name, kind)
                    << QString::fromLatin1(name) << QString::fromLatin1(kind);
        }
    }
    void onlyRegularFiles()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, name);
        QFETCH(QString, kind);
        WorkDir dir;
        const QByteArray path = QFile::encodeName(name);
        int socketFd = -1;
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link to fifo") {
            QCOMPARE(::mkfifo("other", 0600), 0);
            QVERIFY(QFile::link("other", name));
        } else if (kind == "socket") {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(socketFd >= 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(::listen(socketFd, 1), 0);
        } else {
            QVERIFY(QFile::link(kind, name));
        }
        const QString error = loadError(name);
        if (socketFd >= 0)
            ::close(socketFd);
        QCOMPARE(error, "Datoteka " + name + " ne može da se otvori.");
#else
        QSKIP("FIFOs, sockets and device links are made here with POSIX calls");
#endif
    }

    // A link to a regular file is still a regular file.
    void linkToRegularFileLoads()
    {
        WorkDir dir;
        dir.write("Stvarni.nuv", "glas");
        QVERIFY(QFile::link("Stvarni.nuv", "Gjed.nuv"));
        QCOMPARE(content::load("Gjed.nuv"), QStringLiteral("glas"));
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
            QCOMPARE(e.message(), QStringLiteral("Tekst je veći od kapaciteta panela."));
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
