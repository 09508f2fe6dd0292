// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/catalog.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/mount.h>
#include <sys/types.h>

namespace {

// Gives an empty array both for a file that cannot be opened and for one with nothing in it, so a
// test for which the difference matters has to check existence or size itself.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate drops the old content, so a shorter text leaves no tail of a longer one. The folder
// must already exist, which is why launcherPreparesFolder() calls mkpath() before writing.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Runs a command to its end; returns its standard output, or fails the test.
QByteArray run(const QString &program, const QStringList &args,
               const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    // waitForFinished() also returns false when the program could not be started, so a wrong path,
    // a run of more than 240 seconds, a crash and a nonzero exit code all end in this branch.
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning().noquote() << program << args.join(' ')
                             << "failed:" << process.readAllStandardError();
        // The marker is a NUL byte followed by "failed", 7 bytes in all. The length must be given,
        // because a plain C string would end at the NUL and look like a command that printed
        // nothing. The caller has to test for the leading NUL, as initTestCase() does.
        return QByteArray("\0failed", 7);
    }
    return process.readAllStandardOutput();
}

// The study texts and the practice bank, as paths below the content folder.
QStringList shippedTexts()
{
    // Listed from the content folder and not from m_prefix, so a text that the installation left
    // out still gets its row in installedFiles() and fails there.
    QStringList names = QDir(VARELOK_CONTENT_DIR).entryList({"*.nuv"}, QDir::Files);
    // Notes that lie in the content folder must not be expected in the installation:
    // noNotesFileShipped() demands that they are absent from it.
    names.removeAll("Beleske.nuv");
    for (const QString &bank :
         QDir(VARELOK_CONTENT_DIR "/vezbe").entryList({"*.gift"}, QDir::Files))
        names << "vezbe/" + bank;
    return names;
}

// The program started by a launcher: the launcher execs it, so the pid stays the same.
struct Started
{
    // Both paths are empty when the link under /proc cannot be read, for example once the process
    // is gone.
    QString exe;
    QString cwd;
};
Started inspect(qint64 pid)
{
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    return {QFileInfo(proc + "exe").symLinkTarget(), QFileInfo(proc + "cwd").symLinkTarget()};
}

} // namespace

// QtTest runs the private slots in the order of their declaration, initTestCase() first. The one
// installation it makes is shared by the tests after it, while a test that starts the launcher
// gives it a temporary home of its own, so learners' folders never mix.
class TestInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // The "usr" folder inside m_root. It is set as the last step of initTestCase(), after the
    // installation has succeeded, and the other functions rely on it.
    QString m_prefix;

    // The environment of a learner with that home, on the offscreen platform.
    static QProcessEnvironment learner(const QString &home, const QString &dataHome = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        // A value inherited from the machine that runs the tests would otherwise decide the folder
        // in place of HOME.
        if (dataHome.isEmpty())
            env.remove("XDG_DATA_HOME");
        else
            env.insert("XDG_DATA_HOME", dataHome);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    QString installedProgram() const
    {
        // Symbolic links are resolved because the exe link under /proc names the real file; a
        // temporary folder reached through a link would otherwise never compare equal.
        return QFileInfo(m_prefix + "/libexec/varelok/varelok").canonicalFilePath();
    }

    // Waits until the launcher has become the installed program, reads where it runs, ends it.
    Started runUntilStarted(QProcess &launcher)
    {
        Started started;
        // QVERIFY and QTRY_COMPARE leave their function with a bare return, which a function
        // returning Started cannot contain. Inside this void lambda they end only the lambda, so
        // the launcher is killed after a failure too, and the result then stays empty.
        [&] {
            QVERIFY(launcher.waitForStarted());
            QTRY_COMPARE_WITH_TIMEOUT(inspect(launcher.processId()).exe, installedProgram(), 20000);
            // Read anew after the comparison has passed, so that the working folder is the one the
            // program runs in and not one the launcher had before its exec.
            started = inspect(launcher.processId());
        }();
        // Killing and then waiting makes sure that the process is over before the test compares
        // files or removes the temporary home.
        launcher.kill();
        launcher.waitForFinished();
        return started;
    }

    // A mismatch returns from this helper only, but QtTest still counts the running test as
    // failed. The file name serves as the message, since the contents would be too long to print.
    void expectTextsCopiedTo(const QString &folder)
    {
        for (const QString &name : shippedTexts())
            QVERIFY2(readAll(folder + "/" + name) ==
                         readAll(m_prefix + "/share/varelok/content/" + name),
                     qPrintable(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // CMake puts DESTDIR in front of the prefix, so files meant for /usr land in m_root/usr
        // without touching the system.
        env.insert("DESTDIR", m_root.path());
        const QByteArray out =
            run(VARELOK_CMAKE, {"--install", VARELOK_BUILD_DIR, "--prefix", "/usr"}, env);
        QVERIFY(!out.startsWith('\0'));
        m_prefix = m_root.filePath("usr");
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("launcher") << "bin/varelok";
        QTest::newRow("program") << "libexec/varelok/varelok";
        QTest::newRow("desktop entry") << "share/applications/io.varelok.Varelok.desktop";
        QTest::newRow("metainfo") << "share/metainfo/io.varelok.Varelok.metainfo.xml";
        QTest::newRow("copyright") << "share/doc/varelok/copyright";
        QTest::newRow("changelog") << "share/doc/varelok/changelog.gz";
        QTest::newRow("manual page") << "share/man/man1/varelok.1.gz";
        // The size fills both places of the pattern: 48 gives "hicolor/48x48/apps/varelok.png".
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString icon =
                QStringLiteral("share/icons/hicolor/%1x%1/apps/varelok.png").arg(size);
            QTest::newRow(qPrintable(icon)) << icon;
        }
        for (const QString &name : shippedTexts())
            QTest::newRow(qPrintable(name)) << "share/varelok/content/" + name;
    }
    void installedFiles()
    {
        QFETCH(QString, path);
        const QFileInfo info(QDir(m_prefix).filePath(path));
        QVERIFY2(info.isFile(), qPrintable(path));
        QVERIFY(info.size() > 0);
        // Only the launcher and the program have to be executable; the paths under share/ are
        // data.
        if (path.startsWith("bin/") || path.startsWith("libexec/"))
            QVERIFY(info.isExecutable());
    }

    // Both licences, each by the paths it covers, in Debian's machine-readable form.
    void copyrightNamesBothLicences()
    {
        const QString text = QString::fromUtf8(readAll(m_prefix + "/share/doc/varelok/copyright"));
        QVERIFY(text.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        QVERIFY(
            text.contains("Files: *\nCopyright: 2026 the Varelok developers\nLicense: GPL-3.0+\n"));
        QVERIFY(text.contains("Files: content/*\nCopyright: 2026 the Varelok developers\n"
                              "License: CC-BY-SA-4.0\n"));
        // The line break and the indented words after the name tie this to the paragraph with the
        // licence's text. The bare "License:" line also ends the "Files:" paragraph, so it would
        // prove nothing by itself.
        QVERIFY(text.contains("\nLicense: GPL-3.0+\n This program is free software"));
        QVERIFY(text.contains("\nLicense: CC-BY-SA-4.0\n The study texts"));
    }

    // The installed manual page reads: man formats it without a warning, and it names the
    // learner's folder and how to remove it.
    void manualPageReads()
    {
        if (QStandardPaths::findExecutable("man").isEmpty())
            QSKIP("man is not installed");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A fixed width and locale keep the line wrapping, and so the phrases searched for below,
        // independent of the terminal that runs the tests.
        env.insert("MANWIDTH", "80");
        env.insert("LC_ALL", "C.UTF-8");
        QProcess man;
        man.setProcessEnvironment(env);
        man.start("man", {"--warnings", "-l", m_prefix + "/share/man/man1/varelok.1.gz"});
        QVERIFY(man.waitForFinished(60000));
        QCOMPARE(man.exitCode(), 0);
        // Formatting warnings need not change the exit code, so standard error has to be empty as
        // well.
        const QString warnings = QString::fromUtf8(man.readAllStandardError());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
        const QString page = QString::fromUtf8(man.readAllStandardOutput());
        QVERIFY(page.contains("varelok - study aid for Serbian school grammar and literature"));
        QVERIFY(page.contains("Varelok 1.0.0"));
        QVERIFY(page.contains("~/.local/share/varelok/"));
        QVERIFY(page.contains("Beleske.nuv"));
        QVERIFY(page.contains("REMOVING THE LEARNER'S DATA"));
    }

    void iconsHaveTheirSizes()
    {
        for (int size : {16, 48, 256}) {
            const QImage icon(QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/varelok.png")
                                  .arg(m_prefix)
                                  .arg(size));
            // An image that cannot be decoded has the size 0x0, so this also fails for a broken
            // file, which installedFiles() would accept as long as it has bytes.
            QCOMPARE(icon.size(), QSize(size, size));
        }
    }

    void noNotesFileShipped()
    {
        QVERIFY(!QFile::exists(m_prefix + "/share/varelok/content/Beleske.nuv"));
        // Shows that the folder looked into is the right one; with a wrong path the check above
        // would pass for nothing.
        QVERIFY(QFile::exists(m_prefix + "/share/varelok/content/Start.nuv"));
    }

    void desktopEntryStartsLauncher()
    {
        const QString entry =
            QString::fromUtf8(readAll(m_prefix + "/share/applications/io.varelok.Varelok.desktop"));
        // The line breaks on both sides make this match a whole line, so "Exec=varelok" followed
        // by an argument would not pass.
        QVERIFY(entry.contains("\nExec=varelok\n"));
        QVERIFY(entry.contains("\nIcon=varelok\n"));
        QVERIFY(entry.contains("\nName=Varelok\n"));
    }

    void desktopFilesValidate_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("desktop entry")
            << "desktop-file-validate"
            << QStringList{"share/applications/io.varelok.Varelok.desktop"};
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net",
                                                 "share/metainfo/io.varelok.Varelok.metainfo.xml"};
    }
    void desktopFilesValidate()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        // A tool that is not installed fails the test here, whereas manualPageReads() skips itself
        // without man.
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), qPrintable(tool + " missing"));
        QProcess process;
        process.setWorkingDirectory(m_prefix);
        // Both output channels end up in the failure message, wherever the tool writes its
        // complaints.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, args);
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAll().constData());
    }

    // The launcher fills the learner's folder, keeps the notes, refreshes a changed text,
    // clears nothing else, and starts the program in that folder.
    void launcherPreparesFolder()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath(".local/share/varelok");
        QVERIFY(QDir().mkpath(folder));
        // UTF-8 letters, a CR LF and no line break at the end: a launcher that rewrote the notes
        // in any way would change at least one of these bytes.
        const QByteArray notes("moje bele\xc5\xa1ke\r\nred 2");
        QVERIFY(writeAll(folder + "/Beleske.nuv", notes));
        QVERIFY(writeAll(folder + "/Start.nuv", "an old start text"));
        QVERIFY(writeAll(folder + "/Gjed.nuv.partial", "left from a killed copy"));
        QVERIFY(QDir().mkpath(folder + "/vezbe"));
        QVERIFY(writeAll(folder + "/vezbe/Moje.gift", "::Moje-01:: Pitanje {T}"));
        QVERIFY(writeAll(folder + "/Vezbe.sqlite", "the learner's progress"));

        QProcess program;
        program.setProcessEnvironment(learner(home.path()));
        program.setWorkingDirectory(home.path());
        program.start(m_prefix + "/bin/varelok", {});
        const Started started = runUntilStarted(program);

        QCOMPARE(started.cwd, QFileInfo(folder).canonicalFilePath());
        QCOMPARE(readAll(folder + "/Beleske.nuv"), notes);
        expectTextsCopiedTo(folder);
        QCOMPARE(readAll(folder + "/Gjed.nuv.partial"), QByteArray("left from a killed copy"));
        QCOMPARE(readAll(folder + "/vezbe/Moje.gift"), QByteArray("::Moje-01:: Pitanje {T}"));
        QCOMPARE(readAll(folder + "/Vezbe.sqlite"), QByteArray("the learner's progress"));
        // No copy is left half-way: only texts, the notes and what was there before.
        for (const QString &dir : {folder, folder + "/vezbe"}) {
            // QDir::Hidden is needed for names with a leading dot to be listed at all.
            // "Gjed.nuv.partial" has no such dot and was put there by the test, so it passes.
            const QStringList hidden = QDir(dir).entryList(QDir::Hidden | QDir::Files);
            for (const QString &name : hidden)
                QVERIFY2(!name.startsWith('.'), qPrintable(name));
        }
    }

    void launcherHonoursXdgDataHome()
    {
        QTemporaryDir home;
        QTemporaryDir data;
        QProcess program;
        program.setProcessEnvironment(learner(home.path(), data.path()));
        program.start(m_prefix + "/bin/varelok", {});
        const Started started = runUntilStarted(program);
        // The subfolder is appended after resolving links, because the working folder under /proc
        // is a resolved path too.
        QCOMPARE(started.cwd, QDir(data.path()).canonicalPath() + "/varelok");
        QVERIFY(QFile::exists(data.filePath("varelok/Start.nuv")));
        QVERIFY(!QFile::exists(home.filePath(".local/share/varelok")));
    }

    // When the learner's folder cannot be made or filled, the program starts only to show what
    // failed and where, and the launcher leaves no half copy behind.
    void launcherSaysWhatFailed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("why");
        QTest::newRow("no home folder") << "no home"
                                        << "nohome"
                                        << "HOME nije zadat";
        QTest::newRow("a read-only home") << "read-only"
                                          << "readonly"
                                          << "upis u nju nije dozvoljen";
        QTest::newRow("a full disk") << "full"
                                     << "nospace"
                                     << "nema mesta na disku";
    }
    void launcherSaysWhatFailed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        QFETCH(QString, why);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // Declared after home and therefore destroyed before it, so the disk goes first and the
        // folder it lies in afterwards. It stays empty in the "no home" row, which needs no mount.
        std::optional<SmallDisk> disk;
        bool readOnlyMount = false;
        if (fault != "no home") {
            disk.emplace(home.filePath("disk"));
            if (!disk->isMounted())
                QSKIP("a tmpfs cannot be mounted here (needs root or CAP_SYS_ADMIN)");
            if (fault == "full") {
                QVERIFY(disk->leaveRoom(0));
            } else {
                // Remounting keeps the disk and only takes away writing. The result is remembered
                // because the end of the test has to undo it.
                readOnlyMount =
                    ::mount(nullptr, QFile::encodeName(home.filePath("disk")).constData(), nullptr,
                            MS_REMOUNT | MS_RDONLY, nullptr) == 0;
                QVERIFY(readOnlyMount);
            }
        }
        QProcessEnvironment env = learner(home.filePath("disk"));
        if (fault == "no home")
            env.remove("HOME");
        const QString folder =
            fault == "no home" ? QString() : home.filePath("disk/.local/share/varelok");
        QProcess launcher;
        launcher.setProcessEnvironment(env);
        launcher.start(m_prefix + "/bin/varelok", {});
        QVERIFY(launcher.waitForStarted());
        // The message box waits for the learner; what it says is on standard error too.
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] {
                // Each read empties the process's buffer, so the pieces are gathered until the
                // line with the folder has come. An early exit ends the wait too, instead of using
                // up the 20 seconds.
                said += launcher.readAllStandardError();
                return said.contains("Fascikla: ") || launcher.state() == QProcess::NotRunning;
            },
            20000));
        // Program path and arguments come from /proc and must be read before the kill, while the
        // process still exists.
        const Started started = inspect(launcher.processId());
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(launcher.processId()));
        const QList<QByteArray> args =
            cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll().split('\0') : QList<QByteArray>();
        launcher.kill();
        launcher.waitForFinished();
        QCOMPARE(started.exe, installedProgram());
        // The arguments under /proc are separated by NUL bytes. Element 0 is the program, so
        // mid(1, 3) holds the option, the cause and the folder; without HOME these are
        // "--launcher-failed", "nohome" and an empty string.
        QCOMPARE(args.mid(1, 3), QList<QByteArray>({"--launcher-failed", cause.toUtf8(),
                                                    QFile::encodeName(folder)}));
        const QString text = QString::fromUtf8(said);
        QVERIFY2(text.contains("varelok: Varelok ne može da se pokrene"), qPrintable(text));
        QVERIFY2(text.contains(why), qPrintable(text));
        QVERIFY2(text.contains("Fascikla: " + (folder.isEmpty() ? QString("nepoznata") : folder)),
                 qPrintable(text));
        if (!folder.isEmpty() && QFileInfo::exists(folder)) {
            const QStringList hidden = QDir(folder).entryList(QDir::Hidden | QDir::Files);
            for (const QString &name : hidden)
                QVERIFY2(!name.startsWith('.'), qPrintable(name));
        }
        if (readOnlyMount)
            ::mount(nullptr, QFile::encodeName(home.filePath("disk")).constData(), nullptr,
                    MS_REMOUNT, nullptr);
    }

    // Two launchers at once, as a double click does, both start and leave whole files.
    void twoLaunchersAtOnce()
    {
        QTemporaryDir home;
        QProcess first;
        QProcess second;
        // Both are started before either is waited for, so that their copying can overlap.
        for (QProcess *p : {&first, &second}) {
            p->setProcessEnvironment(learner(home.path()));
            p->start(m_prefix + "/bin/varelok", {});
        }
        for (QProcess *p : {&first, &second})
            QVERIFY(!runUntilStarted(*p).exe.isEmpty());
        expectTextsCopiedTo(home.filePath(".local/share/varelok"));
    }
};

// No QApplication is needed here: the windows belong to the started processes, and QImage works
// without one.
QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
