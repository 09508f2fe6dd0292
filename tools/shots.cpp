// Renders the windows in their main states to PNG files: varelok-shots <content dir> <out dir>.
#include "app/windowset.h"
#include "browser/formstart.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

QString outDir;

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(20);
    }
}

// Paints the widgets at their places on the screen onto one picture.
void save(const QString &name, const std::vector<QWidget *> &widgets)
{
    settle();
    QRect area;
    for (QWidget *w : widgets)
        area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    area.adjust(-8, -8, 8, 8);
    QImage canvas(area.size(), QImage::Format_RGB32);
    canvas.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter p(&canvas);
    for (QWidget *w : widgets)
        p.drawPixmap(w->mapToGlobal(QPoint(0, 0)) - area.topLeft(), w->grab());
    p.end();
    const QString path = QDir(outDir).filePath(name + QStringLiteral(".png"));
    canvas.save(path);
    std::printf("%s\n", qPrintable(path));
}

QMenu *openMenu(TFormStart *window, const char *name)
{
    auto *menu = window->findChild<QMenu *>(QLatin1String(name));
    QMenuBar *bar = window->menuBar();
    const QRect item = bar->actionGeometry(menu->menuAction());
    menu->popup(bar->mapToGlobal(item.bottomLeft()));
    return menu;
}

QMenu *openSubmenu(QMenu *parent, const char *name)
{
    auto *menu = parent->findChild<QMenu *>(QLatin1String(name));
    const QRect item = parent->actionGeometry(menu->menuAction());
    parent->setActiveAction(menu->menuAction());
    menu->popup(parent->mapToGlobal(item.topRight()));
    return menu;
}

void mainWindowShots(WindowSet &windows)
{
    TFormStart *main = windows.formStart();
    main->show();
    save(QStringLiteral("main-start"), {main});

    main->showTopic(QStringLiteral("Metafora.nuv"));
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: varelok-shots <content dir> <out dir>\n");
        return 2;
    }
    outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(outDir);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

    WindowSet windows;
    mainWindowShots(windows);
    return 0;
}
