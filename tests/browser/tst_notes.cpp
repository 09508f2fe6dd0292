// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "common/errors.h"
#include "browser/contentfile.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "errorrecorder.h"
#include "workdir.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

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
        QCOMPARE(window.BitBtn14->text(), QStringLiteral("Beleske"));
        QVERIFY(!window.BitBtn14->icon().isNull());
        QCOMPARE(window.clientArea()->size(), QSize(457, 239));
        QCOMPARE(window.Memo2->accessibleName(), QStringLiteral("Beleske"));

        QStringList entries;
        for (QAction *a : window.PopupMenu1->actions())
            entries << a->objectName() + ":" + (a->isSeparator() ? "-" : a->text());
        QCOMPARE(entries, QStringList({"Sacuvaj1:Sacuvaj promene", "N2:-", "Stampaj1:Stampaj"}));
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

    void reopeningDropsUnsavedEdits()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        Fixture f(dir, "sacuvano");
        typeText(f.window->Memo2, "X");
        QVERIFY(f.window->Memo2->text() != QStringLiteral("sacuvano"));
        f.window->BitBtn14->click();
        f.window->BitBtn1->click();
        QCOMPARE(f.window->Memo2->text(), QStringLiteral("sacuvano"));
    }

    // The panel stays open with BitBtn1 showing; saving creates the file and the next
    // opening succeeds.
    void missingFileThenSaveCreatesIt()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.BitBtn1->click();
        QCOMPARE(recorder.messages, QStringList{"Cannot open file Beleske.nuv."});
        QVERIFY(window.Memo2->isVisible());
        QVERIFY(window.BitBtn1->isVisible());
        QVERIFY(!window.BitBtn14->isVisible());
        QCOMPARE(window.Memo2->text(), QStringLiteral("Memo2"));
        QCOMPARE(window.clientArea()->size(), QSize(457, 393));

        window.Memo2->moveCursor(QTextCursor::End);
        typeText(window.Memo2, "\nnova");
        action(&window, "Sacuvaj1")->trigger();
        QCOMPARE(dir.read("Beleske.nuv"), QByteArray("Memo2\r\nnova"));
        window.BitBtn1->click();
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(isOpenState(window));
        QCOMPARE(window.Memo2->text(), QStringLiteral("Memo2\r\nnova"));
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
        QCOMPARE(recorder.messages, QStringList{"Cannot create file Beleske.nuv."});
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
        QCOMPARE(recorder.messages,
                 saveFails ? QStringList{"Cannot create file Beleske.nuv."} : QStringList{});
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
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
