// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program can do to show the start text: a bare main window with a plain text
// editor holding it.
#include "firstpaint.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *edit = new QPlainTextEdit(&window);
    QFile file(QStringLiteral("Start.nuv"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    edit->setPlainText(QString::fromUtf8(file.readAll()));
    window.setCentralWidget(edit);
    window.resize(457, 260);
    new bench::FirstPaint(edit->viewport());
    window.show();
    return QApplication::exec();
}
