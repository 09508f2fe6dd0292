// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"
#include "browser/menustyle.h"
#include "errorrecorder.h"
#include "workdir.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QtTest>

class TestMenuStyle : public QObject
{
    Q_OBJECT

private slots:
    // A palette copied and given a colour it already had is a new palette to a cache; the
    // style hands back one palette for the same colours, and another for other colours.
    void samePaletteForSameColours()
    {
        const QPalette palette = QApplication::palette();
        QPalette changed = palette;
        changed.setColor(QPalette::Active, QPalette::WindowText,
                         palette.color(QPalette::Active, QPalette::WindowText));
        QVERIFY(changed.cacheKey() != palette.cacheKey());

        const MenuStyle *style = MenuStyle::instance();
        QCOMPARE(style->stablePalette(changed).cacheKey(),
                 style->stablePalette(palette).cacheKey());
        QPalette highlighted = palette;
        highlighted.setColor(QPalette::WindowText, Qt::magenta);
        const QPalette stable = style->stablePalette(highlighted);
        QVERIFY(stable.cacheKey() != style->stablePalette(palette).cacheKey());
        QCOMPARE(stable.color(QPalette::WindowText), QColor(Qt::magenta));
    }

    // Every menu of the main window with a submenu in it draws through the style.
    void mainMenusUseIt()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        int withSubmenus = 0;
        for (QMenu *menu : window.menuBar()->findChildren<QMenu *>()) {
            const QList<QAction *> actions = menu->actions();
            if (std::none_of(actions.begin(), actions.end(), [](QAction *a) { return a->menu(); }))
                continue;
            ++withSubmenus;
            QVERIFY2(menu->style() == MenuStyle::instance(), qPrintable(menu->objectName()));
        }
        QVERIFY(withSubmenus > 0);
    }

    // Drawn with the style, a highlighted submenu entry looks as the application style draws it.
    void arrowsLookTheSame()
    {
        QMenu menu;
        QMenu *sub = menu.addMenu(QStringLiteral("Gramatika"));
        sub->addAction(QStringLiteral("Fonetika"));
        menu.setActiveAction(sub->menuAction());
        menu.resize(menu.sizeHint());
        const QImage plain = menu.grab().toImage();
        menu.setStyle(MenuStyle::instance());
        menu.setActiveAction(sub->menuAction());
        QCOMPARE(menu.grab().toImage(), plain);
    }
};

QTEST_MAIN(TestMenuStyle)
#include "tst_menustyle.moc"
