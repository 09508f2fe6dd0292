// SPDX-License-Identifier: GPL-3.0-or-later
// The notes' files without a window, under real faults: a full file system (a small tmpfs),
// a file size limit and a folder that refuses new files, each in a child process of its own,
// so the fault ends with it.
#include "common/errors.h"
#include "filesizelimit.h"
#include "notes/notesdocument.h"
#include "notes/notesfile.h"
#include "notes/notesrecovery.h"
#include "permissions.h"
#include "smalldisk.h"
#include "workdir.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString NoSpace = u"Datoteka Beleske.nuv nije sačuvana: nema mesta na disku."_s;
const QString TooLarge = u"Datoteka Beleske.nuv nije sačuvana: datoteka bi bila prevelika."_s;
const QString FolderRefuses = u"Datoteka Beleske.nuv nije sačuvana: fascikla ne dozvoljava upis."_s;
const QString FileRefuses = u"Datoteka Beleske.nuv nije sačuvana: datoteka je samo za čitanje."_s;

// Numbered lines of study notes, size bytes in all: a cut shows as a line broken off.
QByteArray notesOfSize(qsizetype size, char tag)
{
    QByteArray text;
    for (int line = 1; text.size() < size; ++line)
        text += QByteArray("beleška ") + tag + ' ' + QByteArray::number(line) + "\r\n";
    return text.left(size);
}

// What is at the name: its bytes, "<none>" or "<dir>".
QByteArray describe(const QString &name)
{
    const QFileInfo info(name);
    if (!info.exists())
        return "<none>";
    if (info.isDir())
        return "<dir>";
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct ChildFaults
{
    std::optional<rlim_t> fileSizeLimit;
    bool permissionsHold = false; // file permission bits hold, also for root
};

// Runs the step in a child process under the faults: the message of the error it raised,
// empty when it succeeded.
QString inChild(const std::function<void()> &step, const ChildFaults &faults)
{
    int out[2];
    if (::pipe(out) != 0)
        return u"<no pipe>"_s;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        QByteArray said = "ok";
        {
            std::optional<PermissionsHold> hold;
            if (faults.permissionsHold)
                hold.emplace();
            std::optional<FileSizeLimit> limit;
            if (faults.fileSizeLimit && !limit.emplace(*faults.fileSizeLimit).isSet())
                said = "<no limit>";
            if (said == "ok") {
                try {
                    step();
                } catch (const AppError &e) {
                    said = "error " + errors::withFullStop(e.message()).toUtf8();
                } catch (...) {
                    said = "error <unknown>";
                }
            }
        }
        const ssize_t written = ::write(out[1], said.constData(), size_t(said.size()));
        ::_exit(written == said.size() ? 0 : 1);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return u"<child failed>"_s;
    return said == "ok" ? QString() : QString::fromUtf8(said.mid(6));
}

} // namespace

class TestNotesFile : public QObject
{
    Q_OBJECT

private slots:
    // Saving under every fault that stops it: the notes on disk stay whole, byte for byte,
    // the message names the cause, and no temporary file is left. keepOld is the save that
    // first moves unreadable notes aside as the backup: they come back when it fails.
    void saveFaults_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<bool>("keepOld");
        QTest::addColumn<int>("oldSize"); // -1: no notes file yet
        QTest::addColumn<int>("newSize");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fileAfter"); // "old", "new", "<none>", "<dir>"
        QTest::addColumn<QString>("backupAfter");
        const int k = 1024;
        QTest::newRow("writable folder: replaced in one step")
            << "none" << false << false << 10 * k << 20 * k << ""
            << "new"
            << "<none>";
        QTest::newRow("read-only folder: written in place")
            << "none" << true << false << 10 * k << 20 * k << ""
            << "new"
            << "<none>";
        QTest::newRow("writable folder, full disk: nothing written")
            << "full disk" << false << false << 10 * k << 100 * k << NoSpace << "old"
            << "<none>";
        QTest::newRow("read-only folder, full disk: the space is reserved first, nothing written")
            << "full disk" << true << false << 10 * k << 100 * k << NoSpace << "old"
            << "<none>";
        QTest::newRow("read-only folder, the write fails midway: the old bytes are put back")
            << "size limit" << true << false << 200 * k << 150 * k << TooLarge << "old"
            << "<none>";
        // The kernel may give the file a new time as it refuses the reservation.
        QTest::newRow("read-only folder, the file grows past the limit: not written")
            << "size limit" << true << false << 10 * k << 150 * k << TooLarge << "old"
            << "<none>";
        QTest::newRow("writable folder, the file grows past the limit: nothing written")
            << "size limit" << false << false << 10 * k << 150 * k << TooLarge << "old"
            << "<none>";
        QTest::newRow("read-only folder, read-only file: nothing written")
            << "read-only file" << true << false << 10 * k << 20 * k << FileRefuses << "old"
            << "<none>";
        QTest::newRow("read-only folder, no notes file yet")
            << "none" << true << false << -1 << 20 * k << FolderRefuses << "<none>"
            << "<none>";
        QTest::newRow("a folder at the name")
            << "folder at the name" << false << false << -1 << 20 * k
            << u"Datoteka Beleske.nuv nije sačuvana: na tom mestu je fascikla."_s << "<dir>"
            << "<none>";
        QTest::newRow("old notes kept as the backup")
            << "none" << false << true << 10 * k << 20 * k << ""
            << "new"
            << "old";
        QTest::newRow("old notes moved aside, the write fails: they come back, nothing written")
            << "size limit" << false << true << 10 * k << 150 * k << TooLarge << "old"
            << "<none>";
        QTest::newRow("old notes moved aside, the disk is full: they come back, nothing written")
            << "full disk" << false << true << 10 * k << 100 * k << NoSpace << "old"
            << "<none>";
        QTest::newRow("old notes cannot be moved aside, a folder holds the backup's name: nothing "
                      "written")
            << "folder at the backup" << false << true << 10 * k << 20 * k
            << u"Datoteka Beleske.nuv.bak nije sačuvana: na tom mestu je fascikla."_s << "old"
            << "<dir>";
        QTest::newRow("old notes cannot be moved aside, read-only folder: nothing written")
            << "none" << true << true << 10 * k << 20 * k
            << u"Datoteka Beleske.nuv.bak nije sačuvana: fascikla ne dozvoljava upis."_s << "old"
            << "<none>";
    }
    void saveFaults()
    {
        QFETCH(QString, fault);
        QFETCH(bool, readOnlyFolder);
        QFETCH(bool, keepOld);
        QFETCH(int, oldSize);
        QFETCH(int, newSize);
        QFETCH(QString, message);
        QFETCH(QString, fileAfter);
        QFETCH(QString, backupAfter);
        WorkDir dir;
        std::optional<SmallDisk> disk;
        if (fault == "full disk") {
            disk.emplace(dir.filePath(u"disk"_s));
            if (!disk->isMounted())
                QSKIP("a tmpfs cannot be mounted here (needs root or CAP_SYS_ADMIN)");
            QVERIFY(QDir::setCurrent(dir.filePath(u"disk"_s)));
        }
        const auto leave = qScopeGuard([&] {
            ::chmod(".", 0700);
            QDir::setCurrent(dir.path());
        });
        const QByteArray old = notesOfSize(oldSize, 'A');
        const QByteArray fresh = notesOfSize(newSize, 'B');
        // Long ago, so that any write shows in the time.
        const QDateTime oldTime(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
        if (oldSize >= 0) {
            QFile file(notes::FileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
        }
        if (fault == "folder at the name")
            QVERIFY(QDir().mkpath(notes::FileName + u"/inside"_s));
        if (fault == "folder at the backup")
            QVERIFY(QDir().mkpath(notes::BackupName + u"/inside"_s));
        if (fault == "read-only file")
            QCOMPARE(::chmod("Beleske.nuv", 0444), 0);
        if (disk)
            QVERIFY(disk->leaveRoom(16 * 1024));
        if (readOnlyFolder)
            QCOMPARE(::chmod(".", 0500), 0);
        const QStringList before =
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        ChildFaults faults;
        faults.permissionsHold = readOnlyFolder || fault == "read-only file";
        if (fault == "size limit")
            faults.fileSizeLimit = 64 * 1024;
        const QString said = inChild([&] { notes::save(fresh, keepOld); }, faults);

        QCOMPARE(said, message);
        const auto expected = [&](const QString &what) {
            return what == "old" ? old : what == "new" ? fresh : what.toUtf8();
        };
        QCOMPARE(describe(notes::FileName), expected(fileAfter));
        QCOMPARE(describe(notes::BackupName), expected(backupAfter));
        // Where the space was not there, nothing was written at all; only a write that failed
        // midway had to put the old bytes back.
        if (fileAfter == "old" && QByteArray(QTest::currentDataTag()).contains("nothing"))
            QCOMPARE(QFileInfo(notes::FileName).lastModified().toUTC(), oldTime);
        // Nothing beside them: no temporary file, whatever failed.
        QStringList after =
            QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QStringList expectedNames = before;
        if (oldSize < 0 && fileAfter != "<none>")
            expectedNames << notes::FileName;
        if (backupAfter == "old")
            expectedNames << notes::BackupName;
        expectedNames.removeDuplicates();
        expectedNames.sort();
        QCOMPARE(after, expectedNames);
    }

    // A link at the name: the notes may be a link the learner made, and are written where it
    // points; the recovery copy never is, and the link gives way to the file.
    void linksAtTheName_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("throughTheLink");
        const int follow = int(notes::Links::Follow);
        const int replace = int(notes::Links::Replace);
        QTest::newRow("followed: the file it points to is written") << follow << false << true;
        QTest::newRow("followed, dangling: the file it points to is made")
            << follow << true << true;
        QTest::newRow("replaced: the file it pointed to stays") << replace << false << false;
        QTest::newRow("replaced, dangling: nothing is made where it pointed")
            << replace << true << false;
    }
    void linksAtTheName()
    {
        QFETCH(int, links);
        QFETCH(bool, dangling);
        QFETCH(bool, throughTheLink);
        WorkDir dir;
        QVERIFY(QDir().mkdir(u"negde"_s));
        if (!dangling)
            dir.write(u"negde/cilj.txt"_s, "cilj");
        QVERIFY(QFile::link(u"negde/cilj.txt"_s, u"ime"_s));
        notes::write(u"ime"_s, "novo", {notes::InPlace::Refused, notes::Links(links), {}});
        QCOMPARE(QFileInfo(u"ime"_s).isSymLink(), throughTheLink);
        QCOMPARE(dir.read(u"ime"_s), QByteArray("novo"));
        QCOMPARE(describe(u"negde/cilj.txt"_s), throughTheLink ? QByteArray("novo")
                                                : dangling     ? "<none>"
                                                               : QByteArray("cilj"));
        QCOMPARE(QDir(u"negde"_s).entryList(QDir::Files | QDir::Hidden),
                 throughTheLink || !dangling ? QStringList{u"cilj.txt"_s} : QStringList());
    }

    // The recovery copy is read only from a regular file of the learner's own at its name,
    // whatever stood there when it was offered.
    void recoveryCopyReadOnlyFromOwnFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("read");
        QTest::newRow("the program's own file") << "file" << true;
        QTest::newRow("a link to a file of the learner's") << "link" << false;
        QTest::newRow("a FIFO") << "fifo" << false;
        if (::geteuid() == 0)
            QTest::newRow("another user's file") << "foreign" << false;
    }
    void recoveryCopyReadOnlyFromOwnFile()
    {
        QFETCH(QString, what);
        QFETCH(bool, read);
        WorkDir dir;
        dir.write(u"drugo.txt"_s, "tuđe");
        const QByteArray name = QFile::encodeName(notes::RecoveryName);
        if (what == "file" || what == "foreign")
            dir.write(notes::RecoveryName, "kopija");
        else if (what == "link")
            QVERIFY(QFile::link(u"drugo.txt"_s, notes::RecoveryName));
        else
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        if (what == "foreign")
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        QString text;
        QString error;
        try {
            text = NotesRecovery::read();
        } catch (const AppError &e) {
            error = e.message();
        }
        QCOMPARE(text, read ? u"kopija"_s : QString());
        QCOMPARE(error,
                 read ? QString() : u"Datoteka Beleske.nuv.oporavak ne može da se otvori."_s);
    }

    // What a save or a recovery copy killed half-way left goes at the next start; nothing
    // else does, and nothing at all while another copy of the program has the notes open.
    void leftoversRemoved_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QStringList>("left");
        const QStringList kept{u"Beleske.nuv"_s,          u"Beleske.nuv.bak"_s,
                               u"Beleske.nuv.oporavak"_s, u"Beleske.nuv.moje.txt"_s,
                               u"Beleske.nuv.12345"_s,    u"Start.nuv"_s};
        QTest::newRow("no other copy: the temporary files go") << false << kept;
        QTest::newRow("another copy has the notes open: all stay")
            << true
            << QStringList(kept +
                           QStringList{u"Beleske.nuv.a1B2c3"_s, u"Beleske.nuv.oporavak.Zz09aa"_s});
    }
    void leftoversRemoved()
    {
        QFETCH(bool, heldElsewhere);
        QFETCH(QStringList, left);
        WorkDir dir;
        for (const char *name : {"Beleske.nuv", "Beleske.nuv.bak", "Beleske.nuv.oporavak",
                                 "Beleske.nuv.moje.txt", "Beleske.nuv.12345", "Start.nuv",
                                 "Beleske.nuv.a1B2c3", "Beleske.nuv.oporavak.Zz09aa"})
            dir.write(QString::fromLatin1(name), "x");
        std::optional<notes::Document> other;
        if (heldElsewhere) {
            other.emplace();
            other->open();
        }
        notes::Document::removeLeftovers();
        other.reset();
        QStringList names = QDir().entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QCOMPARE(names, left);
    }
};

QTEST_GUILESS_MAIN(TestNotesFile)
#include "tst_notesfile.moc"
