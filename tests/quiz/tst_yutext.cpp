// SPDX-License-Identifier: GPL-3.0-or-later
#include "isolation.h"
#include "quiz/yutext.h"
#include "quiz/yuvalidator.h"

#include <QtTest>

#include <optional>

class TestYuText : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_isolation.begin(); }
    void cleanup() { m_isolation.end(); }

    void draw_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("letters");
        QTest::newRow("every letter code")
            << QByteArray("^~]}[{@`\\|") << QString::fromUtf8("ČčĆćŠšŽžĐđ");
        QTest::newRow("lj and nj codes as single letters")
            << QByteArray("qwQW") << QString::fromUtf8("ǉǌǈǋ");
        QTest::newRow("zemqe is zemlje") << QByteArray("zemqe") << QString::fromUtf8("zemǉe");
        QTest::newRow("duwa is dunja") << QByteArray("duwa") << QString::fromUtf8("duǌa");
        QTest::newRow("score label") << QByteArray("Ta~no :") << QString::fromUtf8("Tačno :");
        QTest::newRow("progress label keeps its trailing space")
            << QByteArray("Ura|eno : ") << QString::fromUtf8("Urađeno : ");
        QTest::newRow("plain ASCII untouched")
            << QByteArray("Beograd, \"Politike\" 59. a)dativ")
            << QStringLiteral("Beograd, \"Politike\" 59. a)dativ");
        QTest::newRow("plain lj stays two letters")
            << QByteArray("daljini") << QStringLiteral("daljini");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("UTF-8 bytes read as UTF-8")
            << QByteArray("\xc3\xa9~") << QString::fromUtf8("éč");
    }
    void draw()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, letters);
        QCOMPARE(yu::draw(bytes), letters);
    }

    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("typedBytes");
        QTest::newRow("every Serbian letter")
            << QString::fromUtf8("ČčĆćŠšŽžĐđ") << QByteArray("^~]}[{@`\\|")
            << QByteArray("^~]}[{@`\\|");
        QTest::newRow("digraphs typed in every case")
            << QStringLiteral("lj nj Lj Nj LJ NJ") << QByteArray("lj nj Lj Nj LJ NJ")
            << QByteArray("q w Q W Q W");
        QTest::newRow("single-letter digraphs")
            << QString::fromUtf8("ǉǈǇǌǋǊ") << QByteArray("qQQwWW") << QByteArray("qQQwWW");
        QTest::newRow("codes kept as typed")
            << QStringLiteral("^~]}[{@`\\|qwQW") << QByteArray("^~]}[{@`\\|qwQW")
            << QByteArray("^~]}[{@`\\|qwQW");
        QTest::newRow("word with a capital letter")
            << QString::fromUtf8("Čekaju") << QByteArray("^ekaju") << QByteArray("^ekaju");
        QTest::newRow("lj inside a word")
            << QStringLiteral("zemlje") << QByteArray("zemlje") << QByteArray("zemqe");
        QTest::newRow("nj inside a word")
            << QStringLiteral("dunja") << QByteArray("dunja") << QByteArray("duwa");
        QTest::newRow("lJ is no digraph")
            << QStringLiteral("lJ") << QByteArray("lJ") << QByteArray("lJ");
        QTest::newRow("l and n at the end")
            << QStringLiteral("bol kon") << QByteArray("bol kon") << QByteArray("bol kon");
        QTest::newRow("plain C is not Č")
            << QStringLiteral("Cekaju") << QByteArray("Cekaju") << QByteArray("Cekaju");
        QTest::newRow("letter without a code keeps UTF-8")
            << QString::fromUtf8("é") << QByteArray("\xc3\xa9") << QByteArray("\xc3\xa9");
        QTest::newRow("letter outside the BMP")
            << QString::fromUtf8("a😀") << QByteArray("a\xf0\x9f\x98\x80")
            << QByteArray("a\xf0\x9f\x98\x80");
        QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typedBytes);
        QCOMPARE(yu::encode(text), bytes);
        QCOMPARE(yu::encodeTyped(text), typedBytes);
    }

    // What the learner sees encodes back to the codes that were drawn.
    void drawnLettersEncodeToTheirCodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("all codes") << QByteArray("^~]}[{@`\\|qwQW");
        QTest::newRow("sentence") << QByteArray(
            "Beograd, glavni grad na{e zemqe, le`i na u{}u Save.");
        QTest::newRow("plain lj and nj beside their codes")
            << QByteArray("daljini qj lq njw Nj NJ W");
    }
    void drawnLettersEncodeToTheirCodes()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(yu::encode(yu::draw(bytes)), bytes);
    }

    void validatorDrawsTypedCodes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownCursor");
        QTest::newRow("code typed at the end")
            << QStringLiteral("~") << 1 << QString::fromUtf8("č") << 1;
        QTest::newRow("digraph code shown as one letter")
            << QStringLiteral("zemqe") << 4 << QString::fromUtf8("zemǉe") << 4;
        QTest::newRow("cursor before the code stays")
            << QStringLiteral("ab}") << 1 << QString::fromUtf8("abć") << 1;
        QTest::newRow("letters left alone")
            << QString::fromUtf8("Čekaju lj") << 9 << QString::fromUtf8("Čekaju lj") << 9;
    }
    void validatorDrawsTypedCodes()
    {
        QFETCH(QString, input);
        QFETCH(int, cursor);
        QFETCH(QString, shown);
        QFETCH(int, shownCursor);
        YuValidator validator(nullptr);
        QCOMPARE(validator.validate(input, cursor), QValidator::Acceptable);
        QCOMPARE(input, shown);
        QCOMPARE(cursor, shownCursor);
    }

    // The same bytes in Cyrillic: the Latin they stand for, transliterated.
    void drawCyrillic_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("letters");
        auto row = [](const char *name, const char *bytes, const char *letters) {
            QTest::newRow(name) << QByteArray(bytes) << QString::fromUtf8(letters);
        };
        row("every letter code", "^~]}[{@`\\|", "ЧчЋћШшЖжЂђ");
        row("lj and nj codes", "zemqe duwa", "земље дуња");
        row("capital codes", "Qubav QUBAV Wegov", "Љубав ЉУБАВ Његов");
        row("plain lj is the same letter", "daljini zaklju~na", "даљини закључна");
        row("score and progress labels", "Ta~no : Ura|eno : ", "Тачно : Урађено : ");
        row("question line", "~ekaju te ispred politike u makedonskoj ulici u beogradu.",
            "чекају те испред политике у македонској улици у београду.");
        row("answer letters and punctuation", "a)dativ b)lokativ", "а)датив б)локатив");
        row("a quoted button caption follows the script", "Dugme \"Izlaz\" zatvara test",
            "Дугме \"Излаз\" затвара тест");
        row("digits and hyphens", "17 -----------------", "17 -----------------");
    }
    void drawCyrillic()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, letters);
        QCOMPARE(yu::draw(bytes, transliteration::Script::Cyrillic), letters);
    }

    // As ordinary text, lj and nj are two letters in Latin as well.
    void text_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        auto row = [](const char *name, const char *bytes, const char *latin,
                      const char *cyrillic) {
            QTest::newRow(name) << QByteArray(bytes) << QString::fromUtf8(latin)
                                << QString::fromUtf8(cyrillic);
        };
        row("lj and nj codes", "zemqe duwa", "zemlje dunja", "земље дуња");
        row("capital codes", "Qubav QUBAV Wegov", "Ljubav LJUBAV Njegov", "Љубав ЉУБАВ Његов");
        row("other codes", "^a{a `ar |ak", "Čaša žar đak", "Чаша жар ђак");
        row("typographic quotes", "„Politika“", "„Politika“", "„Политика“");
    }
    void text()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QCOMPARE(yu::text(bytes, transliteration::Script::Latin), latin);
        QCOMPARE(yu::text(bytes, transliteration::Script::Cyrillic), cyrillic);
    }

    // An answer typed in Cyrillic has the bytes of the same answer typed in Latin.
    void cyrillicTypedAsItsCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        auto row = [](const char *name, const char *typed, const char *bytes) {
            QTest::newRow(name) << QString::fromUtf8(typed) << QByteArray(bytes);
        };
        row("letters with codes", "Чекају ћуд шума жито ђак", "^ekaju }ud {uma `ito |ak");
        row("lj and nj letters", "земље дуња Љубав ЊИВА", "zemqe duwa Qubav WIVA");
        row("dž letter", "џеп Џеп", "d`ep D`ep");
        row("option letters", "б ц д", "b c d");
        row("mixed with Latin", "Beograd, главни", "Beograd, glavni");
        row("quotes and punctuation", "\"Политике\" у Београду.", "\"Politike\" u Beogradu.");
    }
    void cyrillicTypedAsItsCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QCOMPARE(yu::encodeTyped(typed), bytes);
    }

    void validatorInCyrillic_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownCursor");
        auto row = [](const char *name, const char *input, int cursor, const char *shown,
                      int shownCursor) {
            QTest::newRow(name) << QString::fromUtf8(input) << cursor << QString::fromUtf8(shown)
                                << shownCursor;
        };
        row("code typed", "~", 1, "ч", 1);
        row("lj and nj codes", "zemqe duwa", 10, "земље дуња", 10);
        row("Latin letters typed", "Beograd b", 9, "Београд б", 9);
        row("l then j joins", "zemlj", 5, "земљ", 4);
        row("cursor before the joined pair", "nj a", 1, "њ а", 1);
        row("Cyrillic typed stays", "Чекају", 6, "Чекају", 6);
        row("letters Serbian lacks stay", "x y", 3, "x y", 3);
    }
    void validatorInCyrillic()
    {
        QFETCH(QString, input);
        QFETCH(int, cursor);
        QFETCH(QString, shown);
        QFETCH(int, shownCursor);
        YuValidator validator(nullptr);
        validator.setScript(transliteration::Script::Cyrillic);
        QCOMPARE(validator.validate(input, cursor), QValidator::Acceptable);
        QCOMPARE(input, shown);
        QCOMPARE(cursor, shownCursor);
    }

private:
    Isolation m_isolation;
};

QTEST_APPLESS_MAIN(TestYuText)
#include "tst_yutext.moc"
