// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errors.h"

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

void report(const QString &message)
{
    const QString text = withFullStop(message);
    if (currentSink())
        currentSink()(text);
    else
        showBox(QMessageBox::Critical, text);
}

void inform(const QString &message)
{
    const QString text = withFullStop(message);
    if (currentSink())
        currentSink()(text);
    else
        showBox(QMessageBox::Information, text);
}

AppError cannotWrite(const QString &fileName, int errorNumber, WriteStep step)
{
    QString cause;
    switch (errorNumber) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        cause = QStringLiteral("nema mesta na disku");
        break;
    case EFBIG:
        cause = QStringLiteral("datoteka bi bila prevelika");
        break;
    case EACCES:
    case EPERM:
        cause = step == WriteStep::Folder ? QStringLiteral("fascikla ne dozvoljava upis")
                                          : QStringLiteral("datoteka je samo za čitanje");
        break;
    case EROFS:
        cause = QStringLiteral("fascikla ne dozvoljava upis");
        break;
    case EISDIR:
        cause = QStringLiteral("na tom mestu je fascikla");
        break;
    case ENOENT:
    case ENOTDIR:
        cause = QStringLiteral("fascikla ne postoji");
        break;
    default:
        return AppError(QStringLiteral("Cannot create file %1").arg(fileName));
    }
    return AppError(QStringLiteral("Datoteka %1 nije sačuvana: %2").arg(fileName, cause));
}

void reportCurrentException() noexcept
{
    try {
        try {
            throw;
        } catch (const AppError &e) {
            report(e.message());
        } catch (const std::bad_alloc &) {
            report(QStringLiteral("Out of memory"));
        } catch (const std::exception &e) {
            report(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            report(QStringLiteral("Unexpected error"));
        }
    } catch (...) {
        // Showing the error failed as well; there is nobody left to tell.
    }
}

} // namespace errors
