// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionend.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int pipeEnds[2] = {-1, -1}; // a socket pair: the handler writes to [0], the event loop reads [1]

extern "C" void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Async-signal-safe; when the buffer is full, a wake-up is already waiting.
    [[maybe_unused]] const ssize_t n = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}
#endif

} // namespace

SessionEnd::SessionEnd(std::function<void()> keepWork, QObject *parent)
    : QObject(parent), m_keepWork(std::move(keepWork))
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pipeEnds) == 0) {
        m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
            }
            end();
        });
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signal : EndSignals)
            ::sigaction(signal, &action, nullptr);
    }
#endif
#if QT_CONFIG(sessionmanager)
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { end(); });
#endif
}

SessionEnd::~SessionEnd()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    for (int signal : EndSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
#endif
}

void SessionEnd::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_keepWork();
    // exit(), not quit(): quitting closes the windows first, and the main window would ask
    // about the notes, with nobody there to answer.
    QCoreApplication::exit(0);
}
