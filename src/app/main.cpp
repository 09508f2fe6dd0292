// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launchproblem.h"
#include "app/sessionend.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/usersettings.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    // What the last run left: script, fonts, window, topic. Read before any window is built,
    // so each is built once, as it was.
    UserSettings::instance().open(UserSettings::standardFileName());
    ui::setScript(UserSettings::instance().script());
    // Only the packaged launcher passes an argument: when the learner's folder is not ready.
    if (argc == 4 && qstrcmp(argv[1], launchproblem::Option) == 0)
        return launchproblem::show(QString::fromLatin1(argv[2]), QFile::decodeName(argv[3]));
    WindowSet windows;
    // A signal or the end of the desktop session keeps the unsaved notes for the next start.
    const SessionEnd sessionEnd([&windows] { windows.formStart()->keepNotesForRecovery(); });
    windows.formStart()->show();
    // Once the window is up: the notes as they were left, and a recovery copy offered.
    QTimer::singleShot(0, windows.formStart(), [&windows] {
        errors::guard([&] { windows.formStart()->resumeSession(); });
    });
    return QApplication::exec();
}
