// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up as main() does it, ended once the start text has been painted.
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "startupprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();

    WindowSet windows;
    bench::StartupProbe probe(windows.formStart()->Memo1->viewport());
    windows.formStart()->show();
    return QApplication::exec();
}
