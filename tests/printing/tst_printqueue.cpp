// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to real print queues: a private CUPS scheduler, started by the test in a temporary
// folder with its own configuration and socket, holds a queue that refuses jobs and one that
// takes them but is stopped; both lead to /dev/null, so nothing is ever printed.
#include "actions.h"
#include "browser/formstart.h"
#include "errorrecorder.h"
#include "printing/printing.h"
#include "printing/printqueue.h"
#include "workdir.h"

#include <QAction>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString Refusing = QStringLiteral("odbija");
const QString Stopped = QStringLiteral("stoji");
const QString NotAccepting = QStringLiteral("Izabrani štampač ne prima poslove.");

QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// Runs a CUPS command against the private scheduler; the output, or nothing and the reason.
bool cups(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(tool(program), args);
    const bool ok =
        p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// The ids of the queue's jobs in one state ("not-completed" or "completed"), and whether each
// is held.
QMap<int, bool> jobs(const QString &queue, const QString &which)
{
    QString out;
    if (!cups("lpstat", {"-W", which, "-l", "-o", queue}, &out))
        return {{-1, false}};
    QMap<int, bool> ids;
    int current = -1;
    const QRegularExpression head(QStringLiteral("^%1-(\\d+)\\s").arg(queue));
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const auto match = head.match(line);
        if (match.hasMatch()) {
            current = match.captured(1).toInt();
            ids[current] = false;
        } else if (current >= 0 && line.contains(QLatin1String("job-hold-until-specified"))) {
            ids[current] = true;
        }
    }
    return ids;
}

// A CUPS scheduler of the test's own, reached only through CUPS_SERVER.
class PrivateCups
{
public:
    ~PrivateCups()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(10000))
                m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }

    // Empty when the scheduler runs and holds both queues, else why not.
    QString start()
    {
        for (const char *name : {"cupsd", "lpadmin", "cupsreject", "cupsdisable", "lpstat", "lp"})
            if (tool(QString::fromLatin1(name)).isEmpty())
                return QStringLiteral("%1 is not installed (Debian packages cups, cups-client; "
                                      "./dev installs them)")
                    .arg(QLatin1String(name));
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (!QFile::exists(ppd))
            return QStringLiteral("%1 is missing (Debian package printer-driver-cups-pdf)")
                .arg(ppd);
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder");
        const QString d = m_root.path();
        for (const char *sub : {"conf", "spool", "spool/tmp", "cache", "state", "log", "run"})
            QDir(d).mkpath(QString::fromLatin1(sub));
        m_socket = d + QStringLiteral("/run/cups.sock");
        write("conf/cupsd.conf", QStringLiteral("Listen %1\n"
                                                "LogLevel warn\n"
                                                "WebInterface No\n"
                                                "Browsing No\n"
                                                "DefaultAuthType None\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n"
                                                "</Location>\n"
                                                "<Policy default>\n  <Limit All>\n"
                                                "    Order deny,allow\n  </Limit>\n</Policy>\n")
                                     .arg(m_socket));
        // Run by root, the scheduler gives its files to the lp group; run by anyone else, it
        // runs as that user, whose own group may then administer it.
        QString group = QStringLiteral("root");
        if (geteuid() != 0) {
            QString out;
            cups("id", {"-gn"}, &out);
            group = out.trimmed();
        }
        write("conf/cups-files.conf",
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\nAccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "Printcap %1/run/printcap\nServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\nFileDevice Yes\nSystemGroup %2\n")
                  .arg(d, group));
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(tool("cupsd"),
                       {"-f", "-c", d + "/conf/cupsd.conf", "-s", d + "/conf/cups-files.conf"});
        if (!m_daemon.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: %1").arg(m_daemon.errorString());
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        QDeadlineTimer deadline(20000);
        while (!cups("lpstat", {"-r"})) {
            if (m_daemon.state() == QProcess::NotRunning || deadline.hasExpired())
                return QStringLiteral("cupsd does not run here: %1 %2")
                    .arg(QString::fromLocal8Bit(m_daemon.readAll()), log());
            QTest::qWait(50);
        }
        QString out;
        for (const QString &queue : {Refusing, Stopped})
            if (!cups("lpadmin", {"-p", queue, "-E", "-v", "file:///dev/null", "-P", ppd}, &out))
                return QStringLiteral("lpadmin cannot add a queue: %1 %2").arg(out, log());
        if (!cups("cupsreject", {Refusing}, &out) || !cups("cupsdisable", {Stopped}, &out))
            return QStringLiteral("the queues cannot be set up: %1").arg(out);
        return {};
    }

    QString log() const
    {
        QFile file(m_root.path() + QStringLiteral("/log/error_log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(2000))
                                              : QString();
    }

private:
    void write(const char *name, const QString &text)
    {
        QFile file(m_root.path() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toLocal8Bit());
    }

    QTemporaryDir m_root;
    QProcess m_daemon;
    QString m_socket;
};

// Answers the print dialog with the queue, as the learner picking it would.
void printTo(TFormStart &window, const QString &queue)
{
    window.PrintDialog1.setScript([queue](QPrinter &printer) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(queue);
        return true;
    });
}

// Stands in for the progress dialog: runs a step after the given page, or never.
class ScriptedProgress final : public printing::Progress
{
public:
    ScriptedProgress(int page, std::function<bool()> step) : m_page(page), m_step(std::move(step))
    {}
    void pageDone(int pages, qsizetype, qsizetype) override
    {
        if (pages == m_page)
            m_cancelled = m_step();
    }
    bool cancelled() const override { return m_cancelled; }

private:
    int m_page;
    std::function<bool()> m_step;
    bool m_cancelled = false;
};

class ProgressScript
{
public:
    // After the page, runs the step; the job is cancelled when the step returns true.
    ProgressScript(int page, std::function<bool()> step)
    {
        printing::setProgressFactory([page, step](QWidget *, qsizetype) {
            return std::make_unique<ScriptedProgress>(page, step);
        });
    }
    ~ProgressScript() { printing::setProgressFactory({}); }
};

QString manyLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("Linija broj %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class TestPrintQueue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!printqueue::canAsk())
            QSKIP("built without libcups (libcups2-dev): a refused job cannot be told apart");
        // Before anything asks the print system, which then keeps the server it found.
        const QString reason = m_cups.start();
        if (!reason.isEmpty())
            QSKIP(qPrintable(QStringLiteral("CUPS cannot run here: ") + reason));
        const QStringList queues = QPrinterInfo::availablePrinterNames();
        QVERIFY2(queues.contains(Refusing) && queues.contains(Stopped),
                 qPrintable(queues.join(',')));
    }

    // What was seen of Qt's CUPS engine: the refused job ends as a success and leaves the
    // printer idle, not in error; only the print system knows.
    void qtEndsARefusedJobAsASuccess()
    {
        QPrinter printer;
        printer.setPrinterName(Refusing);
        QCOMPARE(printer.printerName(), Refusing);
        QPainter painter;
        QVERIFY(painter.begin(&printer));
        painter.drawText(100, 100, QStringLiteral("odbijeno"));
        // Nor can the job be aborted: the engine hands it over when it ends.
        QVERIFY(!printer.abort());
        QCOMPARE(printer.printerState(), QPrinter::Active);
        QVERIFY(painter.end());
        QCOMPARE(printer.printerState(), QPrinter::Idle);
        QCOMPARE(printqueue::submissionError(), NotAccepting);
        // Asking the queue clears that answer again.
        QCOMPARE(printqueue::refusal(Stopped), QString());
        QCOMPARE(printqueue::submissionError(), QString());
    }

    // Either command on a queue that refuses jobs says so; nothing is queued, and the next
    // print command prints.
    void refusedJobIsReported_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Stampaj gradivo") << "Stampaj2";
        QTest::newRow("Stampaj beleske") << "Stampajbeleske1";
    }
    void refusedJobIsReported()
    {
        QFETCH(QString, command);
        WorkDir dir;
        dir.write("Start.nuv", "gradivo");
        ErrorRecorder recorder;
        TFormStart window;
        printTo(window, Refusing);
        action(&window, command)->trigger();
        QCOMPARE(recorder.messages, QStringList{NotAccepting});
        QVERIFY(!printing::PrintJob::inProgress());
        QCOMPARE(jobs(Refusing, "all"), (QMap<int, bool>()));

        const auto before = jobs(Stopped, "not-completed");
        printTo(window, Stopped);
        action(&window, command)->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(jobs(Stopped, "not-completed").size(), before.size() + 1);
    }

    // A queue that starts refusing while the job is drawn: told when the job is handed over,
    // and nothing of it stays queued.
    void queueRefusingMidwayIsReported()
    {
        WorkDir dir;
        dir.write("Start.nuv", manyLines(300).toUtf8());
        ErrorRecorder recorder;
        TFormStart window;
        const auto before = jobs(Stopped, "not-completed");
        {
            ProgressScript script(1, [] {
                cups("cupsreject", {Stopped});
                return false;
            });
            printTo(window, Stopped);
            action(&window, "Stampaj2")->trigger();
        }
        QVERIFY(cups("cupsaccept", {Stopped}));
        QCOMPARE(recorder.messages, QStringList{NotAccepting});
        QCOMPARE(jobs(Stopped, "not-completed"), before);

        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages.size(), 1);
        QCOMPARE(jobs(Stopped, "not-completed").size(), before.size() + 1);
    }

    // Cancelling leaves no job in the queue, not even a held one, and reports nothing; a job
    // the learner holds there from before stays. The next print starts a new job, not held.
    void cancelledJobLeavesTheQueue()
    {
        WorkDir dir;
        dir.write("Start.nuv", manyLines(300).toUtf8());
        dir.write("other.txt", "held from before");
        QVERIFY(cups("lp", {"-d", Stopped, "-H", "indefinite", dir.filePath("other.txt")}));
        ErrorRecorder recorder;
        TFormStart window;
        const auto pending = jobs(Stopped, "not-completed");
        QVERIFY(pending.values().contains(true));
        const auto completed = jobs(Stopped, "completed");
        {
            ProgressScript script(1, [] { return true; });
            printTo(window, Stopped);
            action(&window, "Stampaj2")->trigger();
        }
        QCOMPARE(recorder.messages, QStringList());
        QVERIFY(!printing::PrintJob::inProgress());
        QCOMPARE(jobs(Stopped, "not-completed"), pending);
        // The job reached the queue held and was cancelled there.
        QCOMPARE(jobs(Stopped, "completed").size(), completed.size() + 1);

        action(&window, "Stampaj2")->trigger();
        QCOMPARE(recorder.messages, QStringList());
        const auto now = jobs(Stopped, "not-completed");
        QCOMPARE(now.size(), pending.size() + 1);
        QCOMPARE(now.lastKey() > (pending.isEmpty() ? 0 : pending.lastKey()), true);
        QCOMPARE(now.last(), false);
    }

private:
    PrivateCups m_cups;
};

QTEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
