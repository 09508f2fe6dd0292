// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows driven through standard input, for tests that must end a real
// process: kill it, signal it, start it again. Commands, one a line:
//   open        clicks "Beleske"
//   type TEXT   types TEXT (UTF-8) at the end of the notes, key by key
//   save        "Sacuvaj promene"
//   text        answers "text <the notes' UTF-8 in hex>"
//   close       clicks the "Beleske" that closes the notes
//   copy        writes the recovery copy of the unsaved edits at once
//   limit BYTES files may grow only so far from now on; past it the process is killed
//               (SIGXFSZ), as a save killed half-way
// Each command is answered "done <command>" once it has run. The arguments answer the
// questions in order ("Da" or "Ne"); each question is written as "asked <text>", each error
// as "error <text>".
#include "app/sessionend.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/questions.h"
#include "notes/notesrecovery.h"
#include "typing.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void run(TFormStart &window, const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    const QByteArray command = space < 0 ? line : line.left(space);
    const QString argument = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
    if (command == "open") {
        window.BitBtn1->click();
    } else if (command == "type") {
        window.Memo2->moveCursor(QTextCursor::End);
        typeText(window.Memo2, argument);
    } else if (command == "save") {
        errors::guard([&] { window.Sacuvaj1Click(); });
    } else if (command == "text") {
        say("text " + window.Memo2->text().toUtf8().toHex());
    } else if (command == "close") {
        window.BitBtn14->click();
    } else if (command == "copy") {
        errors::guard([&] { window.notesRecovery()->writeNow(); });
    } else if (command == "limit") {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none); // the kill leaves no core file behind
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = argument.toULongLong();
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    say("done " + command);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    WindowSet::prepareApplication();
    QList<questions::Answer> answers;
    for (int i = 1; i < argc; ++i)
        answers << (qstrcmp(argv[i], "Da") == 0 ? questions::Answer::Yes : questions::Answer::No);
    questions::setResponder([&answers](const QString &text) {
        say("asked " + text.toUtf8());
        return answers.isEmpty() ? questions::Answer::No : answers.takeFirst();
    });
    errors::setSink([](const QString &text) { say("error " + text.toUtf8()); });

    WindowSet windows;
    const SessionEnd sessionEnd([&windows] { windows.formStart()->keepNotesForRecovery(); });
    windows.formStart()->show();

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            run(*windows.formStart(), line);
        }
    });
    return QApplication::exec();
}
