#include "shots.h"

#include "app/errors.h"
#include "app/windowset.h"
#include "browser/catalog.h"
#include "browser/formstart.h"

#include <QFile>
#include <QMenu>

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
}

} // namespace shots
