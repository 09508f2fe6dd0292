// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QWidget>

// The menu command of that object name (not the action that opens a submenu of the same name).
inline QAction *action(QWidget *window, const QString &name)
{
    for (QAction *a : window->findChildren<QAction *>(name))
        if (!a->menu())
            return a;
    return nullptr;
}
