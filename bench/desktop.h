// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

namespace bench {

// A virtual desktop of our own for the start-up runs: an X server on a display it picks itself
// (-displayfd), so it never meets another server on the machine, and a session bus, as a
// desktop has one. Without the bus every Qt program would launch a bus of its own first.
class VirtualDesktop final
{
public:
    VirtualDesktop()
    {
        // Each program writes what the others need to reach it on its standard output.
        m_display =
            start(m_xserver, QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
        if (!m_display.isEmpty())
            m_display.prepend(QLatin1Char(':'));
        m_bus = start(m_busDaemon, QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
    }
    ~VirtualDesktop()
    {
        stop(m_busDaemon);
        stop(m_xserver);
    }
    VirtualDesktop(const VirtualDesktop &) = delete;
    VirtualDesktop &operator=(const VirtualDesktop &) = delete;

    // ":N", or empty when the server could not start.
    QString display() const { return m_display; }
    // The session bus address, or empty when there is none.
    QString bus() const { return m_bus; }

private:
    static QString start(QProcess &process, const QString &program, const QStringList &args)
    {
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, args);
        if (!process.waitForStarted(10000))
            return {};
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(10000))
            out += process.readAllStandardOutput();
        return out.contains('\n') ? QString::fromLatin1(out.trimmed()) : QString();
    }
    static void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

    QProcess m_xserver;
    QProcess m_busDaemon;
    QString m_display;
    QString m_bus;
};

} // namespace bench
