// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalog.h"
#include "isolation.h"
#include "quiz/closingscreen.h"
#include "quiz/grading.h"
#include "quiz/questionbank.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"

#include <QtTest>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// The exam as the learner sees it, byte for byte in the YU codes: the one place the texts are
// checked. Unchanged marks a line the screen leaves as it is.
const char *const Unchanged = nullptr;

struct ScreenBytes
{
    std::array<const char *, questionbank::LineCount> lines;
    std::vector<QByteArray> accepted; // the exam's key first
    const char *typedInLetters;       // the key as a keyboard with Serbian letters types it
};

// clang-format off
const ScreenBytes Exam[questionbank::GradedScreens] = {
    {{"1. U navedenoj re~enici ima gre{aka:",
      "~ekaju te ispred politike u makedonskoj ulici u beogradu.",
      "Prepi{i datu re~enicu pravilno:",
      "", "", "", "", ""},
     {"^ekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu."},
     "Čekaju te ispred \"Politike\" u Makedonskoj ulici u Beogradu."},
    {{"2. U ovoj re~enici na|i apoziciju i prepi{i je sa interpunkcijom:",
      "",
      "Beograd glavni grad na{e zemqe le`i na u{}u Save u Dunav.",
      "", "", "", "", Unchanged},
     {"Beograd, glavni grad na{e zemqe, le`i na u{}u Save u Dunav."},
     "Beograd, glavni grad naše zemlje, leži na ušću Save u Dunav."},
    {{"3. Kom skupu re~i pripada podvu~eni deo re~enice:",
      "Osetili su sna`an i prijatan miris duwa koje su visile na tavanu.",
      "           -----------------",
      "a) objekatski skup re~i",
      "b) atributski skup re~i",
      "v) subjekatski skup re~i",
      "g) prilo{ki skup re~i",
      Unchanged},
     {"b"}, "b"},
    {{"4. Kojoj vrsti nezavisnih re~enica pripada podvu~ena re~enica?",
      "Bila je jeziva tmina, samo se u daljini ~ulo huktanje sove",
      "                      ------------------------------------",
      "a) suprotna",
      "b) zaklju~na",
      "c) isklju~na",
      "d) sastavna",
      ""},
     {"c"}, "c"},
    {{"5. Kojoj vrsti zavisnih re~enica pripada podvu~ena re~enica?",
      "Po~etkom aprila po|o{e u planinu Tustu da u nagojenu kre~evinu posade krompir.",
      "                                       --------------------------------------",
      "a) vremenska",
      "b) posledi~na",
      "c) namerna",
      "d) uzro~na",
      ""},
     {"c"}, "c"},
    {{"6. U kojim pade`ima je upotrebljena imenica [UMA u navedenim re~enicama",
      "",
      "a) Izletnici su se uputili prema {umi",
      "b) Izletnici su proveli dan u {umi",
      "", "", "", ""},
     {"a)dativ b)lokativ", "a) dativ, b) lokativ", "a) dativ b) lokativ", "dativ, lokativ"},
     "a)dativ b)lokativ"},
    {{"7. U kom glagolskom obliku je upotrebljen glagol u navedenoj re~enici?",
      "Grom tresnu u visoko drvo ispred same ku}e",
      "",
      "Glagolski oblik je:",
      "a) perfekat",
      "b) imperfekat",
      "c) pluskvamperfekat",
      "d) aorist"},
     {"d"}, "d"},
    {{"8. Iz navedene re~enice prepi{i re~i koje se menjaju po pade`ima:",
      "",
      "Sreli smo ga sino} na ulici.",
      "", "", "", "", ""},
     {"ga, ulici"}, "ga, ulici"},
    {{"9. U na{em jeziku postoje ustaljeni frazeolo{ki izrazi, idiomi, koji se",
      "upotrebljavaju u odre|enim govornim situacijama.",
      "Npr: ka`e da je ustao na levu nogu, umesto da je zlovoljan. ",
      "",
      "Objasni zna~enje ovog izraza:",
      "",
      "On ima zlatne ruke.",
      ""},
     {"To su vredne ruke.", "To su ve{te ruke.", "To su spretne ruke."},
     "To su vredne ruke."},
};
// clang-format on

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

    // Every text of every screen, every key and both verdicts, byte for byte.
    void screensAreTheExam_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= questionbank::GradedScreens; ++n)
            QTest::addRow("screen %d", n) << n;
    }
    void screensAreTheExam()
    {
        QFETCH(int, number);
        const questionbank::Screen &s = screen(number);
        const ScreenBytes &exam = Exam[number - 1];
        for (int i = 0; i < questionbank::LineCount; ++i) {
            if (!exam.lines[i]) {
                QVERIFY2(!s.lines[i], qPrintable(QStringLiteral("line %1").arg(i + 1)));
                continue;
            }
            QVERIFY2(s.lines[i], qPrintable(QStringLiteral("line %1").arg(i + 1)));
            QCOMPARE(QByteArray(s.lines[i]), QByteArray(exam.lines[i]));
        }
        std::vector<QByteArray> accepted;
        for (const char *answer : questionbank::acceptedAnswers(s))
            accepted.push_back(answer);
        QCOMPARE(accepted, exam.accepted);
        // The letter in both verdicts on every screen.
        QCOMPARE(QByteArray(s.rightVerdict), QByteArray("Ta~no"));
        QCOMPARE(QByteArray(s.wrongVerdict), QByteArray("Nije ta~no"));
    }

    // Each underline marks the words its question is about.
    void underlinesMarkTheWordsAsked_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("marked");
        QTest::newRow("screen 3: the two attributes") << 3 << QByteArray("sna`an i prijatan");
        QTest::newRow("screen 4: the exclusive clause")
            << 4 << QByteArray("samo se u daljini ~ulo huktanje sove");
        QTest::newRow("screen 5: the clause of purpose")
            << 5 << QByteArray("da u nagojenu kre~evinu posade krompir");
    }
    void underlinesMarkTheWordsAsked()
    {
        QFETCH(int, number);
        QFETCH(QByteArray, marked);
        const auto span = underline::parse(screen(number).lines[2]);
        QVERIFY(span);
        QCOMPARE(QByteArray(screen(number).lines[1]).mid(span->start, span->length), marked);
    }

    void underlineLinesAreTold_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("start"); // -1: no underline
        QTest::addColumn<int>("length");
        QTest::newRow("spaces and hyphens") << QByteArray("   ----") << 3 << 4;
        QTest::newRow("hyphens only") << QByteArray("--") << 0 << 2;
        QTest::newRow("empty line") << QByteArray() << -1 << 0;
        QTest::newRow("spaces only") << QByteArray("    ") << -1 << 0;
        QTest::newRow("a gap in the hyphens") << QByteArray(" -- -") << -1 << 0;
        QTest::newRow("space after the hyphens") << QByteArray(" -- ") << -1 << 0;
        QTest::newRow("a text with a hyphen") << QByteArray("Lirsko-epska") << -1 << 0;
        QTest::newRow("an answer option") << QByteArray("a) suprotna") << -1 << 0;
    }
    void underlineLinesAreTold()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, start);
        QFETCH(int, length);
        const auto span = underline::parse(line);
        if (start < 0)
            QVERIFY(!span);
        else
            QCOMPARE(span, std::optional(underline::Span{start, length}));
    }

    void acceptedAnswersAreRight_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        for (int n = 1; n <= questionbank::GradedScreens; ++n) {
            for (const QByteArray &answer : Exam[n - 1].accepted)
                QTest::addRow("screen %d: %s", n, answer.constData())
                    << n << QString::fromLatin1(answer);
            QTest::addRow("screen %d typed as Serbian letters", n)
                << n << QString::fromUtf8(Exam[n - 1].typedInLetters);
        }
    }
    void acceptedAnswersAreRight()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QVERIFY(grading::isRight(typed, screen(number)));
    }

    // Other ways of writing the right answer: Serbian quotation marks on screen 1, the two
    // cases written with or without letters and commas on screen 6, and the meaning of having
    // golden hands on screen 9. Nothing else is folded.
    void otherWritingsOfTheAnswer_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const auto first = [](const char *open, const char *close) {
            return QString::fromUtf8(
                       "Čekaju te ispred %1Politike%2 u Makedonskoj ulici u Beogradu.")
                .arg(QString::fromUtf8(open), QString::fromUtf8(close));
        };
        QTest::newRow("1: „…“ as Serbian writes them") << 1 << first("„", "“") << true;
        QTest::newRow("1: “…”") << 1 << first("“", "”") << true;
        QTest::newRow("1: »…«") << 1 << first("»", "«") << true;
        QTest::newRow("1: „…“ typed with codes")
            << 1 << QString::fromUtf8("^ekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu.")
            << true;
        QTest::newRow("1: „…“ in Cyrillic")
            << 1 << QString::fromUtf8("Чекају те испред „Политике“ у Македонској улици у Београду.")
            << true;
        QTest::newRow("1: „ closed by a straight quote") << 1 << first("„", "\"") << false;
        QTest::newRow("1: straight opened, “ closed") << 1 << first("\"", "“") << false;
        QTest::newRow("1: „…” is no pair of these") << 1 << first("„", "”") << false;
        QTest::newRow("1: «…» turned round") << 1 << first("«", "»") << false;
        QTest::newRow("1: single quotes ‚…‘") << 1 << first("‚", "‘") << false;
        QTest::newRow("1: no quotes") << 1 << first("", "") << false;
        QTest::newRow("1: „…“ but politike in lower case")
            << 1 << QString::fromUtf8("Čekaju te ispred „politike“ u Makedonskoj ulici u Beogradu.")
            << false;
        QTest::newRow("1: „…“ but the full stop missing")
            << 1 << QString::fromUtf8("Čekaju te ispred „Politike“ u Makedonskoj ulici u Beogradu")
            << false;
        QTest::newRow("1: „…“ and a space more")
            << 1
            << QString::fromUtf8("Čekaju te ispred „ Politike“ u Makedonskoj ulici u Beogradu.")
            << false;
        QTest::newRow("2: no quotes in the key, none may be added")
            << 2
            << QString::fromUtf8("„Beograd, glavni grad naše zemlje, leži na ušću Save u Dunav.“")
            << false;
        QTest::newRow("3: no quotes in the key") << 3 << QString::fromUtf8("„b“") << false;

        QTest::newRow("6: letters, commas and spaces") << 6 << "a) dativ, b) lokativ" << true;
        QTest::newRow("6: letters and spaces") << 6 << "a) dativ b) lokativ" << true;
        QTest::newRow("6: the two cases only") << 6 << "dativ, lokativ" << true;
        QTest::newRow("6: the exam's way") << 6 << "a)dativ b)lokativ" << true;
        QTest::newRow("6: in the other order") << 6 << "lokativ, dativ" << false;
        QTest::newRow("6: capital letters") << 6 << "a) Dativ, b) Lokativ" << false;
        QTest::newRow("6: no comma") << 6 << "dativ lokativ" << false;
        QTest::newRow("6: one case") << 6 << "dativ" << false;
        QTest::newRow("6: trailing space") << 6 << "a) dativ, b) lokativ " << false;
        QTest::newRow("6: a wrong case") << 6 << "a) akuzativ, b) lokativ" << false;

        QTest::newRow("9: skilful hands") << 9 << QString::fromUtf8("To su vešte ruke.") << true;
        QTest::newRow("9: deft hands") << 9 << QString::fromUtf8("To su spretne ruke.") << true;
        QTest::newRow("9: the exam's key") << 9 << QString::fromUtf8("To su vredne ruke.") << true;
        QTest::newRow("9: in Cyrillic") << 9 << QString::fromUtf8("То су веште руке.") << true;
        QTest::newRow("9: s for š") << 9 << QString::fromUtf8("To su veste ruke.") << false;
        QTest::newRow("9: no full stop") << 9 << QString::fromUtf8("To su vešte ruke") << false;
        QTest::newRow("9: lower-case first letter")
            << 9 << QString::fromUtf8("to su spretne ruke.") << false;
        QTest::newRow("9: another meaning")
            << 9 << QString::fromUtf8("To su bogate ruke.") << false;
    }
    void otherWritingsOfTheAnswer()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QCOMPARE(grading::isRight(typed, screen(number)), right);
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
        QTest::newRow("the old key: sinoć is an adverb") << 8 << QString::fromUtf8("ga, sinoć");
        QTest::newRow("the old key in codes") << 8 << QStringLiteral("ga, sino}");
        QTest::newRow("commas missing")
            << 2 << QString::fromUtf8("Beograd glavni grad naše zemlje leži na ušću Save u Dunav.");
        QTest::newRow("empty") << 4 << QString();
        QTest::newRow("last byte missing") << 9 << QStringLiteral("To su vredne ruke");
    }
    void wrongAnswers()
    {
        QFETCH(int, number);
        QFETCH(QString, typed);
        QVERIFY(!grading::isRight(typed, screen(number)));
    }

    void firstAnswerHas59Bytes() { QCOMPARE(std::strlen(screen(1).accepted[0]), 59u); }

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

    void topicsAreCatalogLeaves()
    {
        std::set<std::string> distinct;
        for (const questionbank::Screen &s : questionbank::screens()) {
            bool found = false;
            for (const catalog::Entry &e : catalog::entries())
                found = found || (std::strcmp(e.objectName, s.topic) == 0 && e.isLeaf());
            QVERIFY2(found, s.topic);
            // The captions' letters become codes, and drawn they are letters again: no code
            // character is left to show.
            const QByteArray path = closingscreen::topicPath(s.topic);
            const QString drawn = yu::draw(path);
            for (QChar c : QStringLiteral("~{}|`@^[]\\"))
                QVERIFY2(!drawn.contains(c), qPrintable(drawn));
            distinct.insert(s.topic);
        }
        // The closing screen has four lines for them.
        QVERIFY(distinct.size() <= 4);
    }

    void topicPath()
    {
        QCOMPARE(closingscreen::topicPath("Receniceposastavuznacenju1"),
                 QByteArray("Gramatika > Sintaksa > Re~enice po sastavu i zna~enju"));
        QCOMPARE(closingscreen::topicPath("Metafora1"),
                 QByteArray("Knji`evnost > Stilske figure > Metafora"));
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
                 QByteArray("- Gramatika > Sintaksa > Re~enice po sastavu i zna~enju: 2, 5"));
        QCOMPARE(lines[4], QByteArray("- Gramatika > Morfologija > Glagoli: 7"));
        QCOMPARE(lines[5], QByteArray("- Gramatika > Morfologija > Re~i: 8"));
        QVERIFY(lines[6].isEmpty());
        QVERIFY(lines[7].contains("\"Izlaz\""));
    }

    void closingScreenAllWrong()
    {
        const auto lines = closingscreen::lines({}, {0, 0, 0});
        QVERIFY(lines[0].contains("Ta~nih odgovora: 0 od 9."));
        QCOMPARE(lines[1], QByteArray("Ta~no: nijedno     Neta~no: 1, 2, 3, 4, 5, 6, 7, 8, 9"));
        QCOMPARE(lines[3], QByteArray("- Gramatika > Morfologija > Re~i: 1, 6, 8"));
        QCOMPARE(lines[4],
                 QByteArray("- Gramatika > Sintaksa > Re~enice po sastavu i zna~enju: 2, 3, 4, 5"));
        QCOMPARE(lines[5], QByteArray("- Gramatika > Morfologija > Glagoli: 7"));
        QCOMPARE(lines[6], QByteArray("- Knji`evnost > Stilske figure > Metafora: 9"));
    }

private:
    Isolation m_isolation;
};

QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
