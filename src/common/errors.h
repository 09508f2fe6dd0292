// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

// The program's one error type. Operations throw it; handlers never catch it themselves:
// errors::guard() does, at the boundary between our code and Qt's.
class AppError : public std::exception
{
public:
    explicit AppError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

namespace errors {

// The title of the application, also the caption of the error box.
QString applicationTitle();

// A full stop goes after a message whose last character sorts after '.', as a letter or
// digit does; "Printing in progress." or "Error!" stay as they are.
QString withFullStop(const QString &message);

// Where reported errors go. The default shows the standard error box; tests install a recorder.
using Sink = std::function<void(const QString &text)>;
void setSink(Sink sink); // an empty sink restores the error box

// Shows the message (with its full stop) through the current sink.
void report(const QString &message);

// The same for news that is no failure: in the standard information box by default.
void inform(const QString &message);

void reportCurrentException() noexcept;

// Where writing a file failed: making a new entry in its folder (creating, renaming), or
// writing the file that is there.
enum class WriteStep
{
    Folder,
    File
};

// The error for a file that could not be written. It names the cause where the learner can do
// something about it (a full disk, a folder or a file that refuses writing); any other is
// "Cannot create file <name>".
AppError cannotWrite(const QString &fileName, int errorNumber, WriteStep step);

// Runs one handler; an error stops it where it was raised and is reported, and control goes
// back to the event loop as normal. Every slot and creation step runs through this.
template <typename F> void guard(F &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

// Connects a signal to a handler member that runs guarded: the usual way to wire a control.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { guard([&] { (receiver->*handler)(); }); });
}

} // namespace errors
