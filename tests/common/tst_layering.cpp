// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Includes point one way: app -> browser, quiz, info -> common. A file in common includes only
// common; the windows never include app, which is the only place that knows all of them.
namespace {

bool allowed(const QString &from, const QString &to)
{
    if (from == to)
        return true;
    if (from == u"common")
        return false;
    if (to == u"app")
        return false;
    return true;
}

struct Include
{
    QString file;
    int line;
    QString folder;
};

// Every quoted include in a source file that names one of the src folders.
QList<Include> projectIncludes(const QString &path, const QStringList &folders)
{
    static const QRegularExpression re(QStringLiteral("^\\s*#\\s*include\\s*\"([A-Za-z_]+)/"));
    QList<Include> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    int line = 0;
    while (!file.atEnd()) {
        ++line;
        const QString text = QString::fromUtf8(file.readLine());
        const auto m = re.match(text);
        if (m.hasMatch() && folders.contains(m.captured(1)))
            found.append({path, line, m.captured(1)});
    }
    return found;
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT

private slots:
    void rule_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("ok");
        QTest::newRow("app uses a window") << "app"
                                           << "browser" << true;
        QTest::newRow("app uses the floor") << "app"
                                            << "common" << true;
        QTest::newRow("window uses the floor") << "quiz"
                                               << "common" << true;
        QTest::newRow("floor uses itself") << "common"
                                           << "common" << true;
        QTest::newRow("floor reaches a window") << "common"
                                                << "browser" << false;
        QTest::newRow("floor reaches the top") << "common"
                                               << "app" << false;
        QTest::newRow("window reaches the top") << "browser"
                                                << "app" << false;
        QTest::newRow("info reaches the top") << "info"
                                              << "app" << false;
    }
    void rule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, ok);
        QCOMPARE(allowed(from, to), ok);
    }

    // The tree itself keeps the rule. The scan must see every folder, so a moved or renamed
    // tree cannot pass by finding nothing.
    void tree()
    {
        const QString src = QStringLiteral(VARELOK_SOURCE_DIR "/src");
        const QStringList folders{u"app"_qs, u"browser"_qs, u"quiz"_qs, u"info"_qs, u"common"_qs};
        QStringList offences;
        QSet<QString> scanned;
        for (const QString &folder : folders) {
            QDirIterator it(src + u'/' + folder, {u"*.h"_qs, u"*.cpp"_qs}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                scanned.insert(folder);
                for (const Include &inc : projectIncludes(path, folders)) {
                    if (!allowed(folder, inc.folder))
                        offences << QStringLiteral("%1:%2 includes %3/")
                                        .arg(QDir(src).relativeFilePath(inc.file))
                                        .arg(inc.line)
                                        .arg(inc.folder);
                }
            }
        }
        QCOMPARE(scanned.size(), folders.size());
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
