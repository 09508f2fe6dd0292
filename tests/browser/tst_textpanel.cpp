// SPDX-License-Identifier: GPL-3.0-or-later
// The text panels with files that once froze or blocked them: very long lines and words, and
// names that are no regular files.
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "errorrecorder.h"
#include "workdir.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr qsizetype HalfMebibyte = 512 * 1024;

// Study text as one line of the given length: ordinary words, with a long word in the middle
// when it is asked for.
QByteArray oneLine(qsizetype size, qsizetype longWord)
{
    const QByteArray words = "Glasovne promene u srpskom jeziku: jotovanje, palatalizacija. ";
    QByteArray line;
    while (line.size() < (size - longWord) / 2)
        line += words;
    line += QByteArray(longWord, 'a') + ' ';
    while (line.size() < size)
        line += words;
    line.truncate(size);
    return line;
}

// Counts the paint events the widget gets while it lives.
class PaintCounter final : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TestTextPanel : public QObject
{
    Q_OBJECT

private slots:
    // A panel breaks a word too wide for it anywhere, unless the text holds a word so long that
    // doing so would freeze the panel; then it breaks at word boundaries only and the long word
    // runs on. Either way the panel holds, and lays out for printing, exactly the text.
    void longWords_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("breaksAnywhere");
        QTest::newRow("half a mebibyte, one word") << QByteArray(HalfMebibyte, 'a') << false;
        QTest::newRow("half a mebibyte of words, one of them long")
            << oneLine(HalfMebibyte, 20000) << false;
        QTest::newRow("half a mebibyte of ordinary words") << oneLine(HalfMebibyte, 0) << true;
        QTest::newRow("a word wider than the panel")
            << QByteArray("re\xc4\x8d ") + QByteArray(300, 'b') << true;
        QTest::newRow("the longest word still broken anywhere")
            << QByteArray(TextPanel::LongestWordBrokenAnywhere, 'c') << true;
        QTest::newRow("one letter longer")
            << QByteArray(TextPanel::LongestWordBrokenAnywhere + 1, 'c') << false;
        QByteArray longest;
        for (int i = 0; i < 40; ++i)
            longest += QByteArray(TextPanel::LongestWordBrokenAnywhere, char('c' + i % 20)) + ' ';
        QTest::newRow("words of the longest length, one after another") << longest << true;
        QTest::newRow("a long word after them")
            << longest + QByteArray(TextPanel::LongestWordBrokenAnywhere + 1, 'y') << false;
    }
    void longWords()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, breaksAnywhere);
        WorkDir dir;
        dir.write("Dugo.nuv", "prvi red\r\n" + line + "\r\nposlednji red");
        TextPanel panel(QStringLiteral("Memo1"));
        panel.resize(457, 185);
        panel.loadFromFile("Dugo.nuv");
        QCOMPARE(panel.wordWrapMode(), breaksAnywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                      : QTextOption::WordWrap);
        const QString text = QString::fromUtf8(line);
        QCOMPARE(panel.text(), "prvi red\r\n" + text + "\r\nposlednji red");

        // Laid out, the long line is its own lines; with the spaces wrapped at, they are the line.
        const QStringList lines = panel.layoutLines();
        QCOMPARE(lines.first(), QStringLiteral("prvi red"));
        QCOMPARE(lines.last(), QStringLiteral("poslednji red"));
        const QStringList middle = lines.mid(1, lines.size() - 2);
        QString joined;
        for (const QString &part : middle) {
            joined += part;
            if (joined.size() < text.size() && text.at(joined.size()) == QLatin1Char(' '))
                joined += QLatin1Char(' ');
        }
        QCOMPARE(joined, text);
        // Wrapped at all: only a word longer than a line runs on.
        if (breaksAnywhere || text.contains(QLatin1Char(' ')))
            QVERIFY(middle.size() > 1);
    }

    // The next ordinary text is broken anywhere again; the long word's mode was for its text.
    void ordinaryTextAfterLongWord()
    {
        WorkDir dir;
        dir.write("Dugo.nuv", QByteArray(HalfMebibyte, 'a'));
        dir.write("Kratko.nuv", QByteArray(300, 'b'));
        TextPanel panel(QStringLiteral("Memo1"));
        panel.resize(457, 185);
        panel.loadFromFile("Dugo.nuv");
        QCOMPARE(panel.wordWrapMode(), QTextOption::WordWrap);
        panel.loadFromFile("Kratko.nuv");
        QCOMPARE(panel.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(panel.layoutLines().size() > 1);
        panel.setText(QString(HalfMebibyte, QLatin1Char('a')));
        QCOMPARE(panel.wordWrapMode(), QTextOption::WordWrap);
    }

    // Pasting a long word into the notes changes the mode before the word is laid out.
    void pastedLongWord()
    {
        TextPanel panel(QStringLiteral("Memo2"));
        panel.resize(449, 153);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QApplication::clipboard()->setText(QString(HalfMebibyte, QLatin1Char('z')));
        if (QApplication::clipboard()->text().size() != HalfMebibyte)
            QSKIP("this platform has no clipboard to paste from");
        panel.moveCursor(QTextCursor::End);
        panel.paste();
        QCOMPARE(panel.wordWrapMode(), QTextOption::WordWrap);
        QCOMPARE(panel.text(), "Memo2" + QString(HalfMebibyte, QLatin1Char('z')));
    }

    // The panel is given its text with the line breaks as they come: every kind is one break,
    // and the panel holds CR LF.
    void lineBreaksOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("CR LF") << QByteArray("a\r\nb") << "a\r\nb" << 2;
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << "a\r\nb\r\n" << 3;
        QTest::newRow("lone CR") << QByteArray("a\rb") << "a\r\nb" << 2;
        QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << "a\r\n\r\nb" << 3;
        QTest::newRow("mixed, and breaks only") << QByteArray("\r\r\n\n\r\n\xc4\x8d\r")
                                                << QString::fromUtf8("\r\n\r\n\r\n\r\nč\r\n") << 6;
        QTest::newRow("Windows-1250")
            << QByteArray("\xe8\r\n\x9a") << QString::fromUtf8("č\r\nš") << 2;
    }
    void lineBreaksOfEveryKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, held);
        QFETCH(int, paragraphs);
        WorkDir dir;
        dir.write("Tekst.nuv", file);
        TextPanel loaded(QStringLiteral("Memo1"));
        loaded.loadFromFile("Tekst.nuv");
        QCOMPARE(loaded.text(), held);
        QCOMPARE(loaded.blockCount(), paragraphs);
        TextPanel set(QStringLiteral("Memo1"));
        set.setText(content::decode(file));
        QCOMPARE(set.text(), held);
        QCOMPARE(set.blockCount(), paragraphs);
    }

    // Notes holding a very long line and a long word are saved back byte for byte.
    void longNotesSavedUnchanged()
    {
        WorkDir dir;
        const QByteArray notes = "Beleske\r\n" + oneLine(HalfMebibyte, 30000) + "\r\n" +
                                 QByteArray(HalfMebibyte, 'x') + "\r\n\xc4\x8d";
        dir.write("Beleske.nuv", notes);
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        window.BitBtn1Click();
        QCOMPARE(window.Memo2->wordWrapMode(), QTextOption::WordWrap);
        window.Sacuvaj1Click();
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
        QCOMPARE(dir.read("Beleske.nuv"), notes);
    }

    // A panel with a capacity refuses what would make its file larger, however it comes in,
    // and keeps its text; what fits, or makes the text smaller, goes in as usual.
    void capacityRefusesInput_data()
    {
        QTest::addColumn<QString>("text");  // a '|' marks the caret, "[...]" the selection
        QTest::addColumn<QString>("how");   // type, paste, commit (an input method), key
        QTest::addColumn<QString>("input"); // for key: Return or Backspace
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a letter that fits") << "123456789|"
                                            << "type"
                                            << "a"
                                            << "123456789a" << false;
        QTest::newRow("a letter at the capacity") << "1234567890|"
                                                  << "type"
                                                  << "a"
                                                  << "1234567890" << true;
        QTest::newRow("two bytes in the last one") << "123456789|"
                                                   << "type"
                                                   << "č"
                                                   << "123456789" << true;
        QTest::newRow("a line break is two bytes, CR LF") << "123456789|"
                                                          << "key"
                                                          << "Return"
                                                          << "123456789" << true;
        QTest::newRow("a line break in the last two") << "12345678|"
                                                      << "key"
                                                      << "Return"
                                                      << "12345678\r\n"
                                                      << false;
        QTest::newRow("typing over a selection of the same size") << "123456789[0]"
                                                                  << "type"
                                                                  << "x"
                                                                  << "123456789x" << false;
        QTest::newRow("typing over a line break") << "1234[\r\n]5678"
                                                  << "type"
                                                  << "č"
                                                  << "1234č5678" << false;
        QTest::newRow("pasting what fits") << "12345|"
                                           << "paste"
                                           << "abcde"
                                           << "12345abcde" << false;
        QTest::newRow("pasting a byte too many") << "123456|"
                                                 << "paste"
                                                 << "abcde"
                                                 << "123456" << true;
        QTest::newRow("pasting over the whole text") << "[1234567890]"
                                                     << "paste"
                                                     << "čćžšđ"
                                                     << "čćžšđ" << false;
        QTest::newRow("an input method's text that fits") << "1234567|"
                                                          << "commit"
                                                          << "ab"
                                                          << "1234567ab" << false;
        QTest::newRow("an input method's text a byte too long") << "12345678|"
                                                                << "commit"
                                                                << "ćž"
                                                                << "12345678" << true;
        QTest::newRow("deleting, also when over the capacity") << "123456789012|"
                                                               << "key"
                                                               << "Backspace"
                                                               << "12345678901" << false;
    }
    void capacityRefusesInput()
    {
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        TextPanel panel(QString{});
        panel.setCapacity(10);
        QString plain = text;
        plain.remove(u'|').remove(u'[').remove(u']').replace("\r\n", "\n");
        panel.setText(plain);
        const qsizetype caret = text.indexOf(u'|');
        QTextCursor cursor(panel.document());
        if (caret >= 0) {
            cursor.setPosition(int(caret));
        } else {
            QString marks = text;
            marks.replace("\r\n", "\n");
            cursor.setPosition(int(marks.indexOf(u'[')));
            cursor.setPosition(int(marks.indexOf(u']')) - 1, QTextCursor::KeepAnchor);
        }
        panel.setTextCursor(cursor);
        QSignalSpy reached(&panel, &TextPanel::capacityReached);

        if (how == "type") {
            QTest::sendKeyEvent(QTest::Click, &panel, Qt::Key_unknown, input, Qt::NoModifier);
        } else if (how == "key") {
            QTest::keyClick(&panel, input == "Return" ? Qt::Key_Return : Qt::Key_Backspace);
        } else if (how == "paste") {
            QApplication::clipboard()->setText(input);
            panel.paste();
        } else {
            QInputMethodEvent event;
            event.setCommitString(input);
            QApplication::sendEvent(&panel, &event);
        }
        QCOMPARE(panel.text(), after);
        QCOMPARE(reached.count(), refused ? 1 : 0);
        QCOMPARE(TextPanel::encodedSize(panel.text()), content::encode(panel.text()).size());
    }

    // A text of millions of lines takes Qt seconds: it goes in piece by piece under a busy
    // cursor, and the window paints and timers run meanwhile; the panel then holds exactly the
    // text, as setPlainText leaves it (nothing to undo, nothing modified, the caret at the
    // start). A newer text that comes meanwhile wins.
    void longTextLoadsWhileThePanelPaints()
    {
        QString text;
        for (int i = 0; i < TextPanel::LoadedInPiecesFrom; ++i)
            text += QStringLiteral("red %1\r\n").arg(i);
        TextPanel panel(QStringLiteral("staro"));
        panel.resize(457, 185);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        PaintCounter paints(panel.viewport());
        QList<Qt::CursorShape> cursors;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, &panel, [&] {
            cursors << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                       : Qt::ArrowCursor);
        });
        tick.start();
        panel.setText(text);
        tick.stop();
        QVERIFY(paints.count > 0);
        QVERIFY(!cursors.isEmpty());
        QVERIFY(cursors.count(Qt::BusyCursor) == cursors.size());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(panel.text(), text);
        QVERIFY(!panel.document()->isUndoAvailable());
        QVERIFY(!panel.document()->isModified());
        QCOMPARE(panel.textCursor().position(), 0);

        // A newer text while the long one goes in.
        QTimer::singleShot(0, &panel, [&] { panel.setText(QStringLiteral("novo")); });
        panel.setText(text);
        QCOMPARE(panel.text(), QStringLiteral("novo"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // A letter under more combining marks than any writing uses is shown without shaping,
    // which took Qt seconds on such a run; any other text is shaped, also after such a one,
    // and a font chosen meanwhile keeps the way the text is shown.
    void longMarkRunsShownWithoutShaping_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("shaped");
        const int longest = TextPanel::LongestMarkRunShaped;
        QTest::newRow("accented letters") << "akcenat: a" << 1 << "." << true;
        QTest::newRow("the longest run still shaped") << "akcenat: a" << longest << "." << true;
        QTest::newRow("one mark more") << "akcenat: a" << longest + 1 << "." << false;
        QTest::newRow("one mark more, at the start") << "" << longest + 1 << " tekst" << false;
        QTest::newRow("one mark more, at the end") << "tekst a" << longest + 1 << "" << false;
        QTest::newRow("long runs one letter apart")
            << "a" << longest << QString(QStringLiteral("b") + QString(longest, QChar(0x0301)))
            << true;
    }
    void longMarkRunsShownWithoutShaping()
    {
        QFETCH(QString, before);
        QFETCH(int, marks);
        QFETCH(QString, after);
        QFETCH(bool, shaped);
        const QString text = before + QString(marks, QChar(0x0301)) + after;
        TextPanel panel(QString{});
        panel.setText(text);
        QCOMPARE(panel.text(), text);
        const auto isShaped = [&] {
            return !(panel.font().styleStrategy() & QFont::PreferNoShaping);
        };
        QCOMPARE(isShaped(), shaped);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPixelSize(16);
        panel.setTextFont(chosen, Qt::yellow);
        QCOMPARE(isShaped(), shaped);
        QCOMPARE(panel.font().family(), chosen.family());
        panel.setText(QStringLiteral("obican tekst"));
        QVERIFY(isShaped());
    }

    // Neither panel waits on a FIFO or reads a device: each keeps its text and says the file
    // cannot be opened, as for a missing one.
    void noRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char *name : {"Start.nuv", "Gjed.nuv", "Beleske.nuv"}) {
            for (const char *kind : {"fifo", "/dev/zero"})
                QTest::addRow("%s as %s", name, kind)
                    << QString::fromLatin1(name) << QString::fromLatin1(kind);
        }
    }
    void noRegularFile()
    {
#ifdef Q_OS_UNIX
        QFETCH(QString, name);
        QFETCH(QString, kind);
        WorkDir dir;
        if (name != "Start.nuv")
            dir.write("Start.nuv", "Dobro dosli");
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(kind, name));
        ErrorRecorder recorder;
        TFormStart window;
        if (name == "Start.nuv") {
            QCOMPARE(window.Memo1->text(), QStringLiteral("Memo1"));
        } else if (name == "Gjed.nuv") {
            errors::guard([&] { window.showTopic(name); });
            QCOMPARE(window.Memo1->text(), QStringLiteral("Dobro dosli"));
        } else {
            // The notes panel's own loading, as its opening uses it.
            errors::guard([&] { window.Memo2->loadFromFile(name); });
            QCOMPARE(window.Memo2->text(), QStringLiteral("Memo2"));
        }
        QCOMPARE(recorder.messages, QStringList{"Datoteka " + name + " ne može da se otvori."});
#else
        QSKIP("FIFOs and device links are made here with POSIX calls");
#endif
    }
};

QTEST_MAIN(TestTextPanel)
#include "tst_textpanel.moc"
