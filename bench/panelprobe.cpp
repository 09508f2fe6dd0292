// SPDX-License-Identifier: GPL-3.0-or-later
// One load of a file into a text panel, in a process of its own so that its memory is its own:
// "ours" shows the file as a topic of the main window, "plain" in a bare QPlainTextEdit set up
// as the panel is. Both processes build the same main window first, so the numbers differ only
// by the load. Prints the load's time to painted and how far the resident memory grew.
// "switch" shows the file as a topic first, unmeasured, and measures the switch to Cyrillic.
// Usage: panelprobe ours|plain|switch FILE
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "likepanel.h"
#include "measure.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const bool ours = qstrcmp(argv[1], "ours") == 0;
    const bool scriptSwitch = qstrcmp(argv[1], "switch") == 0;
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    errors::setSink([](const QString &text) {
        std::fprintf(stderr, "panelprobe: %s\n", qPrintable(text));
        std::exit(1);
    });

    TFormStart form;
    form.show();
    QPlainTextEdit edit;
    bench::likePanel(edit, *form.Memo1);
    edit.show();
    if (scriptSwitch)
        form.showTopic(fileName);
    QCoreApplication::processEvents();

    // The peak so far is the start-up's: start it again from here (Linux: "5" resets VmHWM).
    bench::resetPeakResident();
    const long long before = bench::statusKib("VmRSS");
    const double ms = bench::elapsedMs([&] {
        if (ours)
            form.showTopic(fileName);
        else if (scriptSwitch)
            form.scriptSwitch()->setScript(transliteration::Script::Cyrillic);
        else if (!bench::plainShow(edit, fileName))
            std::exit(1);
        QCoreApplication::processEvents();
    });
    const long long peak = bench::statusKib("VmHWM");
    std::printf("load_ms=%.3f grew_kib=%lld\n", ms, peak - before);
    return 0;
}
