#include "browser/catalog.h"
#include "browser/contentfile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

// Topic texts still being written, which may be absent for now; this list shrinks to nothing.
const QSet<QString> NotYetWritten = {
    "Gjed.nuv",     "Gorg.nuv",     "Glaspro.nuv",      "Glasovi.nuv",  "Akcenat.nuv",
    "Reci.nuv",     "Glagoli.nuv",  "Recenice.nuv",     "Poredenj.nuv", "Metafora.nuv",
    "Alegori.nuv",  "Kontrast.nuv", "Santite.nuv",      "Apostrof.nuv", "Onomato.nuv",
    "Gradacij.nuv", "Hiperbol.nuv", "Personi.nuv",      "Ironija.nuv",  "Sarkazam.nuv",
    "Simbol.nuv",   "Epitet.nuv",   "Knjstil.nuv",      "Ljubavne.nuv", "mitolosk.nuv",
    "pesmerad.nuv", "Uspavank.nuv", "Saljive.nuv",      "Nob.nuv",      "Neistori.nuv",
    "Pretkos.nuv",  "Kosovski.nuv", "Kraljtavorin.nuv", "Pok.nuv",      "Hajduk.nuv",
    "Ossrbije.nuv", "OsCG.nuv",     "Balade.nuv",       "Romanse.nuv",  "Bajke.nuv",
    "Basne.nuv",    "Novele.nuv",   "zagonetk.nuv",     "poslovic.nuv", "Legende.nuv",
    "Opisne.nuv",   "Rodoljub.nuv", "Socijal.nuv",      "Misaone.nuv",  "Elegije.nuv",
    "Epopeja.nuv",  "Ep.nuv",       "Eppesma.nuv",      "Poema.nuv",    "Roman.nuv",
    "Pripovet.nuv", "Crtica.nuv",   "novela.nuv",       "Brastel.nuv",  "Ordanel.nuv",
    "Kelmiro.nuv",  "Pisci.nuv",    "Lektira.nuv",
};

} // namespace

class TestContentFiles : public QObject
{
    Q_OBJECT

private slots:
    void shipped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Start.nuv") << "Start.nuv";
        QSet<QString> seen;
        for (const catalog::Entry &e : catalog::entries()) {
            const QString name = QString::fromLatin1(e.file);
            if (e.isLeaf() && !seen.contains(name)) {
                seen.insert(name);
                QTest::newRow(e.file) << name;
            }
        }
    }
    // Each file exists under its exact name, is UTF-8 without byte order mark, not empty,
    // and fits the panel.
    void shipped()
    {
        QFETCH(QString, name);
        const QDir content(VARELOK_CONTENT_DIR);
        const bool exists = content.entryList(QDir::Files).contains(name);
        if (!exists && NotYetWritten.contains(name))
            QSKIP("not written yet");
        QVERIFY2(exists, qPrintable(name + " is not in content/ under that exact name"));
        QFile file(content.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.size() <= content::Capacity, "larger than a panel holds");
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.trimmed().isEmpty(), "empty");
        QVERIFY2(!bytes.startsWith("\xef\xbb\xbf"), "starts with a byte order mark");
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");
        QVERIFY2(!text.contains(QChar::ReplacementCharacter), "holds replacement characters");
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
