// SPDX-License-Identifier: GPL-3.0-or-later
// The practice bank in content/vezbe/: one table over its files, and the check that every study
// text has its file. That gift-pegjs reads every file the same is tests/practice/tst_giftoracle.
#include "common/catalog.h"
#include "common/searchfold.h"
#include "practice/giftreader.h"
#include "typography.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace Qt::StringLiterals;
using practice::Kind;
using practice::Question;

namespace {

const QString BankDir = QStringLiteral(VARELOK_CONTENT_DIR "/vezbe");

QStringList bankFiles()
{
    return QDir(BankDir).entryList({u"*.gift"_s}, QDir::Files, QDir::Name);
}

// Every study text the catalog names, once, by base name.
QStringList studyTexts()
{
    QStringList names;
    for (const catalog::Entry &e : catalog::entries()) {
        const QString base = QString::fromLatin1(e.file).chopped(4);
        if (e.isLeaf() && !names.contains(base))
            names << base;
    }
    return names;
}

// How deep the catalog places the text, for each leaf that shows it.
QList<int> menuDepths(const QString &base)
{
    QHash<QByteArray, const catalog::Entry *> byName;
    for (const catalog::Entry &e : catalog::entries())
        byName.insert(e.objectName, &e);
    QList<int> depths;
    for (const catalog::Entry &e : catalog::entries()) {
        if (!e.isLeaf() || QString::fromLatin1(e.file).chopped(4) != base)
            continue;
        int depth = 1;
        for (const catalog::Entry *up = byName.value(e.parent); up; up = byName.value(up->parent))
            ++depth;
        depths << depth;
    }
    return depths;
}

QString readUtf8(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The questions under "PITANJA ZA PROVERU" at the end of a study text.
QStringList checkQuestions(const QString &text)
{
    QStringList out;
    const QStringList lines = text.split(u'\n');
    const qsizetype heading = lines.indexOf(u"PITANJA ZA PROVERU"_s);
    if (heading < 0)
        return out;
    static const QRegularExpression numbered(u"^\\d+\\.\\s+(.+)$"_s);
    for (qsizetype i = heading + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const auto m = numbered.match(line);
        if (!m.hasMatch())
            break;
        out << m.captured(1).simplified();
    }
    return out;
}

// Every question's id, with the file it is in, across the bank.
QHash<QString, QString> idsOfTheBank()
{
    QHash<QString, QString> owners;
    for (const QString &name : bankFiles()) {
        QFile f(QDir(BankDir).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const practice::gift::Result r = practice::gift::read(f.readAll());
        for (const Question &q : r.file.questions)
            if (!owners.contains(q.id))
                owners.insert(q.id, name);
    }
    return owners;
}

// What is wrong with a question of its kind, or nothing.
QString kindFault(const Question &q)
{
    qsizetype right = 0;
    for (const practice::Answer &a : q.answers)
        right += a.right;
    switch (q.kind) {
    case Kind::MultipleChoice:
        if (right != 1)
            return u"multiple choice with %1 right answers"_s.arg(right);
        if (q.answers.size() < 3 || q.answers.size() > 5)
            return u"multiple choice with %1 options (3 to 5)"_s.arg(q.answers.size());
        return {};
    case Kind::MissingWord:
        if (right != 1 && right != q.answers.size())
            return u"missing word with %1 right answers"_s.arg(right);
        return {};
    case Kind::Matching: {
        qsizetype pairs = 0;
        for (const practice::Pair &p : q.pairs)
            pairs += !p.left.isEmpty();
        if (pairs < 3 || pairs > 6)
            return u"matching with %1 pairs (3 to 6)"_s.arg(pairs);
        return {};
    }
    case Kind::Open:
        if (q.generalFeedback.isEmpty())
            return u"open question without a model answer"_s;
        return {};
    case Kind::TrueFalse:
    case Kind::ShortAnswer:
        return {};
    }
    return {};
}

} // namespace

class TestBank : public QObject
{
    Q_OBJECT

private slots:
    void bankFile_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : bankFiles())
            QTest::newRow(qPrintable(name)) << name;
        if (bankFiles().isEmpty())
            QTest::newRow("no bank files") << QString();
    }
    // Each bank file: UTF-8 with LF line ends and its category first; it reads; its ids are
    // <Name>-01, -02 ... in file order and nowhere else in the bank; every kind is well
    // formed; every question names a passage of 3 to 12 words its study text holds; every
    // question the text asks at its end is there; and the typography of the texts holds.
    void bankFile()
    {
        QFETCH(QString, name);
        if (name.isEmpty())
            QSKIP("content/vezbe/ holds no bank files yet");
        const QString base = name.chopped(5);
        QFile file(QDir(BankDir).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "starts with a byte order mark");
        QVERIFY2(!bytes.contains('\r'), "has CR line ends");
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");

        const QStringList lines = text.split(u'\n');
        QVERIFY2(lines.front().startsWith(u"$CATEGORY: $course$/Varelok/"_s),
                 "the first line is not the category");
        const practice::gift::Result read = practice::gift::read(bytes);
        QVERIFY2(!read.error, qPrintable(u"red %1: %2"_s.arg(read.error ? read.error->line : 0)
                                             .arg(read.error ? read.error->what : QString())));
        QVERIFY2(menuDepths(base).contains(practice::gift::categoryPath(read.file.category).size()),
                 qPrintable(u"the category is no menu path of %1.nuv"_s.arg(base)));
        QVERIFY(!read.file.questions.isEmpty());

        const QString studyText =
            readUtf8(QStringLiteral(VARELOK_CONTENT_DIR "/") + base + u".nuv"_s);
        QVERIFY2(!studyText.isEmpty(), qPrintable(u"no study text %1.nuv"_s.arg(base)));
        const searchfold::Folded folded(studyText);
        const QString foldedText = folded.text().simplified();
        const QHash<QString, QString> owners = idsOfTheBank();
        QStringList open;
        for (qsizetype i = 0; i < read.file.questions.size(); ++i) {
            const Question &q = read.file.questions[i];
            const QString where = u"%1 (red %2)"_s.arg(q.id).arg(q.line);
            QCOMPARE(q.id, u"%1-%2"_s.arg(base).arg(i + 1, 2, 10, QChar(u'0')));
            QVERIFY2(owners.value(q.id) == name,
                     qPrintable(where + u": the id is also in "_s + owners.value(q.id)));
            const QString fault = kindFault(q);
            QVERIFY2(fault.isEmpty(), qPrintable(where + u": "_s + fault));
            const qsizetype words = q.source.split(u' ', Qt::SkipEmptyParts).size();
            QVERIFY2(words >= 3 && words <= 12,
                     qPrintable(where + u": // izvor: has %1 words"_s.arg(words)));
            QVERIFY2(foldedText.contains(searchfold::fold(q.source).simplified()),
                     qPrintable(where + u": the text does not hold „%1“"_s.arg(q.source)));
            if (q.kind == Kind::Open)
                open << q.text.simplified();
        }
        for (const QString &asked : checkQuestions(studyText))
            QVERIFY2(open.contains(asked),
                     qPrintable(u"„%1“ is not an open question of the file"_s.arg(asked)));

        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString fault = contenttext::typographyFault(lines[i]);
            QVERIFY2(fault.isEmpty(),
                     qPrintable(u"%1:%2: %3: %4"_s.arg(name).arg(i + 1).arg(fault, lines[i])));
        }
    }

    // Every study text has its bank file, and every bank file is a study text's; the start
    // text has none.
    void everyTextHasItsBank()
    {
        const QStringList texts = studyTexts();
        QStringList files;
        for (const QString &name : bankFiles())
            files << name.chopped(5);
        QStringList missing;
        for (const QString &t : texts)
            if (!files.contains(t))
                missing << t + u".gift"_s;
        QStringList stray;
        for (const QString &f : files)
            if (!texts.contains(f))
                stray << f + u".gift"_s;
        QVERIFY2(stray.isEmpty(),
                 qPrintable(u"bank files of no study text: "_s + stray.join(u", "_s)));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(
                     u"%1 study texts have no bank file in content/vezbe/: %2"_s.arg(missing.size())
                         .arg(missing.join(u", "_s))));
    }
};

QTEST_GUILESS_MAIN(TestBank)
#include "tst_bank.moc"
