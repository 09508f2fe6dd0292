// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/catalog.h"
#include "browser/contentfile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
