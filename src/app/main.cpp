// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionend.h"
#include "app/windowset.h"
#include "browser/formstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    WindowSet windows;
    // A signal or the end of the desktop session keeps the unsaved notes for the next start.
    const SessionEnd sessionEnd([&windows] { windows.formStart()->keepNotesForRecovery(); });
    windows.formStart()->show();
    return QApplication::exec();
}
