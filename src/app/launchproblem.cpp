// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launchproblem.h"

#include "common/errors.h"
#include "common/messages.h"

#include <QMessageBox>

#include <cstdio>

namespace launchproblem {

QString message(const QString &cause, const QString &folder)
{
    QString why;
    if (cause == QLatin1String(NoSpace))
        why = messages::noSpaceLeft();
    else if (cause == QLatin1String(ReadOnly))
        why = messages::startFolderReadOnly();
    else if (cause == QLatin1String(NoHome))
        why = messages::startNoHome();
    else
        why = messages::startCopyFailed();
    return messages::cannotStart(why, folder.isEmpty() ? messages::unknownFolder() : folder);
}

int show(const QString &cause, const QString &folder)
{
    const QString text = message(cause, folder);
    std::fprintf(stderr, "varelok: %s\n", text.toUtf8().constData());
    std::fflush(stderr);
    QMessageBox box(QMessageBox::Critical, errors::applicationTitle(), text, QMessageBox::Ok);
    box.exec();
    return 1;
}

} // namespace launchproblem
