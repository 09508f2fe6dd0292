// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of a real process that the system stops and continues, as a suspended or
// starved program is: its labels must tell the time that passed, not the ticks it got.
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Continues and ends the host whatever the test's outcome, so no stopped process stays.
struct HostGuard
{
    QProcess &process;
    ~HostGuard()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGCONT);
        process.closeWriteChannel();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

QByteArray readLine(QProcess &process)
{
    QElapsedTimer waited;
    waited.start();
    while (!process.canReadLine() && waited.elapsed() < 20000)
        process.waitForReadyRead(1000);
    return process.readLine().trimmed();
}

int secondsShown(const QByteArray &hms)
{
    const QList<QByteArray> parts = hms.split(':');
    if (parts.size() != 3)
        return -1;
    return (parts[0].toInt() * 60 + parts[1].toInt()) * 60 + parts[2].toInt();
}

} // namespace

class TestStoppedClock : public QObject
{
    Q_OBJECT

private slots:
    void stoppedProcessKeepsTime()
    {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        host.setProcessEnvironment(env);
        host.setProgram(QStringLiteral(VARELOK_CLOCKHOST));
        host.setReadChannel(QProcess::StandardOutput);
        host.start();
        HostGuard guard{host};
        QVERIFY2(host.waitForStarted(10000), qPrintable(host.errorString()));
        QCOMPARE(readLine(host), QByteArray("ready"));
        QElapsedTimer sinceOpened;
        sinceOpened.start();

        const pid_t pid = pid_t(host.processId());
        // Stopped for eight seconds: a clock that counts ticks would fall eight seconds behind.
        QCOMPARE(::kill(pid, SIGSTOP), 0);
        QTest::qWait(8000);
        QCOMPARE(::kill(pid, SIGCONT), 0);
        // Long enough for one refresh after the stop.
        QTest::qWait(1500);

        host.write("?\n");
        const QByteArray shown = readLine(host);
        const double passed = sinceOpened.elapsed() / 1000.0;
        const int seconds = secondsShown(shown);
        // The labels lag the time by about one refresh; a loaded machine (the sanitizer run
        // beside other suites) has been seen to add a second or two. Half the stop is allowed:
        // wide enough for any load seen, still four seconds clear of counted ticks.
        QVERIFY2(seconds >= int(passed) - 4 && seconds <= passed + 1,
                 qPrintable(QStringLiteral("shows %1 after %2 s")
                                .arg(QString::fromLatin1(shown))
                                .arg(passed, 0, 'f', 1)));
    }
};

QTEST_GUILESS_MAIN(TestStoppedClock)
#include "tst_stoppedclock.moc"
