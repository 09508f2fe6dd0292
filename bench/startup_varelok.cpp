// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() does it, with the settings of a last run restored
// (the INI file named as the argument, written by the runner; none without), ended once the
// text has been painted.
#include "app/sessionend.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/usersettings.h"
#include "startupprobe.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    UserSettings::instance().open(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    ui::setScript(UserSettings::instance().script());

    WindowSet windows;
    const SessionEnd sessionEnd([&windows] { windows.formStart()->keepNotesForRecovery(); });
    bench::StartupProbe probe(windows.formStart()->Memo1->viewport());
    windows.formStart()->show();
    QTimer::singleShot(0, windows.formStart(), [&windows] {
        errors::guard([&] { windows.formStart()->resumeSession(); });
    });
    return QApplication::exec();
}
