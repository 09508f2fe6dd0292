// SPDX-License-Identifier: GPL-3.0-or-later
// One script switch of a file shown as a topic, in a process of its own so that the
// dictionary's memory of words starts empty, as on the learner's first switch: "dictionary"
// with the installed dictionaries loaded first (not timed), "rules" with none to be found.
// Prints the first switch to Cyrillic and, after one back to Latin, a second one.
// Usage: switchprobe dictionary|rules FILE
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "common/dictionary.h"
#include "common/errors.h"
#include "measure.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const bool dictionary = qstrcmp(argv[1], "dictionary") == 0;
    const QString fileName = QString::fromLocal8Bit(argv[2]);
    errors::setSink([](const QString &text) {
        std::fprintf(stderr, "switchprobe: %s\n", qPrintable(text));
        std::exit(1);
    });
    if (!dictionary)
        spelling::DictionaryStore::shared().setSearchPaths({});

    TFormStart form;
    form.show();
    form.showTopic(fileName);
    ScriptSwitch *script = form.scriptSwitch();
    script->prepare();
    while (!script->isPrepared())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (dictionary && !script->lexicon()) {
        std::fprintf(stderr, "switchprobe: no Serbian dictionary\n");
        return 3;
    }
    QCoreApplication::processEvents();

    const auto toCyrillic = [&] {
        return bench::elapsedMs([&] {
            script->setScript(transliteration::Script::Cyrillic);
            QCoreApplication::processEvents();
        });
    };
    const double first = toCyrillic();
    script->setScript(transliteration::Script::Latin);
    QCoreApplication::processEvents();
    const double again = toCyrillic();
    std::printf("first_ms=%.3f again_ms=%.3f\n", first, again);
    return 0;
}
