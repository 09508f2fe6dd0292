// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/progressopening.h"

#include "common/questions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace practice {
namespace {

QString onlyShown()
{
    return u" Napredak se samo prikazuje; ocene iz ovog vežbanja se ne čuvaju."_s;
}

QString notKept()
{
    return u" Vežbati se može, ali se napredak ne beleži."_s;
}

bool moveAside(const QString &path, const QString &aside)
{
    if (!QFile::rename(path, aside))
        return false;
    // The journal goes with its file, under the name SQLite looks for beside it; the shared
    // index is rebuilt from it.
    if (QFile::exists(path + u"-wal"_s))
        QFile::rename(path + u"-wal"_s, aside + u"-wal"_s);
    QFile::remove(path + u"-shm"_s);
    return true;
}

} // namespace

QString keptAsideName(const QString &path, const QDate &today)
{
    const QString base = path + u".pokvaren-"_s + today.toString(Qt::ISODate);
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo::exists(name + u"-wal"_s); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

OpenedProgress openProgress(QWidget *parent, const QString &path, const QDate &today,
                            fsrs::Scheduler scheduler)
{
    OpenedProgress out;
    try {
        out.store =
            std::make_unique<ProgressStore>(path, ProgressStore::Access::ReadWrite, scheduler);
        return out;
    } catch (const StoreFault &fault) {
        switch (fault.kind()) {
        case StoreFault::Kind::Locked:
        case StoreFault::Kind::ReadOnlyFolder:
        case StoreFault::Kind::Newer:
            out.notice = errors::withFullStop(fault.message()) + onlyShown();
            try {
                out.store = std::make_unique<ProgressStore>(path, ProgressStore::Access::ReadOnly,
                                                            scheduler);
            } catch (const AppError &) {
                out.notice = errors::withFullStop(fault.message()) + notKept();
            }
            return out;
        case StoreFault::Kind::Corrupt:
            break;
        case StoreFault::Kind::Failed:
            out.notice = errors::withFullStop(fault.message()) + notKept();
            return out;
        }
        const QString aside = keptAsideName(path, today);
        const QString asideName = QFileInfo(aside).fileName();
        const questions::Answer answer = questions::ask(
            parent,
            u"%1.\n\nDa započnem novu datoteku s napretkom? Stara ostaje sačuvana kao „%2“."_s.arg(
                fault.message(), asideName),
            questions::Default::Yes);
        if (answer != questions::Answer::Yes) {
            out.notice = errors::withFullStop(fault.message()) + notKept();
            return out;
        }
        if (!moveAside(path, aside)) {
            out.notice = errors::withFullStop(fault.message()) +
                         u" Ne može da se sačuva pod drugim imenom, pa se napredak ne beleži."_s;
            return out;
        }
        try {
            out.store =
                std::make_unique<ProgressStore>(path, ProgressStore::Access::ReadWrite, scheduler);
            out.notice = u"Oštećeni napredak sačuvan je kao „%1“; počinje nov."_s.arg(asideName);
        } catch (const AppError &e) {
            out.notice = errors::withFullStop(e.message()) + notKept();
        }
        return out;
    }
}

} // namespace practice
