// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/notesfile.h"

#include "common/contentfile.h"
#include "common/errors.h"
#include "common/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace notes {
namespace {

std::filesystem::path nativePath(const QString &name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

// rename(2): replaces the target in one step, which QFile::rename refuses to do.
bool replaceByRename(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

} // namespace

QString savePath(const QString &name)
{
#ifdef Q_OS_LINUX
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).native();
    const QByteArray raw(cwd.data(), qsizetype(cwd.size()));
    if (!error && QFile::encodeName(QFile::decodeName(raw)) != raw &&
        QFileInfo::exists(QStringLiteral("/proc/self/cwd")))
        return QStringLiteral("/proc/self/cwd/") + name;
#endif
    return name;
}

std::optional<QString> read(const QString &name)
{
    const QFileInfo info(name);
    // A dangling link is no first use: something is there that cannot be read.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    return content::load(name);
}

void write(const QString &name, const QByteArray &bytes, InPlace inPlace)
{
    QSaveFile file(savePath(name));
    file.setDirectWriteFallback(inPlace == InPlace::Allowed);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(messages::cannotCreate(name));
}

QByteArray encodeForSaving(const QString &text)
{
    QByteArray bytes = content::encode(text);
    if (bytes.size() > content::Capacity)
        throw AppError(QStringLiteral("Beleške su veće od 4 MiB i ne mogu da se sačuvaju. Ništa "
                                      "nije upisano; skratite ih pa ih sačuvajte ponovo."));
    return bytes;
}

void save(const QByteArray &bytes, bool keepOld)
{
    // The backup is made before writing: writing in place would truncate the old file first.
    const bool movedAside = keepOld && QFileInfo(FileName).exists();
    if (movedAside && !replaceByRename(FileName, BackupName))
        throw AppError(messages::cannotCreate(BackupName));
    try {
        write(FileName, bytes, InPlace::Allowed);
    } catch (const AppError &) {
        if (movedAside)
            replaceByRename(BackupName, FileName);
        throw;
    }
}

} // namespace notes
