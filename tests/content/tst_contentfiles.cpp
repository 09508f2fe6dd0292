// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalog.h"
#include "common/contentfile.h"
#include "typography.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

namespace {

QString readText(const QString &name)
{
    QFile file(QDir(VARELOK_CONTENT_DIR).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

using namespace Qt::StringLiterals;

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

    void typographyFault_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("Serbian quotes") << u"Pesma „Mila“ i „Đulići“."_s << false;
        QTest::newRow("inner quotes") << u"On reče: „Pročitaj ‚Vođu‘ do kraja.“"_s << false;
        QTest::newRow("en dash range") << u"Prvi srpski ustanak (1804–1813)."_s << false;
        QTest::newRow("straight quotes") << u"pesma \"Mila\""_s << true;
        QTest::newRow("closing ”") << u"pesma „Mila”"_s << true;
        QTest::newRow("unclosed „") << u"„Idi, sestro, na bijelu kulu;"_s << true;
        QTest::newRow("stray “") << u"da mi care pokloni Kruševac.“"_s << true;
        QTest::newRow("„ twice") << u"„Mila „Ana“"_s << true;
        QTest::newRow("hyphen range") << u"Prvi srpski ustanak (1804-1813)."_s << true;
        QTest::newRow("elision ’") << u"Nit’ je snijeg nit’ su labudovi, / kako pa’še"_s << false;
        QTest::newRow("elision in a quote") << u"pesma „je li konj il’ ptica“"_s << false;
        QTest::newRow("straight apostrophe") << u"Nit' je snijeg nit' su labudovi,"_s << true;
        QTest::newRow("‘ as apostrophe") << u"Al‘ besjede dvije ptice vrane"_s << true;
        QTest::newRow("‘ before its ‚") << u"On reče: „Pročitaj ‘Vođu‚ do kraja.“"_s << true;
    }
    // The check below flags each kind of fault and passes correct lines.
    void typographyFault()
    {
        QFETCH(QString, line);
        QFETCH(bool, faulty);
        QCOMPARE(!contenttext::typographyFault(line).isEmpty(), faulty);
    }

    void typography_data() { shipped_data(); }
    // Every line of every shipped text uses Serbian quotation marks, closes each „ on its line,
    // writes the apostrophe of elision as ’ and ranges of years with an en dash.
    void typography()
    {
        QFETCH(QString, name);
        const QString text = readText(name);
        QVERIFY2(!text.isEmpty(), qPrintable(name + " could not be read"));
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString fault = contenttext::typographyFault(lines.at(i));
            QVERIFY2(fault.isEmpty(),
                     qPrintable(u"%1:%2: %3: %4"_s.arg(name).arg(i + 1).arg(fault, lines.at(i))));
        }
    }
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
