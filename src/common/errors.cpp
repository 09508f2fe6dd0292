// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"
#include "common/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>

AppError::AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

namespace errors {
namespace {

Sink &currentSink()
{
    static Sink sink;
    return sink;
}

void showBox(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace

QString applicationTitle()
{
    return QStringLiteral("Varelok");
}

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void setSink(Sink sink)
{
    currentSink() = std::move(sink);
}

namespace {

// Through the sink when one is set (the tests' recorder), else in the standard box.
void deliver(QMessageBox::Icon icon, const QString &message)
{
    const QString text = withFullStop(message);
    if (currentSink())
        currentSink()(text);
    else
        showBox(icon, text);
}

} // namespace

void report(const QString &message)
{
    deliver(QMessageBox::Critical, message);
}

void inform(const QString &message)
{
    deliver(QMessageBox::Information, message);
}

AppError cannotWrite(const QString &fileName, int errorNumber, WriteStep step)
{
    QString cause;
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        cause = messages::noSpaceLeft();
        break;
    case EFBIG:
        cause = messages::fileWouldBeTooLarge();
        break;
    case EACCES:
    case EPERM:
        cause =
            step == WriteStep::Folder ? messages::folderRefusesWriting() : messages::fileReadOnly();
        break;
    case EROFS:
        cause = messages::folderRefusesWriting();
        break;
    case EISDIR:
        cause = messages::folderInTheWay();
        break;
    case ENOENT:
    case ENOTDIR:
        cause = messages::folderMissing();
        break;
    default:
        return AppError(messages::cannotCreate(fileName));
    }
    return AppError(messages::notSaved(fileName, cause));
}

void reportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const AppError &e) {
            report(e.message());
        } catch (const std::bad_alloc &) {
            report(messages::outOfMemory());
        } catch (const std::exception &e) {
            report(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            report(messages::unexpectedError());
        }
    } catch (...) {
        // Showing the error failed as well; there is nobody left to tell.
    }
}

} // namespace errors
