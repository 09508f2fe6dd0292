// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// Includes point one way, from the entry point down to the common floor. Each folder under src/
// lists the folders it may include besides itself; a folder missing from this table is itself
// an offence, so a new folder must be placed before it can hold code.
namespace {

struct Layer
{
    const char *folder;
    QStringList uses;
};

const QList<Layer> &layers()
{
    static const QStringList everything{u"browser"_s, u"quiz"_s,     u"practice"_s,
                                        u"info"_s,    u"notes"_s,    u"printing"_s,
                                        u"search"_s,  u"spelling"_s, u"common"_s};
    static const QList<Layer> table{
        {"app", everything},
        {"browser", {u"notes"_s, u"printing"_s, u"search"_s, u"spelling"_s, u"common"_s}},
        {"quiz", {u"common"_s}},
        {"practice", {u"common"_s}},
        {"info", {u"common"_s}},
        {"notes", {u"common"_s}},
        {"printing", {u"common"_s}},
        {"search", {u"common"_s}},
        {"spelling", {u"common"_s}},
        {"common", {}},
    };
    return table;
}

const Layer *layer(const QString &folder)
{
    for (const Layer &l : layers())
        if (folder == QLatin1StringView(l.folder))
            return &l;
    return nullptr;
}

bool allowed(const QString &from, const QString &to)
{
    const Layer *l = layer(from);
    if (!l || !layer(to))
        return false;
    return from == to || l->uses.contains(to);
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
        QTest::newRow("app uses a window") << u"app"_s << u"browser"_s << true;
        QTest::newRow("app uses the floor") << u"app"_s << u"common"_s << true;
        QTest::newRow("main window uses notes") << u"browser"_s << u"notes"_s << true;
        QTest::newRow("main window uses printing") << u"browser"_s << u"printing"_s << true;
        QTest::newRow("main window uses search") << u"browser"_s << u"search"_s << true;
        QTest::newRow("main window uses spelling") << u"browser"_s << u"spelling"_s << true;
        QTest::newRow("spelling uses the floor") << u"spelling"_s << u"common"_s << true;
        QTest::newRow("spelling reaches a window") << u"spelling"_s << u"browser"_s << false;
        QTest::newRow("spelling reaches a capability") << u"spelling"_s << u"notes"_s << false;
        QTest::newRow("window uses the floor") << u"quiz"_s << u"common"_s << true;
        QTest::newRow("practice uses the floor") << u"practice"_s << u"common"_s << true;
        QTest::newRow("capability uses the floor") << u"printing"_s << u"common"_s << true;
        QTest::newRow("floor uses itself") << u"common"_s << u"common"_s << true;
        QTest::newRow("window reaches a window") << u"quiz"_s << u"browser"_s << false;
        QTest::newRow("practice reaches the test") << u"practice"_s << u"quiz"_s << false;
        QTest::newRow("info reaches the main window") << u"info"_s << u"browser"_s << false;
        QTest::newRow("test reaches notes") << u"quiz"_s << u"notes"_s << false;
        QTest::newRow("capability reaches a window") << u"search"_s << u"browser"_s << false;
        QTest::newRow("capability reaches a capability") << u"notes"_s << u"printing"_s << false;
        QTest::newRow("floor reaches a window") << u"common"_s << u"browser"_s << false;
        QTest::newRow("floor reaches a capability") << u"common"_s << u"search"_s << false;
        QTest::newRow("floor reaches the top") << u"common"_s << u"app"_s << false;
        QTest::newRow("window reaches the top") << u"browser"_s << u"app"_s << false;
        QTest::newRow("info reaches the top") << u"info"_s << u"app"_s << false;
        QTest::newRow("unplaced folder") << u"util"_s << u"common"_s << false;
        QTest::newRow("into an unplaced folder") << u"app"_s << u"util"_s << false;
    }
    void rule()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, ok);
        QCOMPARE(allowed(from, to), ok);
    }

    // The tree itself keeps the rule: every folder under src/ is in the table, and every include
    // of a project folder is an allowed edge. The folders that hold code today must be seen, so a
    // moved or renamed tree cannot pass by finding nothing.
    void tree()
    {
        const QString src = QStringLiteral(VARELOK_SOURCE_DIR "/src");
        QStringList known;
        for (const Layer &l : layers())
            known << QString::fromLatin1(l.folder);
        QStringList offences;
        QSet<QString> scanned;
        const QStringList present = QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : present) {
            if (!layer(folder)) {
                offences << u"src/%1/ is not in the table of layers"_s.arg(folder);
                continue;
            }
            QDirIterator it(src + u'/' + folder, {u"*.h"_s, u"*.cpp"_s}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                scanned.insert(folder);
                for (const Include &inc : projectIncludes(path, known + present)) {
                    if (!allowed(folder, inc.folder))
                        offences << u"%1:%2 includes %3/"_s
                                        .arg(QDir(src).relativeFilePath(inc.file))
                                        .arg(inc.line)
                                        .arg(inc.folder);
                }
            }
        }
        for (const char *folder : {"app", "browser", "quiz", "info", "notes", "printing", "search",
                                   "spelling", "common"})
            QVERIFY2(scanned.contains(QLatin1StringView(folder)),
                     qPrintable(u"no source files seen in src/"_s + QLatin1StringView(folder)));
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
