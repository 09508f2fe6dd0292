// SPDX-License-Identifier: GPL-3.0-or-later
// The bank reader against gift-pegjs, an independent GIFT parser run under node: every file of
// the test bank and of content/vezbe/ reads the same in both, question by question.
#include "kindname.h"
#include "practice/giftreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using practice::Kind;

namespace {

// The question in the oracle's shape. gift-pegjs writes the gap of a missing word as
// "_____" between the two texts.
QJsonObject shape(const practice::Question &q)
{
    QString text = q.text;
    if (q.kind == Kind::MissingWord)
        text = (text.isEmpty() ? QString() : text + u' ') + u"_____ "_s + q.textAfter;
    QJsonArray answers;
    for (const practice::Answer &a : q.answers)
        answers.append(
            QJsonObject{{u"text"_s, a.text}, {u"right"_s, a.right}, {u"feedback"_s, a.feedback}});
    QJsonArray pairs;
    for (const practice::Pair &p : q.pairs)
        pairs.append(QJsonObject{{u"left"_s, p.left}, {u"right"_s, p.right}});
    QJsonObject out{{u"id"_s, q.id},         {u"kind"_s, kindName(q.kind)},
                    {u"text"_s, text},       {u"general"_s, q.generalFeedback},
                    {u"answers"_s, answers}, {u"pairs"_s, pairs}};
    if (q.kind == Kind::TrueFalse) {
        out.insert(u"truth"_s, q.truth);
        out.insert(u"feedbackWrong"_s, q.feedbackWrong);
        out.insert(u"feedbackRight"_s, q.feedbackRight);
    }
    return out;
}

QString compact(const QJsonValue &v)
{
    const QJsonDocument doc = v.isObject()  ? QJsonDocument(v.toObject())
                              : v.isArray() ? QJsonDocument(v.toArray())
                                            : QJsonDocument(QJsonArray{v});
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

QStringList bankFiles()
{
    QStringList files;
    for (const QString &folder : {QStringLiteral(VARELOK_TESTS_DIR "/practice/data/bank"),
                                  QStringLiteral(VARELOK_CONTENT_DIR "/vezbe")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({u"*.gift"_s}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

} // namespace

class TestGiftOracle : public QObject
{
    Q_OBJECT

    QHash<QString, QJsonObject> m_oracle;

private slots:
    void initTestCase()
    {
        const QString node = QStandardPaths::findExecutable(u"node"_s).isEmpty()
                                 ? QStandardPaths::findExecutable(u"nodejs"_s)
                                 : QStandardPaths::findExecutable(u"node"_s);
        if (node.isEmpty())
            QSKIP("node is not installed, so the reader is not held against gift-pegjs "
                  "(Debian: apt-get install nodejs npm, then ./dev test)");
        const QString modules = QStringLiteral(VARELOK_GIFT_ORACLE_DIR "/node_modules");
        QVERIFY2(QFileInfo::exists(modules + u"/gift-pegjs/package.json"_s),
                 qPrintable(u"gift-pegjs is not installed in %1: ./dev test installs it with "
                            u"npm ci from tests/practice/oracle/"_s.arg(modules)));

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"NODE_PATH"_s, modules);
        process.setProcessEnvironment(env);
        process.start(
            node, QStringList{QStringLiteral(VARELOK_TESTS_DIR "/practice/oracle/giftoracle.js")} +
                      bankFiles());
        QVERIFY(process.waitForFinished(120000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        const QJsonArray files = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
        QVERIFY(!files.isEmpty());
        for (const QJsonValue &f : files)
            m_oracle.insert(f[u"file"_s].toString(), f.toObject());
    }

    void agrees_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString &file : bankFiles())
            QTest::newRow(
                qPrintable(QDir(QStringLiteral(VARELOK_TESTS_DIR "/..")).relativeFilePath(file)))
                << file;
    }
    // Both read the file, and give the same kind, texts, answers and feedback for every
    // question, in the same order.
    void agrees()
    {
        QFETCH(QString, file);
        const QJsonObject oracle = m_oracle.value(file);
        QVERIFY2(!oracle.isEmpty(), "the oracle gave nothing for this file");
        QVERIFY2(!oracle.contains(u"error"_s),
                 qPrintable(u"gift-pegjs: "_s + oracle[u"error"_s].toString()));

        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const practice::gift::Result ours = practice::gift::read(f.readAll());
        QVERIFY2(!ours.error, qPrintable(u"red %1: %2"_s.arg(ours.error ? ours.error->line : 0)
                                             .arg(ours.error ? ours.error->what : QString())));
        QCOMPARE(ours.file.category, oracle[u"category"_s].toString());

        const QJsonArray theirs = oracle[u"questions"_s].toArray();
        QCOMPARE(ours.file.questions.size(), theirs.size());
        for (qsizetype i = 0; i < theirs.size(); ++i) {
            const QJsonObject mine = shape(ours.file.questions[i]);
            const QJsonObject other = theirs[i].toObject();
            for (auto it = other.begin(); it != other.end(); ++it) {
                const QString where = u"%1, %2"_s.arg(mine[u"id"_s].toString(), it.key());
                QVERIFY2(mine.contains(it.key()), qPrintable(where + u": missing here"_s));
                QVERIFY2(mine[it.key()] == it.value(),
                         qPrintable(u"%1:\n  ours:       %2\n  gift-pegjs: %3"_s.arg(
                             where, compact(mine[it.key()]), compact(it.value()))));
            }
            QCOMPARE(mine.size(), other.size());
        }
    }
};

QTEST_GUILESS_MAIN(TestGiftOracle)
#include "tst_giftoracle.moc"
