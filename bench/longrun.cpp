// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one process, in a real window: topic after topic chosen through the
// catalog's menu actions, then the test clock ticking. Prints resident memory after 1,000 and
// 5,000 switches. The X server is a private Xvfb on a display it picks itself.
// Usage: longrun CONTENT_DIR
#include "app/windowset.h"
#include "browser/formstart.h"
#include "common/catalog.h"
#include "common/errors.h"
#include "measure.h"
#include "quiz/form3.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// An Xvfb of our own for as long as this lives. -displayfd makes it choose a free display and
// write the number to the pipe once it accepts clients.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            // Its complaints about displays already taken are no news.
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0)
                ::dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ::close(fds[0]);
            return;
        }
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            m_display = ':' + number;
    }
    ~PrivateXServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // Empty when Xvfb could not start.
    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

QAction *actionNamed(const QWidget &window, const char *name)
{
    QAction *action = window.findChild<QAction *>(QLatin1String(name));
    if (!action) {
        std::fprintf(stderr, "longrun: no action %s\n", name);
        std::exit(1);
    }
    return action;
}

double mib(long long kib)
{
    return kib / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    PrivateXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "longrun: Xvfb did not start (is it installed?)\n");
        return 1;
    }
    ::setenv("DISPLAY", server.display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);

    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    errors::setSink([](const QString &text) {
        std::fprintf(stderr, "longrun: %s\n", qPrintable(text));
        std::exit(1);
    });

    // A copy of the texts, so nothing the program might write lands in the source tree.
    const QDir source(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    for (const QString &name : source.entryList({QStringLiteral("*.nuv")}, QDir::Files))
        QFile::copy(source.filePath(name), work.filePath(name));
    QDir::setCurrent(work.path());

    WindowSet windows;
    TFormStart *form = windows.formStart();
    form->show();
    QCoreApplication::processEvents();

    // Every leaf of the catalog, in menu order, as the learner picks it.
    QList<QAction *> leaves;
    for (const catalog::Entry &entry : catalog::entries()) {
        if (entry.isLeaf())
            leaves << actionNamed(*form, entry.objectName);
    }
    // As the learner goes: the menu bar's "Gradivo", each submenu highlighted and opened in
    // turn, then the leaf chosen. Every menu is painted on the way.
    const auto switchTopics = [&](int count) {
        static int next = 0;
        for (int i = 0; i < count; ++i) {
            QAction *leaf = leaves[next++ % leaves.size()];
            QList<QMenu *> path;
            for (auto *menu = qobject_cast<QMenu *>(leaf->parent()); menu;
                 menu = qobject_cast<QMenu *>(menu->parent()))
                path.prepend(menu);
            form->menuBar()->setActiveAction(path.first()->menuAction());
            QCoreApplication::processEvents();
            for (qsizetype m = 1; m < path.size(); ++m) {
                path[m - 1]->setActiveAction(path[m]->menuAction());
                QCoreApplication::processEvents();
            }
            path.last()->setActiveAction(leaf);
            QCoreApplication::processEvents();
            leaf->trigger();
            for (qsizetype m = path.size() - 1; m >= 0; --m)
                path[m]->hide();
            QCoreApplication::processEvents(); // lays out and paints the new text
        }
    };

    // One round of everything first, so caches that fill once (fonts, glyphs, the test
    // window's first show) are full before the first reading.
    switchTopics(int(leaves.size()));
    actionNamed(*form, "Jul19901")->trigger();
    QCoreApplication::processEvents();
    TForm3 *test = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *t = qobject_cast<TForm3 *>(w))
            test = t;
    }
    if (!test) {
        std::fprintf(stderr, "longrun: the test window did not open\n");
        return 1;
    }
    for (int i = 0; i < 100; ++i)
        test->Timer1Timer();
    test->close();
    QCoreApplication::processEvents();
    const long long startKib = bench::statusKib("VmRSS");

    const double firstMs = bench::elapsedMs([&] { switchTopics(1000); });
    const long long after1000Kib = bench::statusKib("VmRSS");
    const double restMs = bench::elapsedMs([&] { switchTopics(4000); });
    const long long after5000Kib = bench::statusKib("VmRSS");

    // The test window open, its clock ticking as the timer would drive it.
    actionNamed(*form, "Jul19901")->trigger();
    QCoreApplication::processEvents();
    const int ticks = 100000;
    const double tickMs = bench::elapsedMs([&] {
        for (int i = 0; i < ticks; ++i) {
            test->Timer1Timer();
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
    });
    const long long endKib = bench::statusKib("VmRSS");
    test->close();

    const double growth = mib(after5000Kib - after1000Kib);
    std::printf("long run (Xvfb %s): 5,000 topic switches through the menu actions in %.0f ms "
                "(%.2f ms each), %d clock ticks in %.0f ms\n",
                server.display().c_str(), firstMs + restMs, (firstMs + restMs) / 5000, ticks,
                tickMs);
    std::printf("long run: resident memory at start %.2f MiB, after 1,000 switches %.2f MiB, "
                "after 5,000 %.2f MiB, after the ticks %.2f MiB\n",
                mib(startKib), mib(after1000Kib), mib(after5000Kib), mib(endKib));
    std::printf("long run: growth from 1,000 to 5,000 switches %+.2f MiB  goal < 2.00 MiB %s; "
                "the ticks %+.2f MiB\n",
                growth, growth < 2.0 ? "met" : "MISSED", mib(endKib - after5000Kib));
    return 0;
}
