// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows in their main states to PNG files: varelok-shots <content dir> <out dir>.
#include "shots.h"

#include "app/windowset.h"
#include "common/errors.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: varelok-shots <content dir> <out dir>\n");
        return 2;
    }
    const QString outDir = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(outDir);
    shots::setOutputDir(outDir);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));

    errors::setSink(
        [](const QString &text) { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); });
    WindowSet windows;
    shots::mainWindowShots(windows);
    shots::notesAndInfoShots(windows);
    shots::testWindowShots(windows);
    return 0;
}
