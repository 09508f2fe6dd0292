// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "browser/formstart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <cstdio>

namespace shots {
namespace {
QString outDir;
}

void setOutputDir(const QString &dir)
{
    outDir = dir;
}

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
    QDir().mkpath(QFileInfo(path).path());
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
    const QPoint at = parent->mapToGlobal(QPoint(parent->width(), item.top()));
    menu->popup(at);
    menu->move(at);
    return menu;
}

} // namespace shots
