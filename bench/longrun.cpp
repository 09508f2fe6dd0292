// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one process: topic after topic in the main window, then the test clock
// ticking. Prints resident memory at the start and the end.
// Usage: longrun CONTENT_DIR
#include "common/errors.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "measure.h"
#include "quiz/form3.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc != 2)
        return 2;
    errors::setSink([](const QString &text) {
        std::fprintf(stderr, "longrun: %s\n", qPrintable(text));
        std::exit(1);
    });

    // A copy of the texts, so nothing the program might write lands in the source tree.
    const QDir source(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir work;
    const QStringList topics = source.entryList({QStringLiteral("*.nuv")}, QDir::Files, QDir::Name);
    for (const QString &name : topics)
        QFile::copy(source.filePath(name), work.filePath(name));
    QDir::setCurrent(work.path());

    WindowSet windows;
    TFormStart *form = windows.formStart();
    TForm3 *test = windows.form3();
    form->show();
    // One round of everything first, so caches that fill once (fonts, glyphs, the test
    // window's first show) are full before the first reading.
    for (const QString &name : topics) {
        form->showTopic(name);
        QCoreApplication::processEvents();
    }
    form->Jul19901Click();
    for (int i = 0; i < 100; ++i)
        test->Timer1Timer();
    QCoreApplication::processEvents();
    test->close();
    QCoreApplication::processEvents();
    const long long startKib = bench::statusKib("VmRSS");

    const int switches = 10000;
    long long halfwayKib = 0; // a leak keeps growing in the second half; caches have settled
    const double switchMs = bench::elapsedMs([&] {
        for (int i = 0; i < switches; ++i) {
            form->showTopic(topics[i % topics.size()]);
            QCoreApplication::processEvents();
            if (i + 1 == switches / 2)
                halfwayKib = bench::statusKib("VmRSS");
        }
    });
    const long long afterSwitchesKib = bench::statusKib("VmRSS");

    // The test window open, its clock ticking as the timer would drive it.
    form->Jul19901Click();
    QCoreApplication::processEvents();
    const int ticks = 100000;
    const double tickMs = bench::elapsedMs([&] {
        for (int i = 0; i < ticks; ++i) {
            test->Timer1Timer();
            if (i % 100 == 0)
                QCoreApplication::processEvents();
        }
    });
    const long long endKib = bench::statusKib("VmRSS");

    std::printf("long run: %d topic switches in %.0f ms, %d clock ticks in %.0f ms\n", switches,
                switchMs, ticks, tickMs);
    std::printf("long run: resident memory at start %.2f MiB, after 5,000 switches %.2f MiB, "
                "after 10,000 %.2f MiB, after the ticks %.2f MiB\n",
                startKib / 1024.0, halfwayKib / 1024.0, afterSwitchesKib / 1024.0, endKib / 1024.0);
    std::printf("long run: growth %+.2f MiB in all, %+.2f MiB over the last 5,000 switches and "
                "the ticks\n",
                (endKib - startKib) / 1024.0, (endKib - halfwayKib) / 1024.0);
    return 0;
}
