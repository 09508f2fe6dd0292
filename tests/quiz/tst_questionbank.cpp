// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/catalog.h"
#include "isolation.h"
#include "quiz/closingscreen.h"
#include "quiz/grading.h"
#include "quiz/questionbank.h"
#include "quiz/yutext.h"

#include <QtTest>

#include <cstring>
#include <optional>
#include <set>
#include <string>

namespace {

const questionbank::Screen &screen(int number)
{
    return questionbank::screens()[number - 1];
}

closingscreen::Results allRight()
{
    closingscreen::Results r;
    r.fill(true);
    return r;
}

} // namespace

class TestQuestionBank : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_isolation.begin(); }
    void cleanup() { m_isolation.end(); }

    void expectedAnswerIsRight_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        const char *letters[] = {"Čekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu.",
                                 "Beograd, glavni grad naše zemlje, leži na ušću Save u Dunav.",
                                 "b",
                                 "c",
                                 "c",
                                 "a)dativ b)lokativ",
                                 "d",
                                 "ga, sinoć",
                                 "To su vredne ruke."};
        for (int n = 1; n <= questionbank::GradedScreens; ++n) {
            QTest::addRow("screen %d typed as codes", n)
                << n << QString::fromLatin1(screen(n).expected);
            QTest::addRow("screen %d typed as Serbian letters", n)
                << n << QString::fromUtf8(letters[n - 1]);
        }
    }
    void expectedAnswerIsRight()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QVERIFY(grading::isRight(typed, screen(number).expected));
    }

    void wrongAnswers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::newRow("trailing space") << 3 << QStringLiteral("b ");
        QTest::newRow("leading space") << 7 << QStringLiteral(" d");
        QTest::newRow("capital letter") << 3 << QStringLiteral("B");
        QTest::newRow("lower-case proper names")
            << 1
            << QString::fromUtf8("Čekaju te ispred \"Politike\" u makedonskoj ulici u beogradu.");
        QTest::newRow("C for the code of Č")
            << 1 << QStringLiteral("Cekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu.");
        QTest::newRow("c for ć") << 8 << QStringLiteral("ga, sinoc");
        QTest::newRow("commas missing")
            << 2 << QString::fromUtf8("Beograd glavni grad naše zemlje leži na ušću Save u Dunav.");
        QTest::newRow("empty") << 4 << QString();
        QTest::newRow("last byte missing") << 9 << QStringLiteral("To su vredne ruke");
    }
    void wrongAnswers()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QVERIFY(!grading::isRight(typed, screen(number).expected));
    }

    void firstAnswerHas59Bytes() { QCOMPARE(std::strlen(screen(1).expected), 59u); }

    void underlineLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("spaces");
        QTest::addColumn<int>("hyphens");
        QTest::newRow("screen 3") << 3 << 17 << 17;
        QTest::newRow("screen 4") << 4 << 23 << 35;
        QTest::newRow("screen 5") << 5 << 74 << 31;
    }
    void underlineLines()
    {
        QFETCH(int, number);
        QFETCH(int, spaces);
        QFETCH(int, hyphens);
        QCOMPARE(QByteArray(screen(number).lines[2]),
                 QByteArray(spaces, ' ') + QByteArray(hyphens, '-'));
    }

    // A line left unchanged must be empty on the way there, or an old text would stay up.
    void unchangedLinesAreEmptyOnEveryPath()
    {
        std::array<std::string, questionbank::LineCount> shown;
        for (const questionbank::Screen &s : questionbank::screens()) {
            for (int i = 0; i < questionbank::LineCount; ++i) {
                if (s.lines[i])
                    shown[i] = s.lines[i];
                else
                    QVERIFY2(shown[i].empty(), s.buttonName);
            }
        }
    }

    void buttonsInOrder()
    {
        const char *names[] = {"Btn1",    "BitBtn4", "BitBtn5",  "BitBtn6", "BitBtn7",
                               "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11"};
        for (int n = 1; n <= questionbank::GradedScreens; ++n) {
            QCOMPARE(screen(n).buttonName, names[n - 1]);
            QCOMPARE(QString::fromLatin1(screen(n).buttonCaption),
                     QStringLiteral("Pitanje %1").arg(n + 1));
        }
    }

    // The verdicts differ between screens 1 and 2 and the rest, as the exam had them.
    void verdicts()
    {
        QCOMPARE(screen(1).rightVerdict, "Tacno");
        QCOMPARE(screen(1).wrongVerdict, "Nije ta~no");
        QCOMPARE(screen(2).rightVerdict, "Ta~no");
        QCOMPARE(screen(2).wrongVerdict, "Nije tacno");
        for (int n = 3; n <= questionbank::GradedScreens; ++n) {
            QCOMPARE(screen(n).rightVerdict, "Ta~no");
            QCOMPARE(screen(n).wrongVerdict, "Nije ta~no");
        }
    }

    void topicsAreCatalogLeaves()
    {
        std::set<std::string> distinct;
        for (const questionbank::Screen &s : questionbank::screens()) {
            bool found = false;
            for (const catalog::Entry &e : catalog::entries())
                found = found || (std::strcmp(e.objectName, s.topic) == 0 && e.isLeaf());
            QVERIFY2(found, s.topic);
            // Drawn as they are: a code in a caption would turn into another letter.
            const QByteArray path = closingscreen::topicPath(s.topic);
            QCOMPARE(yu::draw(path), QString::fromLatin1(path));
            distinct.insert(s.topic);
        }
        // The closing screen has four lines for them.
        QVERIFY(distinct.size() <= 4);
    }

    void topicPath()
    {
        QCOMPARE(closingscreen::topicPath("Receniceposastavuznacenju1"),
                 QByteArray("Gramatika > Sintaksa > Recenice po sastavu/znacenju"));
        QCOMPARE(closingscreen::topicPath("Metafora1"),
                 QByteArray("Knjizevnost > Stilske Figure > Metafora"));
    }

    void closingScreenAllRight()
    {
        const auto lines = closingscreen::lines(allRight(), {1, 2, 5});
        QCOMPARE(lines[0],
                 QByteArray("10. Kraj testa. Ta~nih odgovora: 9 od 9. Vreme izrade: 1 h 2 "
                            "min 5 s."));
        QCOMPARE(lines[1], QByteArray("Ta~no: 1, 2, 3, 4, 5, 6, 7, 8, 9     Neta~no: nijedno"));
        QCOMPARE(lines[2], QByteArray("Svi odgovori su ta~ni. Bravo, gradivo zna{ odli~no!"));
        for (int i = 3; i < 7; ++i)
            QVERIFY(lines[i].isEmpty());
        QVERIFY(lines[7].contains("\"Izlaz\""));
    }

    void closingScreenNamesTopicsOfWrongAnswers()
    {
        closingscreen::Results results = allRight();
        results[4] = false; // sentence types
        results[6] = false; // verb forms
        results[7] = false; // declinable words
        results[1] = false; // apposition
        const auto lines = closingscreen::lines(results, {0, 12, 0});
        QVERIFY(lines[0].contains("Ta~nih odgovora: 5 od 9."));
        QVERIFY(lines[0].contains("0 h 12 min 0 s."));
        QCOMPARE(lines[1], QByteArray("Ta~no: 1, 3, 4, 6, 9     Neta~no: 2, 5, 7, 8"));
        QCOMPARE(lines[2], QByteArray("Pro~itaj ponovo u gradivu (uz brojeve pitawa):"));
        QCOMPARE(lines[3],
                 QByteArray("- Gramatika > Sintaksa > Recenice po sastavu/znacenju: 2, 5"));
        QCOMPARE(lines[4], QByteArray("- Gramatika > Morfologija > Glagoli: 7"));
        QCOMPARE(lines[5], QByteArray("- Gramatika > Morfologija > Reci: 8"));
        QVERIFY(lines[6].isEmpty());
        QVERIFY(lines[7].contains("\"Izlaz\""));
    }

    void closingScreenAllWrong()
    {
        const auto lines = closingscreen::lines({}, {0, 0, 0});
        QVERIFY(lines[0].contains("Ta~nih odgovora: 0 od 9."));
        QCOMPARE(lines[1], QByteArray("Ta~no: nijedno     Neta~no: 1, 2, 3, 4, 5, 6, 7, 8, 9"));
        QCOMPARE(lines[3], QByteArray("- Gramatika > Morfologija > Reci: 1, 6, 8"));
        QCOMPARE(lines[4],
                 QByteArray("- Gramatika > Sintaksa > Recenice po sastavu/znacenju: 2, 3, 4, 5"));
        QCOMPARE(lines[5], QByteArray("- Gramatika > Morfologija > Glagoli: 7"));
        QCOMPARE(lines[6], QByteArray("- Knjizevnost > Stilske Figure > Metafora: 9"));
    }

private:
    Isolation m_isolation;
};

QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
