// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "app/windowset.h"
#include "browser/formstart.h"
#include "common/catalog.h"
#include "common/errors.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSet>

namespace shots {

void mainWindowShots(WindowSet &windows)
{
    TFormStart *main = windows.formStart();
    main->show();
    save(QStringLiteral("main-start"), {main});

    // Metafora when it is there, otherwise the first topic that is.
    QString topic = QStringLiteral("Metafora.nuv");
    for (const catalog::Entry &e : catalog::entries())
        if (!QFile::exists(topic) && e.isLeaf())
            topic = QString::fromLatin1(e.file);
    errors::guard([&] { main->showTopic(topic); });
    save(QStringLiteral("main-topic"), {main});

    QMenu *gradivo = openMenu(main, "Gradivo1");
    settle();
    QMenu *knjizevnost = openSubmenu(gradivo, "Knjizevnost1");
    settle();
    QMenu *figures = openSubmenu(knjizevnost, "StilskeFigure1");
    save(QStringLiteral("main-menu"), {main, gradivo, knjizevnost, figures});
    figures->hide();
    knjizevnost->hide();
    gradivo->hide();

    // Every topic through its own menu entry, as a learner opens it: topics/<file>.png.
    QSet<QString> done;
    for (const catalog::Entry &e : catalog::entries()) {
        const QString file = QString::fromLatin1(e.file);
        if (!e.isLeaf() || done.contains(file))
            continue;
        done.insert(file);
        auto *leaf = main->findChild<QAction *>(QLatin1String(e.objectName));
        leaf->trigger();
        save(QStringLiteral("topics/") + QString(file).replace(QLatin1String(".nuv"), QString()),
             {main});
    }
}

} // namespace shots
