// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "browser/formstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    WindowSet windows;
    windows.formStart()->show();
    return QApplication::exec();
}
