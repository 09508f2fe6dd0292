// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows in their main states to PNG files: varelok-shots <content dir> <out dir>.
#include "shots.h"

#include "app/windowset.h"
#include "common/errors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
    // The windows run in a copy of the texts: the test's results and the practice progress
    // they write stay out of the source tree.
    QTemporaryDir work;
    const QDir content(QString::fromLocal8Bit(argv[1]));
    for (const QString &name : content.entryList({QStringLiteral("*.nuv")}, QDir::Files))
        QFile::copy(content.filePath(name), work.filePath(name));
    QDir(work.path()).mkdir(QStringLiteral("vezbe"));
    const QDir bank(content.filePath(QStringLiteral("vezbe")));
    for (const QString &name : bank.entryList({QStringLiteral("*.gift")}, QDir::Files))
        QFile::copy(bank.filePath(name), work.filePath(QStringLiteral("vezbe/") + name));
    QDir::setCurrent(work.path());

    errors::setSink(
        [](const QString &text) { std::fprintf(stderr, "error box: %s\n", qPrintable(text)); });
    WindowSet windows;
    shots::mainWindowShots(windows);
    shots::notesAndInfoShots(windows);
    shots::testWindowShots(windows);
    shots::practiceShots();
    return 0;
}
