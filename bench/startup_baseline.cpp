// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program can do at start-up. With no argument: a bare main window with a plain
// text editor showing the start text, ended once the text is painted. With "bare": an empty
// window of the same size, ended once it is mapped.
#include "startupprobe.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArrayView(argv[1]) == "bare") {
        QWidget window;
        window.resize(457, 260);
        bench::StartupProbe probe;
        window.show();
        return QApplication::exec();
    }
    QMainWindow window;
    auto *edit = new QPlainTextEdit(&window);
    QFile file(QStringLiteral("Start.nuv"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    edit->setPlainText(QString::fromUtf8(file.readAll()));
    window.setCentralWidget(edit);
    window.resize(457, 260);
    bench::StartupProbe probe(edit->viewport());
    window.show();
    return QApplication::exec();
}
