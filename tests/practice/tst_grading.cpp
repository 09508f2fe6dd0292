// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/giftreader.h"
#include "practice/grading.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace practice;

namespace {

Question one(const char *gift)
{
    const gift::Result r = gift::read(gift);
    if (r.error || r.file.questions.size() != 1)
        qFatal("bad fixture: %s", gift);
    return r.file.questions.front();
}

} // namespace

class TestGrading : public QObject
{
    Q_OBJECT

private slots:
    void typed_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("feedback");

        const QString shortAnswer = u"::A-01:: Q {=ćirilica#Da. =pismo ćirilica}"_s;
        QTest::newRow("exact") << shortAnswer << u"ćirilica"_s << true << u"Da."_s;
        QTest::newRow("case does not count") << shortAnswer << u"ĆIRILICA"_s << true << u"Da."_s;
        QTest::newRow("spaces at the ends")
            << shortAnswer << u"  ćirilica \t"_s << true << u"Da."_s;
        QTest::newRow("final full stop") << shortAnswer << u"Ćirilica."_s << true << u"Da."_s;
        QTest::newRow("full stop after a space")
            << shortAnswer << u"ćirilica ."_s << true << u"Da."_s;
        QTest::newRow("Cyrillic typed") << shortAnswer << u"ћирилица"_s << true << u"Da."_s;
        QTest::newRow("Cyrillic capitals") << shortAnswer << u"ЋИРИЛИЦА."_s << true << u"Da."_s;
        QTest::newRow("second accepted form, inner spaces")
            << shortAnswer << u"pismo   ćirilica"_s << true << QString();
        QTest::newRow("diacritics count") << shortAnswer << u"cirilica"_s << false << QString();
        QTest::newRow("dj is not đ")
            << u"::A-01:: Q {=mlađi}"_s << u"mladji"_s << false << QString();
        QTest::newRow("two full stops are one too many")
            << shortAnswer << u"ćirilica.."_s << false << QString();
        QTest::newRow("stop inside counts")
            << u"::A-01:: Q {=t. j.}"_s << u"t j"_s << false << QString();
        QTest::newRow("answer written with a stop")
            << u"::A-01:: Q {=Crna Gora.}"_s << u"crna gora"_s << true << QString();
        QTest::newRow("nothing typed") << shortAnswer << u"  "_s << false << QString();
        QTest::newRow("part of the answer") << shortAnswer << u"ćiril"_s << false << QString();
        QTest::newRow("lj typed as two Cyrillic letters")
            << u"::A-01:: Q {=ljubav}"_s << u"лјубав"_s << true << QString();
        QTest::newRow("Cyrillic lj")
            << u"::A-01:: Q {=Ljubav}"_s << u"љубав"_s << true << QString();

        const QString missingWord =
            u"::A-01:: Od {=prezenta#Tako je. ~aorista#Aorist je od infinitivne. ~infinitiva} se "
            u"gradi."_s;
        QTest::newRow("missing word right")
            << missingWord << u"prezenta"_s << true << u"Tako je."_s;
        QTest::newRow("missing word: a wrong option brings its feedback")
            << missingWord << u"Aorista"_s << false << u"Aorist je od infinitivne."_s;
        QTest::newRow("missing word: a wrong option without feedback")
            << missingWord << u"infinitiva"_s << false << QString();
        QTest::newRow("missing word: anything else")
            << missingWord << u"perfekta"_s << false << QString();
    }
    void typed()
    {
        QFETCH(QString, gift);
        QFETCH(QString, answer);
        QFETCH(bool, right);
        QFETCH(QString, feedback);
        const grading::Verdict v = grading::typed(one(gift.toUtf8().constData()), answer);
        QCOMPARE(v.right, right);
        QCOMPARE(v.feedback, feedback);
    }

    void choices_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("feedback");
        const QString mc = u"::A-01:: Q {~a#ne a =b#da ~c}"_s;
        QTest::newRow("right option") << mc << 1 << true << u"da"_s;
        QTest::newRow("wrong option with feedback") << mc << 0 << false << u"ne a"_s;
        QTest::newRow("wrong option without") << mc << 2 << false << QString();
        QTest::newRow("no such option") << mc << 3 << false << QString();
        QTest::newRow("none chosen") << mc << -1 << false << QString();
    }
    void choices()
    {
        QFETCH(QString, gift);
        QFETCH(int, index);
        QFETCH(bool, right);
        QFETCH(QString, feedback);
        const grading::Verdict v = grading::choice(one(gift.toUtf8().constData()), index);
        QCOMPARE(v.right, right);
        QCOMPARE(v.feedback, feedback);
    }

    void trueFalse_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<bool>("said");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("true said true")
            << u"::A-01:: Q {T#pogrešno#tačno}"_s << true << true << u"tačno"_s;
        QTest::newRow("true said false")
            << u"::A-01:: Q {T#pogrešno#tačno}"_s << false << false << u"pogrešno"_s;
        QTest::newRow("false said false")
            << u"::A-01:: Q {FALSE#pogrešno}"_s << false << true << QString();
        QTest::newRow("false said true")
            << u"::A-01:: Q {FALSE#pogrešno}"_s << true << false << u"pogrešno"_s;
    }
    void trueFalse()
    {
        QFETCH(QString, gift);
        QFETCH(bool, said);
        QFETCH(bool, right);
        QFETCH(QString, feedback);
        const grading::Verdict v = grading::trueFalse(one(gift.toUtf8().constData()), said);
        QCOMPARE(v.right, right);
        QCOMPARE(v.feedback, feedback);
    }

    void matching_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<bool>>("pairs");
        QTest::newRow("all right")
            << QStringList{u"b"_s, u"d"_s, u"b"_s} << true << QList<bool>{true, true, true};
        QTest::newRow("two swapped")
            << QStringList{u"d"_s, u"b"_s, u"b"_s} << false << QList<bool>{false, false, true};
        QTest::newRow("the extra answer chosen")
            << QStringList{u"b"_s, u"višak"_s, u"b"_s} << false << QList<bool>{true, false, true};
        QTest::newRow("one left open")
            << QStringList{u"b"_s, QString(), u"b"_s} << false << QList<bool>{true, false, true};
        QTest::newRow("too few chosen")
            << QStringList{u"b"_s} << false << QList<bool>{true, false, false};
    }
    // Pairs that share a right side take either; the extra answer matches nothing.
    void matching()
    {
        QFETCH(QStringList, chosen);
        QFETCH(bool, right);
        QFETCH(QList<bool>, pairs);
        const Question q = one("::A-01:: Q {=a -> b =c -> d = -> višak =e -> b}");
        const grading::MatchVerdict v = grading::matching(q, chosen);
        QCOMPARE(v.right, right);
        QCOMPARE(v.pairs, pairs);
    }
};

QTEST_APPLESS_MAIN(TestGrading)
#include "tst_grading.moc"
