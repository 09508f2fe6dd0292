// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launchproblem.h"

#include "common/errors.h"

#include <QMessageBox>

#include <cstdio>

namespace launchproblem {

QString message(const QString &cause, const QString &folder)
{
    QString why;
    if (cause == QLatin1String(NoSpace))
        why = QStringLiteral("nema mesta na disku");
    else if (cause == QLatin1String(ReadOnly))
        why = QStringLiteral("upis u nju nije dozvoljen");
    else if (cause == QLatin1String(NoHome))
        why = QStringLiteral("kućna fascikla nije poznata, jer HOME nije zadat");
    else
        why = QStringLiteral("tekstovi ne mogu da se kopiraju u nju");
    return QStringLiteral("Varelok ne može da se pokrene: fascikla za tekstove i beleške ne može "
                          "da se pripremi (%1).\n\nFascikla: %2")
        .arg(why, folder.isEmpty() ? QStringLiteral("nepoznata") : folder);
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
