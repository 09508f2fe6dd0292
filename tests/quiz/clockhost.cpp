// SPDX-License-Identifier: GPL-3.0-or-later
// A test window in a process of its own, for the suite that stops and continues it: prints
// "ready" once the run is open, then the clock labels as h:m:s for each line read.
#include "quiz/autolabel.h"
#include "quiz/form3.h"

#include <QApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TForm3 form;
    form.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            QCoreApplication::quit();
            return;
        }
        std::printf("%s:%s:%s\n", qPrintable(form.Label13->text()),
                    qPrintable(form.Label12->text()), qPrintable(form.Label9->text()));
        std::fflush(stdout);
    });
    std::puts("ready");
    std::fflush(stdout);
    return QApplication::exec();
}
