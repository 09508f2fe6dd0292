// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/errors.h"
#include "errorrecorder.h"
#include "notes/notesfile.h"
#include "notes/notesrecovery.h"
#include "permissions.h"
#include "questionrecorder.h"
#include "typing.h"
#include "workdir.h"

#include <QAction>
#include <QMenu>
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

const QString ReplaceQuestion =
    QStringLiteral("Beleske.nuv nije mogla da se pročita. Zameniti je tekstom iz panela?");
const QString RecoveryQuestion =
    QStringLiteral("Pronađene su nesačuvane beleške od ranije. Vratiti ih?");
const QString TooLarge = QStringLiteral("Beleške su veće od 4 MiB i ne mogu da se sačuvaju. "
                                        "Ništa nije upisano; skratite ih pa ih sačuvajte ponovo.");

// What is at the name: its bytes, "<none>" or "<dir>".
QByteArray describe(const WorkDir &dir, const QString &name)
{
    const QFileInfo info(dir.filePath(name));
    if (!info.exists())
        return "<none>";
    if (info.isDir())
        return "<dir>";
    return dir.read(name);
}

// Sets the file's modification time, seconds from now.
void setModified(const WorkDir &dir, const QString &name, int seconds)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                             QFileDevice::FileModificationTime));
}

// Lines of lineChars copies of ch, as many as make a file of the given size, the rest on a
// last line; ch takes as many bytes as the rest needs to divide evenly.
QString textOfFileSize(qsizetype bytes, QChar ch, int lineChars)
{
    const qsizetype charBytes = QString(ch).toUtf8().size();
    const qsizetype lineBytes = lineChars * charBytes + 2;
    const qsizetype lines = bytes / lineBytes;
    const QString line = QString(lineChars, ch) + u'\n';
    return line.repeated(lines) + QString((bytes - lines * lineBytes) / charBytes, ch);
}

#ifdef Q_OS_UNIX
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

// The main window, shown, with the notes panel open on the given file text.
struct Fixture
{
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

bool isOpenState(const TFormStart &w)
{
    return w.Memo2->isVisible() && w.BitBtn14->isVisible() && !w.BitBtn1->isVisible();
}

bool isClosedState(const TFormStart &w)
{
    return !w.Memo2->isVisible() && !w.BitBtn14->isVisible() && w.BitBtn1->isVisible();
}

#ifdef Q_OS_UNIX
// Files may grow only to the limit while it lives: a write that fails midway, even as root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    bool m_set = false;
};
#endif

} // namespace

class TestNotes : public QObject
{
    Q_OBJECT

private slots:
    void closedAtStart()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(isClosedState(window));
        QCOMPARE(window.Memo2->text(), QStringLiteral("Memo2"));
        QCOMPARE(window.Memo2->geometry(), QRect(0, 240, 449, 153));
        QCOMPARE(window.BitBtn14->geometry(), window.BitBtn1->geometry());
        QCOMPARE(window.BitBtn14->text(), QStringLiteral("Beleške"));
        QVERIFY(!window.BitBtn14->icon().isNull());
        QCOMPARE(window.clientArea()->size(), QSize(457, 239));
        QCOMPARE(window.Memo2->accessibleName(), QStringLiteral("Beleške"));

        QStringList entries;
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
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.BitBtn1->setFocus();
        QTest::keyClick(w.BitBtn1, Qt::Key_Space);
        QVERIFY(isOpenState(w));
        QCOMPARE(QApplication::focusWidget(), w.Memo2);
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

    // Reopening reloads the file only when the panel holds no unsaved edits.
    void reopeningKeepsUnsavedEdits()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        QuestionRecorder questions;
        Fixture f(dir, "sacuvano");
        TFormStart &w = *f.window;
        typeText(w.Memo2, "X");
        w.BitBtn14->click();
        dir.write("Beleske.nuv", "promenjeno na disku");
        w.BitBtn1->click();
        QVERIFY(isOpenState(w));
        QCOMPARE(w.Memo2->text(), QStringLiteral("Xsacuvano"));
        QVERIFY(w.Memo2->document()->isModified());

        action(&w, "Sacuvaj1")->trigger();
        dir.write("Beleske.nuv", "promenjeno posle cuvanja");
        w.BitBtn14->click();
        w.BitBtn1->click();
        QCOMPARE(w.Memo2->text(), QStringLiteral("promenjeno posle cuvanja"));
        QVERIFY(questions.asked.isEmpty());
    }

    // What an opening finds, what saving after it does, and that the panel can always be
    // closed again.
    void notesStates_data()
    {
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
        QTest::newRow("empty file")
            << "empty"
            << "" << none << ne << none << QByteArray(" nove") << QByteArray("<none>");
        QTest::newRow("saved notes")
            << "notes"
            << "stare" << none << ne << none << QByteArray("stare nove") << QByteArray("<none>");
        QTest::newRow("over the capacity, Da: the old file becomes the backup")
            << "huge"
            << "Memo2" << tooLarge << da << replace << QByteArray("Memo2 nove")
            << QByteArray("<huge>");
        QTest::newRow("over the capacity, Ne: nothing written")
            << "huge"
            << "Memo2" << tooLarge << ne << replace << QByteArray("<huge>") << QByteArray("<none>");
        QTest::newRow("over the capacity, unanswered (the program ends): nothing written")
            << "huge"
            << "Memo2" << tooLarge << int(questions::Answer::None) << replace
            << QByteArray("<huge>") << QByteArray("<none>");
        QTest::newRow("an older backup is replaced")
            << "huge+backup"
            << "Memo2" << tooLarge << da << replace << QByteArray("Memo2 nove")
            << QByteArray("<huge>");
        QTest::newRow("not a file (a directory), Da")
            << "directory"
            << "Memo2" << cannotOpen << da << replace << QByteArray("Memo2 nove")
            << QByteArray("<dir>");
#ifdef Q_OS_LINUX
        QTest::newRow("no permission to read, Ne") << "unreadable"
                                                   << "Memo2" << cannotOpen << ne << replace
                                                   << QByteArray("tajno") << QByteArray("<none>");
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
        if (setup == "huge+backup")
            dir.write(notes::BackupName, "starija kopija");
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
        QVERIFY(!w.Memo2->document()->isModified());

        w.Memo2->moveCursor(QTextCursor::End);
        typeText(w.Memo2, " nove");
        action(&w, "Sacuvaj1")->trigger();
        permissions.reset();
        QCOMPARE(questions.asked, asked);
        QCOMPARE(recorder.messages, errors);
        const auto expand = [&](const QByteArray &d) { return d == "<huge>" ? huge : d; };
        QCOMPARE(describe(dir, notes::FileName), expand(fileAfter));
        QCOMPARE(describe(dir, notes::BackupName), expand(backupAfter));
        QCOMPARE(w.Memo2->document()->isModified(),
                 answer != int(questions::Answer::Yes) && !asked.isEmpty());

        w.BitBtn14->click();
        QVERIFY(isClosedState(w));
        QCOMPARE(w.Memo2->text(), shown + " nove");
    }

    void saveWritesContentBytes_data()
    {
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
        Fixture f(dir, "stari tekst koji je duzi od novog\r\n");
        f.window->Memo2->selectAll();
        QTest::keyClick(f.window->Memo2, Qt::Key_Delete);
        typeText(f.window->Memo2, typed);
        action(f.window.get(), "Sacuvaj1")->trigger();
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(dir.read("Beleske.nuv"), bytes);

        // Saving and reopening restores exactly the saved text.
        const QString saved = f.window->Memo2->text();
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
        const QString edited = QStringLiteral("nove beleske ") + QString(200000, u'x');
        w.Memo2->selectAll();
        w.Memo2->insertPlainText(edited);
        QVERIFY(w.Memo2->document()->isModified());
        if (how == "directory") {
            QVERIFY(QFile::remove(dir.filePath("Beleske.nuv")));
            QVERIFY(QDir(dir.path()).mkdir("Beleske.nuv"));
            action(&w, "Sacuvaj1")->trigger();
            QVERIFY(QFileInfo(dir.filePath("Beleske.nuv")).isDir());
        } else {
#ifdef Q_OS_UNIX
            FileSizeLimit limit(64 * 1024);
            QVERIFY(limit.isSet());
            action(&w, "Sacuvaj1")->trigger();
#endif
            QCOMPARE(dir.read("Beleske.nuv"), QByteArray("stare beleske"));
        }
        QCOMPARE(recorder.messages, QStringList{"Datoteka Beleske.nuv ne može da se napravi."});
        QCOMPARE(w.Memo2->text(), edited);
        QVERIFY(w.Memo2->document()->isModified());
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 how == "directory" ? QStringList{"Start.nuv"}
                                    : QStringList({"Beleske.nuv", "Start.nuv"}));
    }

    void exitAsksAboutUnsavedNotes_data()
    {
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
        w.setNotesQuestion([&] {
            ++questions;
            return TFormStart::NotesAnswer(answer);
        });
        if (edit) {
            w.Memo2->moveCursor(QTextCursor::Start);
            typeText(w.Memo2, "X");
        }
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
        QCOMPARE(recorder.messages, saveFails
                                        ? QStringList{"Datoteka Beleske.nuv ne može da se napravi."}
                                        : QStringList{});
    }

    // An error while asking is reported like any other and keeps the window and the edits.
    void exitQuestionFailureKeepsWindowOpen()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        f.window->setNotesQuestion(
            []() -> TFormStart::NotesAnswer { throw AppError(QStringLiteral("Out of memory")); });
        typeText(f.window->Memo2, "X");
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
        const qsizetype cap = content::Capacity;
        QTest::newRow("exactly the capacity: saved and read back")
            << textOfFileSize(cap, u'a', 78) << true;
        QTest::newRow("one byte over: refused") << textOfFileSize(cap + 1, u'a', 78) << false;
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
        const QString shown = w.Memo2->text();
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(w.Memo2->text(), shown);
        QCOMPARE(w.Memo2->document()->isModified(), !saved);
        if (saved) {
            QVERIFY(recorder.messages.isEmpty());
            w.BitBtn14->click();
            w.BitBtn1->click();
            QCOMPARE(w.Memo2->text(), shown);
            QCOMPARE(recorder.messages, QStringList());
        } else {
            QCOMPARE(recorder.messages, QStringList{TooLarge});
            QCOMPARE(dir.read("Beleske.nuv"), QByteArray("stare"));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList({"Beleske.nuv", "Start.nuv"}));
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
        const ino_t before = inodeOf(dir.filePath("Beleske.nuv"));
        typeText(f.window->Memo2, "nove ");
        {
            const QFile::Permissions folder = QFile::permissions(dir.path());
            if (readOnlyFolder)
                QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            PermissionsHold permissions;
            action(f.window.get(), "Sacuvaj1")->trigger();
            QVERIFY(QFile::setPermissions(dir.path(), folder));
        }
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("nove stare"));
        QCOMPARE(inodeOf(dir.filePath("Beleske.nuv")) == before, readOnlyFolder);
        QVERIFY(!f.window->Memo2->document()->isModified());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Beleske.nuv", "Start.nuv"}));
    }

    // A copy that cannot be written is reported, once rather than at every pause in typing.
    void recoveryFailureReportedOnce()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        const QFile::Permissions folder = QFile::permissions(dir.path());
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const auto restore = qScopeGuard([&] { QFile::setPermissions(dir.path(), folder); });
        PermissionsHold permissions; // the writer thread starts under it, and inherits it
        typeText(f.window->Memo2, "a");
        const QStringList once{"Datoteka Beleske.nuv.oporavak ne može da se napravi."};
        QTRY_COMPARE_WITH_TIMEOUT(recorder.messages, once, 10000);
        typeText(f.window->Memo2, "b");
        QTest::qWait(int(NotesRecovery::Delay.count()) + 1000);
        QCOMPARE(recorder.messages, once);
        recorder.messages.clear();
    }

    // A folder whose name is not valid UTF-8 cannot be named by a decoded path: saving and the
    // recovery copy still work there.
    void saveInFolderNamedNotInUtf8()
    {
        WorkDir dir;
        const QByteArray folder = QFile::encodeName(dir.path()) + "/bele\xff\xfeske";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QCOMPARE(::chdir(folder.constData()), 0);
        const auto leave = qScopeGuard([&] {
            for (const char *name : {"/Beleske.nuv", "/Beleske.nuv.oporavak", "/Start.nuv"})
                ::unlink((folder + name).constData());
            ::rmdir(folder.constData());
        });
        {
            QFile start(QStringLiteral("Start.nuv"));
            QVERIFY(start.open(QIODevice::WriteOnly));
            start.write("start");
        }
        ErrorRecorder recorder;
        TFormStart w;
        w.BitBtn1->click();
        typeText(w.Memo2, QString::fromUtf8("beleške"));
        action(&w, "Sacuvaj1")->trigger();
        QCOMPARE(recorder.messages, QStringList());
        QFile saved(QStringLiteral("Beleske.nuv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QString::fromUtf8("beleške").toUtf8());

        typeText(w.Memo2, "!");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(notes::RecoveryName), 10000);
        action(&w, "Sacuvaj1")->trigger();
        QVERIFY(!QFile::exists(notes::RecoveryName));
        QCOMPARE(recorder.messages, QStringList());
        QCOMPARE(::chdir(QFile::encodeName(dir.path()).constData()), 0);
    }
#endif

    // The copy of unsaved edits: written while they are there, gone once they are saved or
    // discarded, kept while they may still be wanted.
    void recoveryCopyFollowsTheEdits_data()
    {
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
        w.setNotesQuestion([&] {
            return then == "discard" ? TFormStart::NotesAnswer::Discard
                                     : TFormStart::NotesAnswer::Cancel;
        });
        w.Memo2->moveCursor(QTextCursor::End);
        typeText(w.Memo2, QString::fromUtf8(" čćž"));
        QTRY_COMPARE_WITH_TIMEOUT(dir.read(notes::RecoveryName),
                                  QString::fromUtf8("stare čćž").toUtf8(), 10000);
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
            w.keepNotesForRecovery();
            QCOMPARE(dir.read(notes::RecoveryName), QString::fromUtf8("stare čćž!").toUtf8());
            // Ending asks nothing.
            QVERIFY(w.close());
        }
        QCOMPARE(QFile::exists(dir.filePath(notes::RecoveryName)), kept);
        QCOMPARE(dir.read("Beleske.nuv"),
                 then == "save" ? QString::fromUtf8("stare čćž!").toUtf8() : QByteArray("stare"));
        QCOMPARE(recorder.messages, QStringList());
    }

    // Loading the notes is no edit: opening alone leaves no copy behind.
    void openingAloneWritesNoCopy()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "stare");
        QTest::qWait(int(NotesRecovery::Delay.count()) + 1000);
        QVERIFY(!QFile::exists(dir.filePath(notes::RecoveryName)));
    }

    // The copy is written during steady typing too, not only once the learner pauses.
    void steadyTypingIsKept()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "");
        const int pause = int(NotesRecovery::Delay.count()) / 4;
        bool keptWhileTyping = false;
        for (int i = 0; i < 16 && !keptWhileTyping; ++i) {
            typeText(f.window->Memo2, "a");
            QTest::qWait(pause);
            keptWhileTyping = QFile::exists(dir.filePath(notes::RecoveryName));
        }
        QVERIFY(keptWhileTyping);
    }

    void recoveryOfferedOnOpening_data()
    {
        QTest::addColumn<QString>("notesFile");
        QTest::addColumn<int>("copyAge"); // seconds, relative to the notes file
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("copyKept");
        const int da = int(questions::Answer::Yes);
        const int ne = int(questions::Answer::No);
        QTest::newRow("newer copy, Da: its text, as unsaved edits")
            << "stare" << 60 << da << true << "iz kopije" << true;
        QTest::newRow("newer copy, Ne: the saved notes, and the copy goes")
            << "stare" << 60 << ne << true << "stare" << false;
        QTest::newRow("no notes file, Da") << "<none>" << 0 << da << true << "iz kopije" << true;
        QTest::newRow("unanswered (the program ends): the copy stays for the next start")
            << "stare" << 60 << int(questions::Answer::None) << true << "stare" << true;
        QTest::newRow("copy older than the notes: not offered")
            << "stare" << -60 << da << false << "stare" << true;
    }
    void recoveryOfferedOnOpening()
    {
        QFETCH(QString, notesFile);
        QFETCH(int, copyAge);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, shown);
        QFETCH(bool, copyKept);
        WorkDir dir;
        dir.write("Start.nuv", "start");
        dir.write(notes::RecoveryName, "iz kopije");
        if (notesFile != "<none>") {
            dir.write(notes::FileName, notesFile.toUtf8());
            setModified(dir, notes::FileName, -120);
            setModified(dir, notes::RecoveryName, -120 + copyAge);
        }
        ErrorRecorder recorder;
        QuestionRecorder questions({questions::Answer(answer)});
        TFormStart w;
        w.BitBtn1->click();
        QCOMPARE(questions.asked, asked ? QStringList{RecoveryQuestion} : QStringList());
        QCOMPARE(w.Memo2->text(), shown);
        QCOMPARE(w.Memo2->document()->isModified(), shown == "iz kopije");
        QCOMPARE(QFile::exists(dir.filePath(notes::RecoveryName)), copyKept);
        QCOMPARE(recorder.messages, QStringList());
    }
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
