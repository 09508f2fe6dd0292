// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "errorrecorder.h"
#include "filesizelimit.h"
#include "notes/notesfile.h"
#include "notes/notesrecovery.h"
#include "permissions.h"
#include "questionrecorder.h"
#include "recoverytimers.h"
#include "typing.h"
#include "workdir.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// These texts are compared whole with what the recorders collected, so a change of wording in the
// program has to be repeated here.
const QString ReplaceQuestion =
    QStringLiteral("Beleske.nuv nije mogla da se pročita. Zameniti je tekstom iz panela?");
const QString RecoveryQuestion =
    QStringLiteral("Pronađene su nesačuvane beleške od ranije. Vratiti ih?");
const QString ChangedQuestion = QStringLiteral(
    "Beleske.nuv je u međuvremenu promenjena na disku. Zameniti je tekstom iz panela?");
const QString TooLarge = QStringLiteral("Beleške su veće od 4 MiB i ne mogu da se sačuvaju. "
                                        "Ništa nije upisano; skratite ih pa ih sačuvajte ponovo.");
const QString NotesFull =
    QStringLiteral("Beleške ne mogu biti veće od 4 MiB; ovaj unos nije dodat.");
// Held while a window has the notes open.
const QString Lock = QStringLiteral("Beleske.nuv.lock");

// What is at the name: its bytes, "<none>", "<dir>" or "<link>".
QByteArray describe(const WorkDir &dir, const QString &name)
{
    const QFileInfo info(dir.filePath(name));
    if (info.isSymLink())
        return "<link>";
    if (!info.exists())
        return "<none>";
    if (info.isDir())
        return "<dir>";
    return dir.read(name);
}

// Sets the file's modification time, seconds from now.
void setModified(const WorkDir &dir, const QString &name, int seconds)
{
    // The file must be open for its time to be set. ReadWrite without Truncate leaves the content
    // as it is. A negative number of seconds puts the time into the past.
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                             QFileDevice::FileModificationTime));
}

// Lines of lineChars copies of ch, as many as make a file of the given size, the rest on a
// last line; ch takes as many bytes as the rest needs to divide evenly.
QString textOfFileSize(qsizetype bytes, QChar ch, int lineChars)
{
    // A line counts 2 bytes for its break because saving writes CR LF, although the text built
    // here holds a single line feed. For 170 bytes of 'a' in lines of 78, a line takes 80 bytes,
    // so there are 2 lines and a rest of 10 letters: 168 characters that make a file of 170 bytes.
    // With the two-byte 'č', 39 letters fill the same 80 bytes.
    const qsizetype charBytes = QString(ch).toUtf8().size();
    const qsizetype lineBytes = lineChars * charBytes + 2;
    const qsizetype lines = bytes / lineBytes;
    const QString line = QString(lineChars, ch) + u'\n';
    return line.repeated(lines) + QString((bytes - lines * lineBytes) / charBytes, ch);
}

#ifdef Q_OS_UNIX
// Tells a file that was replaced, which has a new inode, from one that was written in place. Gives
// 0 when the file cannot be examined.
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

// The main window, shown, with the notes panel open on the given file text.
struct Fixture
{
    // The files are written before the window exists and the panel is opened last, so the click
    // reads exactly these notes. Tests declare the fixture after the folder and the recorders, so
    // the window is destroyed before them.
    explicit Fixture(const WorkDir &dir, const QByteArray &notes)
    {
        dir.write("Start.nuv", "start");
        dir.write("Beleske.nuv", notes);
        window = std::make_unique<TFormStart>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->BitBtn1->click();
    }
    std::unique_ptr<TFormStart> window;
};

// BitBtn1 and BitBtn14 share one place and take turns, so exactly one of them may be visible.
// Checking both also catches a window that shows the two on top of each other, or neither.
bool isOpenState(const TFormStart &w)
{
    return w.Memo2->isVisible() && w.BitBtn14->isVisible() && !w.BitBtn1->isVisible();
}

bool isClosedState(const TFormStart &w)
{
    return !w.Memo2->isVisible() && !w.BitBtn14->isVisible() && w.BitBtn1->isVisible();
}

} // namespace

// A test usually prepares a WorkDir, puts recorders in place for errors and questions, opens the
// notes with BitBtn1, edits Memo2 and triggers "Sacuvaj1", then compares the panel, the recorders
// and the folder. Functions ending in _data supply the rows that QFETCH reads. Copies of unsaved
// edits do not depend on real time: a test asks for them through writeCopy().
class TestNotes : public QObject
{
    Q_OBJECT

    // Every window's recovery copy waits for the test to fire its timer.
    RecoveryTimers m_timers;

    // Writes the copy of the window's edits as its timer would, and waits for it.
    std::optional<bool> writeCopy(TFormStart &w)
    {
        // Uses the timer that was made last, so the window passed in must be the latest one
        // created. An empty result equals neither true nor false, so a comparison with either
        // fails when no outcome arrived.
        return fireAndWaitForCopy(*w.notesRecovery(), m_timers.last());
    }

private slots:
    void init()
    {
        // Closing the main window ends the program (QCoreApplication::exit), and from then on
        // no event loop runs in this process: a question box would close at once, a wait for a
        // signal end before it came. The application's own loop, run and ended at once, lets
        // them run again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        // The timer queued above ends this loop in its first round; without it exec() would not
        // return and the test would hang.
        QCoreApplication::exec();
    }

    void closedAtStart()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(isClosedState(window));
        // The panel's initial text is just its own name. notesStates() relies on this when it
        // demands that a failed opening leaves the panel empty, so that this word is never saved
        // as notes.
        QCOMPARE(window.Memo2->text(), QStringLiteral("Memo2"));
        // The closed window's client area is 239 pixels high and the panel starts at 240, just
        // below the edge. Opening grows the area to 240 + 153 = 393, the height
        // openAndCloseResizeTheWindow() expects.
        QCOMPARE(window.Memo2->geometry(), QRect(0, 240, 449, 153));
        QCOMPARE(window.BitBtn14->geometry(), window.BitBtn1->geometry());
        QCOMPARE(window.BitBtn14->text(), QStringLiteral("Beleške"));
        QVERIFY(!window.BitBtn14->icon().isNull());
        QCOMPARE(window.clientArea()->size(), QSize(457, 239));
        QCOMPARE(window.Memo2->accessibleName(), QStringLiteral("Beleške"));

        QStringList entries;
        // Joins name and caption, with "-" for a separator, so that one comparison covers the
        // entries, their order and their spelling.
        for (QAction *a : window.PopupMenu1->actions())
            entries << a->objectName() + ":" + (a->isSeparator() ? "-" : a->text());
        QCOMPARE(entries, QStringList({"Sacuvaj1:Sačuvaj promene", "N2:-", "Stampaj1:Štampaj"}));
    }

    void openAndCloseResizeTheWindow()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "prva\r\ndruga");
        TFormStart &w = *f.window;
        QVERIFY(isOpenState(w));
        QCOMPARE(w.Memo2->text(), QStringLiteral("prva\r\ndruga"));
        QCOMPARE(w.clientArea()->size(), QSize(457, 393));
        QCOMPARE(w.Memo2->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(w.Memo2->textColor(), QColor(0, 255, 0));
        QCOMPARE(w.Memo2->font().pixelSize(), 13);
        QVERIFY(w.Memo2->font().bold());

        w.BitBtn14->click();
        QVERIFY(isClosedState(w));
        QCOMPARE(w.clientArea()->size(), QSize(457, 239));
        // Closing neither saves nor clears.
        QCOMPARE(w.Memo2->text(), QStringLiteral("prva\r\ndruga"));
        // The file is compared in bytes, so a close that wrote the text back with other line
        // breaks would show.
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("prva\r\ndruga"));
        QVERIFY(recorder.messages.isEmpty());
    }

    // From the keyboard: Space on "Beleske" opens the notes with the caret in them, and
    // Space on it again closes them and leaves the focus where the next Space reopens them.
    void keyboardTogglesTheNotes()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        dir.write("Beleske.nuv", "stare");
        ErrorRecorder recorder;
        TFormStart w;
        w.show();
        // Being active is more than being exposed: keyboard focus, which the test follows from
        // here on, needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.BitBtn1->setFocus();
        QTest::keyClick(w.BitBtn1, Qt::Key_Space);
        QVERIFY(isOpenState(w));
        QCOMPARE(QApplication::focusWidget(), w.Memo2);
        // The spaces matter: had the focus stayed on a button, they would click it instead of
        // landing in the text. The result also shows that the caret starts at the beginning of the
        // notes.
        typeText(w.Memo2, "a b ");
        QCOMPARE(w.Memo2->text(), QStringLiteral("a b stare"));
        QTest::keyClick(w.Memo2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), w.BitBtn14);
        QTest::keyClick(w.BitBtn14, Qt::Key_Space);
        QVERIFY(isClosedState(w));
        QCOMPARE(QApplication::focusWidget(), w.BitBtn1);
        QTest::keyClick(w.BitBtn1, Qt::Key_Space);
        QVERIFY(isOpenState(w));
        QVERIFY(w.isVisible());
    }

    // Reopening reloads the file only when the panel holds no unsaved edits; saving them over
    // a file changed meanwhile asks first.
    void reopeningKeepsUnsavedEdits()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        QuestionRecorder questions({questions::Answer::Yes});
        Fixture f(dir, "sacuvano");
        TFormStart &w = *f.window;
        typeText(w.Memo2, "X");
        w.BitBtn14->click();
        // Written while the panel is closed but holds the edit "X". The reopening below must keep
        // the edit, and the save after it must notice that the file is no longer the one that was
        // read.
        dir.write("Beleske.nuv", "promenjeno na disku");
        w.BitBtn1->click();
        QVERIFY(isOpenState(w));
        QCOMPARE(w.Memo2->text(), QStringLiteral("Xsacuvano"));
        QVERIFY(w.Memo2->document()->isModified());

        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(questions.asked, QStringList{ChangedQuestion});
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("Xsacuvano"));
        QCOMPARE(dir.read(notes::BackupName), QByteArray("promenjeno na disku"));
        // The save has cleared the edited mark, so this time reopening reads the file again. The
        // list of questions still has its single entry, which shows that reloading asks nothing.
        dir.write("Beleske.nuv", "promenjeno posle cuvanja");
        w.BitBtn14->click();
        w.BitBtn1->click();
        QCOMPARE(w.Memo2->text(), QStringLiteral("promenjeno posle cuvanja"));
        QCOMPARE(questions.asked, QStringList{ChangedQuestion});
        QVERIFY(recorder.messages.isEmpty());
    }

    // Another program, or the learner by hand, changed the file since it was read: saving asks
    // before it replaces that text, and keeps it as the backup.
    void savingOverChangesOnDiskAsks_data()
    {
        // Leaving the question unanswered has the same effect on the files as "Ne": the text on
        // disk stays and no backup is made.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QByteArray>("backupAfter");
        QTest::newRow("Da: replaced, the other text kept as the backup")
            << int(questions::Answer::Yes) << QByteArray("stare i moje") << QByteArray("tuđe");
        QTest::newRow("Ne: the other text stays")
            << int(questions::Answer::No) << QByteArray("tuđe") << QByteArray("<none>");
        QTest::newRow("unanswered: the other text stays")
            << int(questions::Answer::None) << QByteArray("tuđe") << QByteArray("<none>");
    }
    void savingOverChangesOnDiskAsks()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QByteArray, backupAfter);
        WorkDir dir;
        ErrorRecorder recorder;
        QuestionRecorder questions({questions::Answer(answer)});
        Fixture f(dir, "stare");
        TFormStart &w = *f.window;
        w.Memo2->moveCursor(QTextCursor::End);
        typeText(w.Memo2, " i moje");
        // Changes the file after the window has read "stare", which is what makes the save ask.
        dir.write(notes::FileName, "tuđe");
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(questions.asked, QStringList{ChangedQuestion});
        QCOMPARE(describe(dir, notes::FileName), fileAfter);
        QCOMPARE(describe(dir, notes::BackupName), backupAfter);
        // Only a save that really happened clears the edited mark; after any other answer the
        // learner's text still counts as unsaved.
        QCOMPARE(w.Memo2->document()->isModified(), answer != int(questions::Answer::Yes));
        QVERIFY(recorder.messages.isEmpty());
    }

    // A second window on the same folder shows the notes read-only and says so, where the
    // learner looks and to a screen reader; once the first is gone, reopening edits them.
    void secondWindowOnlyShowsTheNotes()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        QuestionRecorder questions;
        // Held by pointer so that the first window can be destroyed in the middle of the test,
        // while the second lives on.
        auto first = std::make_unique<Fixture>(dir, "stare");
        QVERIFY(!first->window->Memo2->isReadOnly());
        TFormStart second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        second.BitBtn1->click();
        const QString elsewhere =
            QString::fromUtf8("Beleške su otvorene u drugom prozoru programa.");
        QCOMPARE(recorder.messages, QStringList{elsewhere});
        QCOMPARE(second.Memo2->text(), QStringLiteral("stare"));
        QVERIFY(second.Memo2->isReadOnly());
        QCOMPARE(second.Memo2->accessibleDescription(), elsewhere);
        QCOMPARE(second.Memo2->toolTip(), elsewhere);
        // The panel says it in the interface's script.
        const auto latinAgain = qScopeGuard([] { ui::setScript(ui::Script::Latin); });
        // The script changes while the panel is already open, so the hint has to be updated in
        // place and not only built on opening. The guard above puts Latin back even when a
        // comparison returns early, since the setting is shared with the tests that follow.
        ui::setScript(ui::Script::Cyrillic);
        const QString inCyrillic =
            QString::fromUtf8("Белешке су отворене у другом прозору програма.");
        QCOMPARE(second.Memo2->toolTip(), inCyrillic);
        QCOMPARE(second.Memo2->accessibleDescription(), inCyrillic);
        ui::setScript(ui::Script::Latin);
        QCOMPARE(second.Memo2->toolTip(), elsewhere);
        typeText(second.Memo2, "x");
        QCOMPARE(second.Memo2->text(), QStringLiteral("stare"));

        // The end of the first window does not by itself make the second editable; the second has
        // to close and reopen its panel to get the notes for itself.
        first.reset();
        second.BitBtn14->click();
        second.BitBtn1->click();
        QVERIFY(!second.Memo2->isReadOnly());
        QCOMPARE(second.Memo2->accessibleDescription(), QString());
        typeText(second.Memo2, "x");
        action(&second, "Sacuvaj1")->trigger();
        QCOMPARE(dir.read(notes::FileName), QByteArray("xstare"));
        // Still the one message from the first attempt: the successful reopening reported nothing
        // new.
        QCOMPARE(recorder.messages, QStringList{elsewhere});
        QCOMPARE(questions.asked, QStringList());
    }

    // What an opening finds, what saving after it does, and that the panel can always be
    // closed again.
    void notesStates_data()
    {
        // "setup" names what stands at the file's name before opening; "shown" and "errors" are
        // what the opening gives. "answer" and "asked" belong to the save that follows after "
        // nove" was typed, and the last two columns describe both files after it, in the words of
        // describe() or as "<huge>".
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QByteArray>("fileAfter");
        QTest::addColumn<QByteArray>("backupAfter");
        const int da = int(questions::Answer::Yes);
        const int ne = int(questions::Answer::No);
        const QStringList none;
        const QStringList replace{ReplaceQuestion};
        const QStringList tooLarge{"Tekst je veći od kapaciteta panela."};
        const QStringList cannotOpen{"Datoteka Beleske.nuv ne može da se otvori."};
        QTest::newRow("first use, no file: empty, no error, saving creates it")
            << "missing"
            << "" << none << ne << none << QByteArray(" nove") << QByteArray("<none>");
        // An empty file behaves like no file at all: it is no error, and saving over it neither
        // asks nor leaves a backup.
        QTest::newRow("empty file")
            << "empty"
            << "" << none << ne << none << QByteArray(" nove") << QByteArray("<none>");
        QTest::newRow("saved notes")
            << "notes"
            << "stare" << none << ne << none << QByteArray("stare nove") << QByteArray("<none>");
        // A failed opening shows an empty panel: its initial text "Memo2" is no notes, and
        // saving after "Da" must not write it into the file.
        QTest::newRow("over the capacity, Da: the old file becomes the backup")
            << "huge"
            << "" << tooLarge << da << replace << QByteArray(" nove") << QByteArray("<huge>");
        // The refused file may hold years of notes, so without a "Da" it stays untouched and
        // nothing is moved to the backup's name.
        QTest::newRow("over the capacity, Ne: nothing written")
            << "huge"
            << "" << tooLarge << ne << replace << QByteArray("<huge>") << QByteArray("<none>");
        QTest::newRow("over the capacity, unanswered (the program ends): nothing written")
            << "huge"
            << "" << tooLarge << int(questions::Answer::None) << replace << QByteArray("<huge>")
            << QByteArray("<none>");
        QTest::newRow("an older backup is replaced")
            << "huge+backup"
            << "" << tooLarge << da << replace << QByteArray(" nove") << QByteArray("<huge>");
        // The directory is moved aside as a whole and kept under the backup's name, just as a file
        // would be.
        QTest::newRow("not a file (a directory), Da")
            << "directory"
            << "" << cannotOpen << da << replace << QByteArray(" nove") << QByteArray("<dir>");
#ifdef Q_OS_LINUX
        QTest::newRow("no permission to read, Ne")
            << "unreadable"
            << "" << cannotOpen << ne << replace << QByteArray("tajno") << QByteArray("<none>");
        // A link whose notes are gone (a moved folder, an unplugged disk) is no first use.
        QTest::newRow("dangling link, Ne: the link stays")
            << "dangling"
            << "" << cannotOpen << ne << replace << QByteArray("<link>") << QByteArray("<none>");
        QTest::newRow("dangling link, Da: a file in its place, the link kept as the backup")
            << "dangling"
            << "" << cannotOpen << da << replace << QByteArray(" nove") << QByteArray("<link>");
#endif
    }
    void notesStates()
    {
        QFETCH(QString, setup);
        QFETCH(QString, shown);
        QFETCH(QStringList, errors);
        QFETCH(int, answer);
        QFETCH(QStringList, asked);
        QFETCH(QByteArray, fileAfter);
        QFETCH(QByteArray, backupAfter);
        WorkDir dir;
        dir.write("Start.nuv", "start");
        // One byte over the capacity, the smallest file that the opening has to refuse.
        const QByteArray huge(content::Capacity + 1, 'a');
        if (setup == "empty")
            dir.write(notes::FileName, QByteArray());
        else if (setup == "notes")
            dir.write(notes::FileName, "stare");
        else if (setup.startsWith("huge"))
            dir.write(notes::FileName, huge);
        else if (setup == "directory")
            QVERIFY(QDir(dir.path()).mkdir(notes::FileName));
        else if (setup == "unreadable")
            dir.write(notes::FileName, "tajno");
        else if (setup == "dangling")
            QVERIFY(
                QFile::link(dir.filePath("nestalo/Beleske.nuv"), dir.filePath(notes::FileName)));
        if (setup == "huge+backup")
            dir.write(notes::BackupName, "starija kopija");
        // An optional, so that the hold spans only the opening and the saving: it begins after the
        // file has been prepared and ends with reset() once the save has run.
        std::optional<PermissionsHold> permissions;
        if (setup == "unreadable") {
            QVERIFY(QFile::setPermissions(dir.filePath(notes::FileName), QFile::WriteOwner));
            permissions.emplace();
        }
        ErrorRecorder recorder;
        QuestionRecorder questions({questions::Answer(answer)});
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.BitBtn1->click();
        QCOMPARE(recorder.messages, errors);
        QCOMPARE(w.Memo2->text(), shown);
        QVERIFY(isOpenState(w));
        // Opening is no edit, whether it succeeded or failed, so leaving at this point would have
        // nothing to ask about.
        QVERIFY(!w.Memo2->document()->isModified());

        w.Memo2->moveCursor(QTextCursor::End);
        typeText(w.Memo2, " nove");
        action(&w, "Sacuvaj1")->trigger();
        permissions.reset();
        QCOMPARE(questions.asked, asked);
        QCOMPARE(recorder.messages, errors);
        // The rows carry the short word "<huge>" in place of megabytes; here it becomes the real
        // content again, and other values pass unchanged.
        const auto expand = [&](const QByteArray &d) { return d == "<huge>" ? huge : d; };
        // The link itself, never written through.
        QVERIFY(!QFile::exists(dir.filePath("nestalo/Beleske.nuv")));
        // Checked with describe() so that a link or a directory is recognised as such and not
        // followed or read.
        QCOMPARE(describe(dir, notes::FileName), expand(fileAfter));
        QCOMPARE(describe(dir, notes::BackupName), expand(backupAfter));
        // The text stays unsaved only where a question was asked and not answered with "Da". The
        // row for a file not there yet has the answer "Ne" but expects no question, so its save
        // goes through and the mark is clear.
        QCOMPARE(w.Memo2->document()->isModified(),
                 answer != int(questions::Answer::Yes) && !asked.isEmpty());

        w.BitBtn14->click();
        QVERIFY(isClosedState(w));
        // The panel keeps its text through closing, also where the save was declined, so nothing
        // the learner typed is lost.
        QCOMPARE(w.Memo2->text(), shown + " nove");
    }

    void saveWritesContentBytes_data()
    {
        // "typed" is entered key by key, and "bytes" is the exact file expected: "a\nb" has 3
        // characters but gives 4 bytes, since the line break is written as CR LF.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lines joined by CR LF, none after the last")
            << "a\nb" << QByteArray("a\r\nb");
        QTest::newRow("a last line break the learner typed is kept") << "a\n"
                                                                     << QByteArray("a\r\n");
        QTest::newRow("empty panel leaves 0 bytes") << "" << QByteArray();
        QTest::newRow("Serbian letters as UTF-8 without byte order mark")
            << QString::fromUtf8("čćđšž ČĆĐŠŽ") << QString::fromUtf8("čćđšž ČĆĐŠŽ").toUtf8();
        QTest::newRow("non-breaking space kept as it is")
            << QString::fromUtf8("10\u00a0km") << QByteArray("10\xc2\xa0km");
    }
    void saveWritesContentBytes()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        WorkDir dir;
        ErrorRecorder recorder;
        // The old text is longer than any of the new ones, so bytes left over from it would show
        // in the comparison.
        Fixture f(dir, "stari tekst koji je duzi od novog\r\n");
        f.window->Memo2->selectAll();
        QTest::keyClick(f.window->Memo2, Qt::Key_Delete);
        typeText(f.window->Memo2, typed);
        action(f.window.get(), "Sacuvaj1")->trigger();
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(dir.read("Beleske.nuv"), bytes);

        // Saving and reopening restores exactly the saved text.
        const QString saved = f.window->Memo2->text();
        // The save cleared the edited mark, so closing and opening reads the file again; the text
        // compared next comes from disk and not from the panel's memory.
        f.window->BitBtn14->click();
        f.window->BitBtn1->click();
        QCOMPARE(f.window->Memo2->text(), saved);
        QCOMPARE(content::encode(saved), bytes);
    }

    void saveFailureKeepsPanelAndFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a directory named Beleske.nuv") << "directory";
#ifdef Q_OS_UNIX
        QTest::newRow("write fails midway (file size limit)") << "midway";
#endif
    }
    void saveFailureKeepsPanelAndFile()
    {
        QFETCH(QString, how);
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare beleske");
        TFormStart &w = *f.window;
        // 13 characters and 200000 more, about three times the 65536 bytes that the limited write
        // is allowed, so the write starts and then breaks off.
        const QString edited = QStringLiteral("nove beleske ") + QString(200000, u'x');
        w.Memo2->selectAll();
        w.Memo2->insertPlainText(edited);
        QVERIFY(w.Memo2->document()->isModified());
        if (how == "directory") {
            // Replaced after the notes were opened, so it is the save and not the opening that
            // meets the directory.
            QVERIFY(QFile::remove(dir.filePath("Beleske.nuv")));
            QVERIFY(QDir(dir.path()).mkdir("Beleske.nuv"));
            action(&w, "Sacuvaj1")->trigger();
            QVERIFY(QFileInfo(dir.filePath("Beleske.nuv")).isDir());
        } else {
#ifdef Q_OS_UNIX
            // The limit stays in force to the end of this block. The old notes must come through
            // unchanged, which rules out writing over them directly.
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isSet());
            action(&w, "Sacuvaj1")->trigger();
#endif
            QCOMPARE(dir.read("Beleske.nuv"), QByteArray("stare beleske"));
        }
        // The message names the reason, so the two failures must be told apart and not reported
        // with one general sentence.
        QCOMPARE(
            recorder.messages,
            QStringList{how == "directory"
                            ? QString::fromUtf8(
                                  "Datoteka Beleske.nuv nije sačuvana: na tom mestu je fascikla.")
                            : "Datoteka Beleske.nuv nije sačuvana: datoteka bi bila prevelika."});
        QCOMPARE(w.Memo2->text(), edited);
        QVERIFY(w.Memo2->document()->isModified());
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 how == "directory" ? QStringList({Lock, "Start.nuv"})
                                    : QStringList({"Beleske.nuv", Lock, "Start.nuv"}));
    }

    void exitAsksAboutUnsavedNotes_data()
    {
        // "saveFails" puts a directory at the file's name before leaving, "asked" says whether the
        // question may come, and "closes" is what close() has to return.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("closePanelFirst");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("fileAfter");
        const int save = int(TFormStart::NotesAnswer::Save);
        const int discard = int(TFormStart::NotesAnswer::Discard);
        const int cancel = int(TFormStart::NotesAnswer::Cancel);
        // The answer here is Cancel although no question is expected: one asked by mistake would
        // also keep the window open.
        QTest::newRow("no edits: no question, closes")
            << false << false << cancel << false << false << true << QByteArray("stare");
        QTest::newRow("edits, save: written, closes")
            << true << false << save << false << true << true << QByteArray("Xstare");
        QTest::newRow("edits, discard: file untouched, closes")
            << true << false << discard << false << true << true << QByteArray("stare");
        QTest::newRow("edits, cancel: stays open")
            << true << false << cancel << false << true << false << QByteArray("stare");
        QTest::newRow("edits in the closed panel still asked")
            << true << true << cancel << false << true << false << QByteArray("stare");
        // The expected content is empty because a directory stands at that name by then and there
        // is no file to read.
        QTest::newRow("edits, save fails: stays open")
            << true << false << save << true << true << false << QByteArray();
    }
    void exitAsksAboutUnsavedNotes()
    {
        QFETCH(bool, edit);
        QFETCH(bool, closePanelFirst);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, asked);
        QFETCH(bool, closes);
        QFETCH(QByteArray, fileAfter);
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        TFormStart &w = *f.window;
        int questions = 0;
        // Takes the place of the real box, so the test can count the questions and give its answer
        // without an event loop of its own.
        w.setNotesQuestion([&] {
            ++questions;
            return TFormStart::NotesAnswer(answer);
        });
        if (edit) {
            w.Memo2->moveCursor(QTextCursor::Start);
            typeText(w.Memo2, "X");
        }
        // Hiding the panel does not make its edits saved, so the question has to come from the
        // edited mark and not from what is visible.
        if (closePanelFirst)
            w.BitBtn14->click();
        if (saveFails) {
            QVERIFY(QFile::remove(dir.filePath("Beleske.nuv")));
            QVERIFY(QDir(dir.path()).mkdir("Beleske.nuv"));
        }
        QCOMPARE(w.close(), closes);
        QCOMPARE(questions, asked ? 1 : 0);
        QCOMPARE(w.isVisible(), !closes);
        QCOMPARE(dir.read("Beleske.nuv"), fileAfter);
        QCOMPARE(recorder.messages,
                 saveFails ? QStringList{QString::fromUtf8(
                                 "Datoteka Beleske.nuv nije sačuvana: na tom mestu je fascikla.")}
                           : QStringList{});
    }

    // An error while asking is reported like any other and keeps the window and the edits.
    void exitQuestionFailureKeepsWindowOpen()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        // The exception is thrown while the window handles its close event. It must be caught
        // there and turned into a message; the report ends with a full stop that the thrown text
        // does not have.
        f.window->setNotesQuestion(
            []() -> TFormStart::NotesAnswer { throw AppError(QStringLiteral("Out of memory")); });
        typeText(f.window->Memo2, "X");
        // With no answer to go by, the window counts as not allowed to close, so the edits survive
        // the error.
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(recorder.messages, QStringList{"Out of memory."});
        QCOMPARE(f.window->Memo2->text(), QStringLiteral("Xstare"));
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("stare"));
    }

    // Saving clears the edited mark, so closing right after asks nothing.
    void noQuestionAfterSave()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        int questions = 0;
        // Cancel is the answer that would be noticed: if the question came after all, close()
        // would return false and the count would not be 0.
        f.window->setNotesQuestion([&] {
            ++questions;
            return TFormStart::NotesAnswer::Cancel;
        });
        typeText(f.window->Memo2, "X");
        action(f.window.get(), "Sacuvaj1")->trigger();
        QVERIFY(f.window->close());
        QCOMPARE(questions, 0);
    }

    // A file the next opening would refuse is never written.
    void saveChecksTheCapacity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saved");
        // With the 4 MiB that the messages name, the first row has 52428 lines of 80 bytes, which
        // is 4194240, and 64 letters on the last line: 4194304 bytes exactly, from only 4141876
        // characters.
        const qsizetype cap = content::Capacity;
        QTest::newRow("exactly the capacity: saved and read back")
            << textOfFileSize(cap, u'a', 78) << true;
        QTest::newRow("one byte over: refused") << textOfFileSize(cap + 1, u'a', 78) << false;
        // Two bytes over and not one: a rest with an odd number of bytes cannot be filled with
        // two-byte letters, and the division would round it down to a file that fits.
        QTest::newRow("over only in bytes: two-byte letters")
            << textOfFileSize(cap + 2, u'č', 39) << false;
        QTest::newRow("over only in bytes: line breaks are written as CR LF")
            << textOfFileSize(cap + 1, u'a', 79) << false;
    }
    void saveChecksTheCapacity()
    {
        QFETCH(QString, text);
        QFETCH(bool, saved);
        QVERIFY(text.size() < content::Capacity); // the bytes decide, not the characters
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        TFormStart &w = *f.window;
        w.Memo2->selectAll();
        w.Memo2->insertPlainText(text);
        // Taken from the panel after inserting, because text() gives line breaks as CR LF while
        // the inserted text has single line feeds.
        const QString shown = w.Memo2->text();
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(w.Memo2->text(), shown);
        QCOMPARE(w.Memo2->document()->isModified(), !saved);
        if (saved) {
            QVERIFY(recorder.messages.isEmpty());
            // Saving cleared the edited mark, so this reopening loads the file. It proves that the
            // reader accepts the largest file that the writer allows.
            w.BitBtn14->click();
            w.BitBtn1->click();
            QCOMPARE(w.Memo2->text(), shown);
            QCOMPARE(recorder.messages, QStringList());
        } else {
            QCOMPARE(recorder.messages, QStringList{TooLarge});
            QCOMPARE(dir.read("Beleske.nuv"), QByteArray("stare"));
            // The refusal has to come before anything is created, so the folder holds only what
            // was there before the save.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList({"Beleske.nuv", Lock, "Start.nuv"}));
        }
    }

#ifdef Q_OS_UNIX
    // Saving replaces the file in one step where it can, and writes it in place where the
    // folder refuses new files but the file may be written.
    void saveInWritableAndReadOnlyFolders_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("writable folder: a new file replaces the old one") << false;
        QTest::newRow("read-only folder, writable file: written in place") << true;
    }
    void saveInWritableAndReadOnlyFolders()
    {
        QFETCH(bool, readOnlyFolder);
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        // Remembered before the save, to compare with the file that stands there afterwards.
        const ino_t before = inodeOf(dir.filePath("Beleske.nuv"));
        typeText(f.window->Memo2, "nove ");
        {
            // The permissions are taken away only after the fixture has opened the notes, so the
            // lock file already stands in the folder, and they are put back before the result is
            // read.
            const QFile::Permissions folder = QFile::permissions(dir.path());
            if (readOnlyFolder)
                QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            PermissionsHold permissions;
            action(f.window.get(), "Sacuvaj1")->trigger();
            QVERIFY(QFile::setPermissions(dir.path(), folder));
        }
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("nove stare"));
        // A new file under the old name has another inode, one written in place keeps its own. So
        // the inodes must be equal in the read-only folder and must differ in the writable one.
        QCOMPARE(inodeOf(dir.filePath("Beleske.nuv")) == before, readOnlyFolder);
        QVERIFY(!f.window->Memo2->document()->isModified());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Beleske.nuv", Lock, "Start.nuv"}));
    }

    // A copy that cannot be written is reported once rather than at every pause in typing;
    // once a copy was written again, a new failure is news and is reported again.
    void recoveryFailureReportedOnceUntilAWriteSucceeds()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        TFormStart &w = *f.window;
        const QFile::Permissions folder = QFile::permissions(dir.path());
        // Takes away or restores writing for the whole folder. The guard below calls it on every
        // way out, before dir is destroyed, so that the folder can be cleaned up.
        const auto setFolderWritable = [&](bool writable) {
            return QFile::setPermissions(dir.path(),
                                         writable ? folder : QFile::ReadOwner | QFile::ExeOwner);
        };
        const auto restore = qScopeGuard([&] { setFolderWritable(true); });
        QVERIFY(setFolderWritable(false));
        PermissionsHold permissions; // the writer thread starts under it, and inherits it
        const QString failed = QStringLiteral(
            "Datoteka Beleske.nuv.oporavak nije sačuvana: fascikla ne dozvoljava upis.");

        typeText(w.Memo2, "a");
        // The failure is the awaited result here. An empty optional, meaning that no result came,
        // would not equal false and would fail the test.
        QCOMPARE(writeCopy(w), false);
        QCOMPARE(recorder.messages, QStringList{failed});
        typeText(w.Memo2, "b");
        QCOMPARE(writeCopy(w), false);
        // Still one entry after the second failure in a row.
        QCOMPARE(recorder.messages, QStringList{failed});

        QVERIFY(setFolderWritable(true));
        typeText(w.Memo2, "c");
        // This success reports nothing itself, but it is what makes the next failure count as new.
        QCOMPARE(writeCopy(w), true);
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("abcstare"));
        QCOMPARE(recorder.messages, QStringList{failed});

        QVERIFY(setFolderWritable(false));
        typeText(w.Memo2, "d");
        QCOMPARE(writeCopy(w), false);
        QCOMPARE(recorder.messages, QStringList({failed, failed}));
        // The failed write left the last good copy whole: "d" is not in it, but nothing that was
        // kept before is lost.
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("abcstare"));
        recorder.messages.clear();
    }

    // A folder whose name is not valid UTF-8 cannot be named by a decoded path: saving and the
    // recovery copy still work there.
    void saveInFolderNamedNotInUtf8()
    {
        WorkDir dir;
        // The bytes 0xFF and 0xFE never occur in UTF-8, so a QString cannot carry this name there
        // and back. The test therefore creates and enters the folder with byte strings and
        // afterwards uses names relative to the current folder.
        const QByteArray folder = QFile::encodeName(dir.path()) + "/bele\xff\xfeske";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        // Declared before the window, so it runs after the window is gone. The files go first,
        // since only an empty folder can be removed, and the process leaves the folder before
        // removing it.
        const auto leave = qScopeGuard([&] {
            for (const char *name :
                 {"/Beleske.nuv", "/Beleske.nuv.oporavak", "/Beleske.nuv.lock", "/Start.nuv"})
                ::unlink((folder + name).constData());
            QCOMPARE(::chdir(QFile::encodeName(dir.path()).constData()), 0);
            ::rmdir(folder.constData());
        });
        {
            QFile start(QStringLiteral("Start.nuv"));
            QVERIFY(start.open(QIODevice::WriteOnly));
            start.write("start");
        }
        ErrorRecorder recorder;
        TFormStart w;
        // There is no notes file yet, so this opening is a first use and the panel starts empty.
        w.BitBtn1->click();
        typeText(w.Memo2, QString::fromUtf8("beleške"));
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(recorder.messages, QStringList());
        QFile saved(QStringLiteral("Beleske.nuv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QString::fromUtf8("beleške").toUtf8());

        // A new edit after the save, since a copy is made only of unsaved text.
        typeText(w.Memo2, "!");
        QCOMPARE(writeCopy(w), true);
        QVERIFY(QFile::exists(notes::RecoveryName));
        // Saving must also find the copy by a relative name in order to remove it.
        action(&w, "Sacuvaj1")->trigger();
        QVERIFY(!QFile::exists(notes::RecoveryName));
        QCOMPARE(recorder.messages, QStringList());
    }
#endif

    // The copy of unsaved edits: written while they are there, gone once they are saved or
    // discarded, kept while they may still be wanted.
    void recoveryCopyFollowsTheEdits_data()
    {
        // "then" is what happens after a copy was written and one more character typed; "kept"
        // says whether the copy is still there at the end.
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("kept");
        QTest::newRow("saved: gone") << "save" << false;
        QTest::newRow("discarded on leaving: gone") << "discard" << false;
        QTest::newRow("leaving cancelled: kept") << "cancel" << true;
        QTest::newRow("panel closed and reopened: kept") << "reopen" << true;
        QTest::newRow("the program must end: kept, with the latest edits") << "end" << true;
    }
    void recoveryCopyFollowsTheEdits()
    {
        QFETCH(QString, then);
        QFETCH(bool, kept);
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        TFormStart &w = *f.window;
        // For "save", "reopen" and "end" the answer is Cancel as well, so a question asked there
        // by mistake would show, above all as a close() that returns false.
        w.setNotesQuestion([&] {
            return then == "discard" ? TFormStart::NotesAnswer::Discard
                                     : TFormStart::NotesAnswer::Cancel;
        });
        w.Memo2->moveCursor(QTextCursor::End);
        typeText(w.Memo2, QString::fromUtf8(" čćž"));
        QCOMPARE(writeCopy(w), true);
        QCOMPARE(dir.read(notes::RecoveryName), QString::fromUtf8("stare čćž").toUtf8());
        // Typed after the copy was written, so a copy or file that includes it must come from the
        // step under test and not from the earlier write.
        typeText(w.Memo2, "!");
        if (then == "save") {
            action(&w, "Sacuvaj1")->trigger();
        } else if (then == "discard" || then == "cancel") {
            QCOMPARE(w.close(), then == "discard");
        } else if (then == "reopen") {
            w.BitBtn14->click();
            w.BitBtn1->click();
            QCOMPARE(w.Memo2->text(), QString::fromUtf8("stare čćž!"));
        } else {
            // The file is read right after the call and already has the "!", so this write must be
            // finished on return and may not wait for the timer.
            w.keepNotesForRecovery();
            QCOMPARE(dir.read(notes::RecoveryName), QString::fromUtf8("stare čćž!").toUtf8());
            // Ending asks nothing.
            QVERIFY(w.close());
        }
        QCOMPARE(QFile::exists(dir.filePath(notes::RecoveryName)), kept);
        // Only saving touches the notes file; in the other cases the edits live in the panel and,
        // at most, in the copy.
        QCOMPARE(dir.read("Beleske.nuv"),
                 then == "save" ? QString::fromUtf8("stare čćž!").toUtf8() : QByteArray("stare"));
        QCOMPARE(recorder.messages, QStringList());
    }

    // Loading the notes is no edit: opening alone never starts the wait for a copy, nor does
    // reopening them.
    void openingAloneWritesNoCopy()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        f.window->BitBtn14->click();
        f.window->BitBtn1->click();
        // Counting the starts shows more than isActive() alone, which would miss a timer that was
        // started and stopped again.
        QCOMPARE(m_timers.last().starts, 0);
        QVERIFY(!m_timers.last().isActive());
        QVERIFY(!QFile::exists(dir.filePath(notes::RecoveryName)));
    }

    // The wait starts with the first change since the last write and is not started again by
    // the changes after it, so steady typing is kept every two seconds too, not only once the
    // learner pauses.
    void steadyTypingIsKept()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "");
        TFormStart &w = *f.window;
        // Fetched after the window was made, so it is this window's timer. The same object is
        // observed through both writes.
        RecoveryTimers::Timer &timer = m_timers.last();
        typeText(w.Memo2, "a");
        QCOMPARE(timer.starts, 1);
        typeText(w.Memo2, "bcd");
        // Three more letters and still one start. A timer restarted by each key would count 4
        // here, and steady typing would put the copy off again and again.
        QCOMPARE(timer.starts, 1);
        QCOMPARE(writeCopy(w), true);
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("abcd"));
        typeText(w.Memo2, "e");
        // The write ended the first wait, so the next change begins a new one.
        QCOMPARE(timer.starts, 2);
        QCOMPARE(writeCopy(w), true);
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("abcde"));
    }

    void recoveryOfferedOnOpening_data()
    {
        QTest::addColumn<QString>("notesFile");
        QTest::addColumn<QString>("copy"); // what stands at the copy's name
        QTest::addColumn<int>("copyAge");  // seconds, relative to the notes file
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copyKept");
        // A copy is offered when it is at least as new as the notes. After "Da" it stays, because
        // its text is still unsaved; "Ne" is the only answer that removes it.
        const int da = int(questions::Answer::Yes);
        const int ne = int(questions::Answer::No);
        QTest::newRow("newer copy, Da: its text, as unsaved edits")
            << "stare"
            << "file" << 60 << da << true << "iz kopije" << true;
        QTest::newRow("newer copy, Ne: the saved notes, and the copy goes")
            << "stare"
            << "file" << 60 << ne << true << "stare" << false;
        // Without a notes file there is nothing to compare the copy's time with, so it is offered
        // whatever its age.
        QTest::newRow("no notes file, Da") << "<none>"
                                           << "file" << 0 << da << true << "iz kopije" << true;
        QTest::newRow("unanswered (the program ends): the copy stays for the next start")
            << "stare"
            << "file" << 60 << int(questions::Answer::None) << true << "stare" << true;
        QTest::newRow("copy older than the notes: not offered")
            << "stare"
            << "file" << -60 << da << false << "stare" << true;
        // Equal times do not show which was written last, so the learner is asked; a copy ignored
        // in silence could mean lost edits.
        QTest::newRow("copy of exactly the notes' time: offered")
            << "stare"
            << "file" << 0 << da << true << "iz kopije" << true;
#ifdef Q_OS_UNIX
        // Only a regular file of the learner's own is a copy the program wrote.
        QTest::newRow("a link to another file, newer: not offered, its file not shown")
            << "stare"
            << "link" << 60 << da << false << "stare" << true;
        QTest::newRow("a dangling link: not offered")
            << "stare"
            << "dangling" << 60 << da << false << "stare" << true;
        // Opening a FIFO to read can wait forever for a writer, so its kind has to be known before
        // it is read.
        QTest::newRow("a FIFO: not offered, nothing waits")
            << "stare"
            << "fifo" << 60 << da << false << "stare" << true;
        // A hard link cannot be told from an ordinary file by its kind or owner, so it is offered.
        // Deleting the copy then removes one name, and the content lives on under the other.
        QTest::newRow("a hard link, Ne: only the copy's name goes, the other file stays")
            << "stare"
            << "hardlink" << 60 << ne << true << "stare" << false;
        // Giving a file to another user takes root, so the row exists only when the tests run as
        // root.
        if (::geteuid() == 0)
            QTest::newRow("another user's file: not offered")
                << "stare"
                << "foreign" << 60 << da << false << "stare" << true;
#endif
    }
    void recoveryOfferedOnOpening()
    {
        QFETCH(QString, notesFile);
        QFETCH(QString, copy);
        QFETCH(int, copyAge);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, shown);
        QFETCH(bool, copyKept);
        WorkDir dir;
        dir.write("Start.nuv", "start");
        const QString other = QStringLiteral("drugo.txt");
        const QString copyPath = dir.filePath(notes::RecoveryName);
        if (copy == "file" || copy == "foreign") {
            dir.write(notes::RecoveryName, "iz kopije");
        } else if (copy == "link" || copy == "hardlink") {
            dir.write(other, "tuđa datoteka");
            if (copy == "link")
                QVERIFY(QFile::link(dir.filePath(other), copyPath));
            else
                QCOMPARE(::link(QFile::encodeName(dir.filePath(other)).constData(),
                                QFile::encodeName(copyPath).constData()),
                         0);
        } else if (copy == "dangling") {
            QVERIFY(QFile::link(dir.filePath("nestalo.txt"), copyPath));
        } else if (copy == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(copyPath).constData(), 0600), 0);
        }
        if (copy == "foreign")
            QCOMPARE(::chown(QFile::encodeName(copyPath).constData(), 65534, 65534), 0);
        if (notesFile != "<none>") {
            dir.write(notes::FileName, notesFile.toUtf8());
            // The notes are set 120 seconds back and the copy is placed relative to them: an age
            // of 60 puts it 60 seconds ago and so newer, -60 puts it 180 seconds ago and so older.
            setModified(dir, notes::FileName, -120);
            // For both kinds of link the time belongs to the file behind the name, so that file is
            // named directly.
            setModified(dir, copy == "link" || copy == "hardlink" ? other : notes::RecoveryName,
                        -120 + copyAge);
        }
        ErrorRecorder recorder;
        QuestionRecorder questions({questions::Answer(answer)});
        TFormStart w;
        w.BitBtn1->click();
        QCOMPARE(questions.asked, asked ? QStringList{RecoveryQuestion} : QStringList());
        QCOMPARE(w.Memo2->text(), shown);
        // Text taken from the copy is not in the notes file yet and has to count as edited; the
        // saved notes do not.
        QCOMPARE(w.Memo2->document()->isModified(), shown == "iz kopije");
        // exists() looks through a link at its target, so isSymLink() is needed to see a dangling
        // one as still present.
        QCOMPARE(QFileInfo(copyPath).exists() || QFileInfo(copyPath).isSymLink(), copyKept);
        // The file behind the link must be unchanged, whether the copy was passed over or its name
        // was deleted.
        if (copy == "link" || copy == "hardlink")
            QCOMPARE(dir.read(other), QString::fromUtf8("tuđa datoteka").toUtf8());
        QCOMPARE(recorder.messages, QStringList());
    }

#ifdef Q_OS_UNIX
    // Whatever stands at the copy's name is replaced by the program's own file, private to the
    // learner: a link is never written through, nor is another name of the same file.
    void recoveryCopyNeverWrittenThroughALink_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::newRow("a link to another file of the learner's") << "link";
        QTest::newRow("a dangling link") << "dangling";
        QTest::newRow("a hard link") << "hardlink";
        if (::geteuid() == 0)
            QTest::newRow("another user's file") << "foreign";
    }
    void recoveryCopyNeverWrittenThroughALink()
    {
        QFETCH(QString, copy);
        WorkDir dir;
        const QString other = dir.filePath(QStringLiteral("drugo.txt"));
        const QString copyPath = dir.filePath(notes::RecoveryName);
        // This file stands in the folder in every row; the links point at it or, for "dangling",
        // at a name that does not exist.
        dir.write(QStringLiteral("drugo.txt"), "tuđa datoteka");
        if (copy == "link")
            QVERIFY(QFile::link(other, copyPath));
        else if (copy == "dangling")
            QVERIFY(QFile::link(dir.filePath("nestalo.txt"), copyPath));
        else if (copy == "hardlink")
            QCOMPARE(::link(QFile::encodeName(other).constData(),
                            QFile::encodeName(copyPath).constData()),
                     0);
        else
            dir.write(notes::RecoveryName, "tuđa kopija");
        if (copy == "foreign")
            QCOMPARE(::chown(QFile::encodeName(copyPath).constData(), 65534, 65534), 0);
        ErrorRecorder recorder;
        QuestionRecorder questions;
        Fixture f(dir, "stare");
        typeText(f.window->Memo2, "nove ");
        // The copy is written while the link or foreign file still stands at its name, so the
        // writer has to replace the name and not open what is there.
        QCOMPARE(writeCopy(*f.window), true);

        QCOMPARE(dir.read(QStringLiteral("drugo.txt")),
                 QString::fromUtf8("tuđa datoteka").toUtf8());
        // Writing through a dangling link would have created its target.
        QVERIFY(!QFile::exists(dir.filePath("nestalo.txt")));
        const QFileInfo written(copyPath);
        QVERIFY(written.isFile() && !written.isSymLink());
        // A foreign file that was merely overwritten would keep its owner, so this shows that a
        // new file took its place.
        QCOMPARE(written.ownerId(), ::geteuid());
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("nove stare"));
        QCOMPARE(recorder.messages, QStringList());
    }

    // The copy is as private as the notes are, and private when there are no notes yet.
    void recoveryCopyHasTheNotesPermissions_data()
    {
        // The expected bits are those of the notes with reading and writing for the owner added:
        // 0640 stays 0640, and 0400 becomes 0600. Without notes it is 0600.
        QTest::addColumn<int>("notes");   // permission bits, -1: no notes file
        QTest::addColumn<int>("oldCopy"); // bits of a copy already there, -1: none
        QTest::addColumn<int>("copy");
        QTest::newRow("private notes") << 0600 << -1 << 0600;
        QTest::newRow("notes the group may read") << 0640 << -1 << 0640;
        QTest::newRow("notes anyone may read") << 0644 << -1 << 0644;
        QTest::newRow("no notes file yet: private") << -1 << -1 << 0600;
        QTest::newRow("an older copy readable by others becomes private") << 0600 << 0644 << 0600;
        QTest::newRow("read-only notes: the owner may still read and write the copy")
            << 0400 << -1 << 0600;
    }
    void recoveryCopyHasTheNotesPermissions()
    {
        QFETCH(int, notes);
        QFETCH(int, oldCopy);
        QFETCH(int, copy);
        WorkDir dir;
        dir.write("Start.nuv", "start");
        const auto chmod = [&](const QString &name, int bits) {
            return ::chmod(QFile::encodeName(dir.filePath(name)).constData(), mode_t(bits)) == 0;
        };
        if (notes >= 0) {
            dir.write(notes::FileName, "stare");
            QVERIFY(chmod(notes::FileName, notes));
        }
        if (oldCopy >= 0) {
            dir.write(notes::RecoveryName, "stara kopija");
            QVERIFY(chmod(notes::RecoveryName, oldCopy));
            // Ten minutes old while the notes are new, so the old copy is not offered on opening
            // and the test reaches the write without a question.
            setModified(dir, notes::RecoveryName, -600);
        }
        // The widest umask there is: the copy's bits do not come from it.
        const mode_t umask = ::umask(0);
        // The mask belongs to the whole process, so it has to be restored however the test ends.
        // The local variable hides the function's name, hence the "::" in the call.
        const auto restore = qScopeGuard([umask] { ::umask(umask); });
        ErrorRecorder recorder;
        QuestionRecorder questions;
        TFormStart w;
        w.BitBtn1->click();
        typeText(w.Memo2, "nove ");
        QCOMPARE(writeCopy(w), true);
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(notes::RecoveryName)).constData(), &st), 0);
        // The mask 07777 cuts off the file type, which st_mode holds as well, and leaves the
        // permission bits.
        QCOMPARE(int(st.st_mode & 07777), copy);
        QCOMPARE(recorder.messages, QStringList());
    }
#endif

    // The question about an old copy in the real box: only a click on "Ne" throws the copy
    // away; Escape, or closing the box, keeps it for the next time.
    void recoveryQuestionInTheBox_data()
    {
        // Escape and the title bar give no answer, which is not the same as "Ne": the saved notes
        // are shown in both cases, but the copy survives only without an answer.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copyKept");
        QTest::newRow("Enter takes the preferred Da") << "Enter"
                                                      << "iz kopije" << true;
        QTest::newRow("a click on Ne") << "Ne"
                                       << "stare" << false;
        QTest::newRow("Escape: no answer, the copy stays") << "Escape"
                                                           << "stare" << true;
        QTest::newRow("closed from its title bar: the copy stays") << "close"
                                                                   << "stare" << true;
    }
    void recoveryQuestionInTheBox()
    {
        QFETCH(QString, how);
        QFETCH(QString, shown);
        QFETCH(bool, copyKept);
        WorkDir dir;
        dir.write("Start.nuv", "start");
        dir.write(notes::FileName, "stare");
        dir.write(notes::RecoveryName, "iz kopije");
        // Only the notes are set back, so the copy just written is the newer one and is offered.
        setModified(dir, notes::FileName, -120);
        ErrorRecorder recorder;
        TFormStart w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QString asked;
        // The click below does not return while the box is open, so what answers the box must be
        // queued beforehand and runs in the box's own event loop. It is queued after the wait for
        // the window, which would otherwise use it up too early.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Stays empty if no box was found, so the comparison after the click also proves that
            // the question appeared.
            asked = box->text();
            if (how == "Enter") {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (how == "Escape") {
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (how == "close") {
                box->close();
            } else {
                // The button is found by its caption, which also checks that the box offers one
                // reading exactly "Ne".
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == how)
                        button->click();
            }
        });
        w.BitBtn1->click();
        QCOMPARE(asked, RecoveryQuestion);
        // The box has to be gone once the opening has returned.
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(w.Memo2->text(), shown);
        QCOMPARE(QFile::exists(dir.filePath(notes::RecoveryName)), copyKept);
        QCOMPARE(recorder.messages, QStringList());
    }

    // The notes never grow past what the next start reads back: typing or pasting past the
    // capacity is refused with a message and the text kept, and the copy of the edits made up
    // to it reads back whole.
    void notesPanelRefusesInputPastTheCapacity_data()
    {
        QTest::addColumn<qsizetype>("room"); // bytes left before the capacity
        QTest::addColumn<QString>("input");  // typed; "paste:" pastes the rest
        QTest::addColumn<bool>("taken");
        QTest::newRow("a letter in the last byte") << qsizetype(1) << "a" << true;
        // "č" is one character but two bytes in the file, so it does not fit into a single free
        // byte. A line break likewise needs two, for CR LF.
        QTest::newRow("a letter of two bytes in the last one") << qsizetype(1) << "č" << false;
        QTest::newRow("a line break (CR LF) in the last byte") << qsizetype(1) << "\n" << false;
        QTest::newRow("a line break in the last two bytes") << qsizetype(2) << "\n" << true;
        QTest::newRow("a letter at the capacity") << qsizetype(0) << "a" << false;
        // The three letters take 6 bytes: with 6 free they are taken, with 5 the whole paste is
        // refused and not cut to fit.
        QTest::newRow("pasting what just fits") << qsizetype(6) << "paste:čćž" << true;
        QTest::newRow("pasting one byte too many") << qsizetype(5) << "paste:čćž" << false;
    }
    void notesPanelRefusesInputPastTheCapacity()
    {
        QFETCH(qsizetype, room);
        QFETCH(QString, input);
        QFETCH(bool, taken);
        WorkDir dir;
        ErrorRecorder recorder;
        QuestionRecorder questions;
        Fixture f(dir, "");
        TFormStart &w = *f.window;
        // Converted to CR LF because text() returns the panel's content that way; the comparison
        // further down needs the same form.
        const QString full = content::normalizeLineBreaks(
            textOfFileSize(content::Capacity - room, u'a', 78), content::LineBreak::CrLf);
        // Set directly, since typing megabytes key by key would take far too long. In the rows
        // whose input is refused, the mark set next is all that makes the text count as edited,
        // and the copy below needs that.
        w.Memo2->setText(full);
        w.Memo2->document()->setModified(true); // as if typed up to there
        w.Memo2->moveCursor(QTextCursor::End);
        if (input.startsWith("paste:")) {
            QApplication::clipboard()->setText(input.mid(6));
            w.Memo2->paste();
        } else {
            typeText(w.Memo2, input);
        }
        const QString typed = input.startsWith("paste:") ? input.mid(6) : input;
        // Either the whole input follows the text, with a typed line break as CR LF, or nothing
        // has changed; there is no partly accepted input.
        QCOMPARE(w.Memo2->text(), taken ? full + QString(typed).replace("\n", "\r\n") : full);
        QCOMPARE(recorder.messages, taken ? QStringList() : QStringList{NotesFull});
        QVERIFY(content::encode(w.Memo2->text()).size() <= content::Capacity);

        // The copy must succeed at the very edge of the capacity too, and reading it back must
        // give the panel's full text.
        QCOMPARE(writeCopy(w), true);
        QCOMPARE(NotesRecovery::read(), w.Memo2->text());
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(QString::fromUtf8(dir.read(notes::FileName)), w.Memo2->text());
        // Saving adds no message: what the panel let in can be saved without another check
        // failing.
        QCOMPARE(recorder.messages, taken ? QStringList() : QStringList{NotesFull});
    }
};

// Runs with a full QApplication, which the windows, the clipboard and the message box need.
QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
