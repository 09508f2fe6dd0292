// SPDX-License-Identifier: GPL-3.0-or-later
// Unsaved notes outlive the end of a real process: a kill -9, or a signal asking it to end.
#include "notes/notesfile.h"
#include "workdir.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

namespace {

const QString RecoveryQuestion =
    QStringLiteral("Pronađene su nesačuvane beleške od ranije. Vratiti ih?");
const QString OpenElsewhere = QStringLiteral("Beleške su otvorene u drugom prozoru programa.");

// True once the process has handlers for every signal that asks it to end: before that, a
// signal would end it the default way, which is not what these tests look at.
bool catchesEndSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const auto match = QRegularExpression(QStringLiteral("SigCgt:\\s*([0-9a-f]+)"))
                           .match(QString::fromLatin1(status.readAll()));
    if (!match.hasMatch())
        return false;
    const qulonglong caught = match.captured(1).toULongLong(nullptr, 16);
    const qulonglong wanted =
        (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1)) | (1ULL << (SIGHUP - 1));
    return (caught & wanted) == wanted;
}

// The notes host (notes_host.cpp) in the current directory, spoken to line by line.
class Host
{
public:
    explicit Host(const QString &program, const QStringList &answers = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, answers);
    }
    ~Host()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Host(const Host &) = delete;
    Host &operator=(const Host &) = delete;

    bool started()
    {
        if (!m_process.waitForStarted())
            return false;
        QDeadlineTimer deadline(30000);
        while (!catchesEndSignals(m_process.processId()) && !deadline.hasExpired())
            QThread::msleep(10);
        return catchesEndSignals(m_process.processId());
    }

    // Runs one command; false when the host does not answer it.
    bool send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        const QByteArray done = "done " + command.split(' ').first();
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().chopped(1);
                if (line == done)
                    return true;
                lines << QString::fromUtf8(line);
            }
            if (!m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                break;
        }
        return false;
    }

    // The notes panel's text, asked of the host.
    QString notesText()
    {
        if (!send("text"))
            return QStringLiteral("<no answer>");
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            if (lines[i].startsWith(QLatin1String("text ")))
                return QString::fromUtf8(QByteArray::fromHex(lines[i].mid(5).toLatin1()));
        return QStringLiteral("<no text>");
    }

    QProcess &process() { return m_process; }
    QStringList lines; // everything else the host said

    // What it said of one kind ("error", "asked"), in order.
    QStringList said(const QString &kind) const
    {
        QStringList out;
        for (const QString &line : lines)
            if (line.startsWith(kind + u' '))
                out << line.mid(kind.size() + 1);
        return out;
    }

private:
    QProcess m_process;
};

// The folder the program starts in, with notes saved in it.
void startFolder(const WorkDir &dir, const QByteArray &savedNotes)
{
    dir.write("Start.nuv", "start");
    dir.write(notes::FileName, savedNotes);
}

} // namespace

class TestNotesRecovery : public QObject
{
    Q_OBJECT

private slots:
    void recoveryAfterKill9_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Da: the edits come back, unsaved") << "Da";
        QTest::newRow("Ne: the saved notes, and the copy is gone") << "Ne";
    }
    void recoveryAfterKill9()
    {
        QFETCH(QString, answer);
        WorkDir dir;
        startFolder(dir, "stare beleske");
        const QByteArray typed = " i nove: čćžšđ";
        const QByteArray edited = "stare beleske" + typed;
        {
            Host first(NOTES_HOST);
            QVERIFY(first.started());
            QVERIFY(first.send("open"));
            QVERIFY(first.send("type " + typed));
            // Written by the program's own timer.
            QTRY_COMPARE_WITH_TIMEOUT(dir.read(notes::RecoveryName), edited, 15000);
            first.process().kill();
            QVERIFY(first.process().waitForFinished());
            QCOMPARE(first.process().exitStatus(), QProcess::CrashExit);
        }
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare beleske"));
        // The killed copy's lock stays behind; its process is gone, so the next one takes it.
        QVERIFY(QFile::exists(dir.filePath(notes::LockName)));

        Host second(NOTES_HOST, {answer});
        QVERIFY(second.started());
        QVERIFY(second.send("open"));
        QCOMPARE(second.lines, QStringList{"asked " + RecoveryQuestion});
        if (answer == "Da") {
            QCOMPARE(second.notesText(), QString::fromUtf8(edited));
            // Still unsaved: the notes file changes only on saving, which removes the copy.
            QCOMPARE(dir.read(notes::FileName), QByteArray("stare beleske"));
            QVERIFY(QFile::exists(dir.filePath(notes::RecoveryName)));
            QVERIFY(second.send("save"));
            QCOMPARE(dir.read(notes::FileName), edited);
        } else {
            QCOMPARE(second.notesText(), QStringLiteral("stare beleske"));
            QCOMPARE(dir.read(notes::FileName), QByteArray("stare beleske"));
        }
        QVERIFY(!QFile::exists(dir.filePath(notes::RecoveryName)));
    }

    void endSignalKeepsEdits_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    // The signal comes right after typing, long before the recovery timer: only ending
    // through the handler writes the copy in time.
    void endSignalKeepsEdits()
    {
        QFETCH(int, signal);
        WorkDir dir;
        startFolder(dir, "stare");
        Host host(NOTES_HOST);
        QVERIFY(host.started());
        QVERIFY(host.send("open"));
        QVERIFY(host.send("type  nove"));
        QCOMPARE(::kill(pid_t(host.process().processId()), signal), 0);
        QVERIFY(host.process().waitForFinished(30000));
        QCOMPARE(host.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(host.process().exitCode(), 0);
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("stare nove"));
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare"));
    }

    // Two copies of the program in one folder: the second only shows the notes, says so, and
    // neither takes the first one's live edits for old ones nor touches them; once the first
    // has ended, reopening takes the notes over.
    void twoCopiesInOneFolder()
    {
        WorkDir dir;
        startFolder(dir, "stare");
        Host first(NOTES_HOST);
        QVERIFY(first.started());
        QVERIFY(first.send("open"));
        QVERIFY(first.send("type  prve"));
        QVERIFY(first.send("copy"));
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("stare prve"));
        // However long a living copy has held the notes, its lock holds.
        {
            QFile lock(dir.filePath(notes::LockName));
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
        }

        // "Ne" to any question: it would throw the first copy's edits away.
        Host second(NOTES_HOST, {"Ne"});
        QVERIFY(second.started());
        QVERIFY(second.send("open"));
        QCOMPARE(second.said("error"), QStringList{OpenElsewhere});
        QCOMPARE(second.said("asked"), QStringList());
        QCOMPARE(second.notesText(), QStringLiteral("stare"));
        QVERIFY(second.send("type  druge"));
        QCOMPARE(second.notesText(), QStringLiteral("stare"));
        QVERIFY(second.send("save"));
        QCOMPARE(second.said("error"), QStringList({OpenElsewhere, OpenElsewhere}));
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare"));
        QCOMPARE(dir.read(notes::RecoveryName), QByteArray("stare prve"));

        QVERIFY(first.send("save"));
        QCOMPARE(first.said("error"), QStringList());
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare prve"));
        QVERIFY(!QFile::exists(dir.filePath(notes::RecoveryName)));
        first.process().terminate();
        QVERIFY(first.process().waitForFinished(30000));
        QCOMPARE(first.process().exitCode(), 0);

        QVERIFY(second.send("close"));
        QVERIFY(second.send("open"));
        QCOMPARE(second.said("error"), QStringList({OpenElsewhere, OpenElsewhere}));
        QCOMPARE(second.notesText(), QStringLiteral("stare prve"));
        QVERIFY(second.send("type  druge"));
        QVERIFY(second.send("save"));
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare prve druge"));
        QCOMPARE(second.said("error"), QStringList({OpenElsewhere, OpenElsewhere}));
    }

    // A save killed half-way leaves its temporary file; the next start removes it, and the
    // notes were never touched.
    void killedSaveLeavesNothingForLong()
    {
        WorkDir dir;
        startFolder(dir, "stare");
        {
            Host first(NOTES_HOST);
            QVERIFY(first.started());
            QVERIFY(first.send("open"));
            QVERIFY(first.send("type  i mnogo novih beleški"));
            QVERIFY(first.send("limit 16"));
            first.process().write("save\n");
            QVERIFY(first.process().waitForFinished(30000));
            QCOMPARE(first.process().exitStatus(), QProcess::CrashExit);
        }
        const QStringList leftovers =
            QDir(dir.path()).entryList({"Beleske.nuv.??????"}, QDir::Files | QDir::Hidden);
        QCOMPARE(leftovers.size(), 1);
        QCOMPARE(dir.read(notes::FileName), QByteArray("stare"));
        // One of the recovery copy's, as a kill during its write leaves.
        dir.write("Beleske.nuv.oporavak.Ab12Cd", "pola kopije");

        Host second(NOTES_HOST);
        QVERIFY(second.started());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"Beleske.nuv", "Start.nuv"}));
        QVERIFY(second.send("open"));
        QCOMPARE(second.notesText(), QStringLiteral("stare"));
        QCOMPARE(second.said("error"), QStringList());
    }

    // The program itself: ends cleanly on SIGTERM, and with nothing edited leaves no file.
    void programEndsCleanlyOnSigterm()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        Host program(VARELOK_PROGRAM);
        QVERIFY(program.started());
        program.process().terminate();
        QVERIFY(program.process().waitForFinished(30000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Start.nuv"});
    }
};

QTEST_MAIN(TestNotesRecovery)
#include "tst_notesrecovery.moc"
