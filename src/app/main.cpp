// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launchproblem.h"
#include "app/sessionend.h"
#include "app/windowset.h"
#include "browser/formstart.h"

#include <QApplication>
#include <QFile>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    // Only the packaged launcher passes an argument: when the learner's folder is not ready.
    if (argc == 4 && qstrcmp(argv[1], launchproblem::Option) == 0)
        return launchproblem::show(QString::fromLatin1(argv[2]), QFile::decodeName(argv[3]));
    WindowSet windows;
    // A signal or the end of the desktop session keeps the unsaved notes for the next start.
    const SessionEnd sessionEnd([&windows] { windows.formStart()->keepNotesForRecovery(); });
    windows.formStart()->show();
    return QApplication::exec();
}
