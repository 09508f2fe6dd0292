// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the program's start-up: the main window built plainly with the same
// controls, menus (the whole catalog), fonts, glyphs and start text, and nothing else: no
// settings, no recovery check, no windows built later, no caption bindings. Ended once the
// text is painted.
#include "common/catalog.h"
#include "common/contentfile.h"
#include "common/glyphs.h"
#include "startupprobe.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varelok"));

    QMenuBar *bar = window.menuBar();
    QMenu *program = bar->addMenu(QStringLiteral("Program"));
    program->menuAction()->setIcon(glyphs::menuPicture());
    program->addAction(QStringLiteral("Izlaz"));
    QMenu *options = bar->addMenu(QStringLiteral("&Opcije"));
    for (const char *entry : {"Štampaj gradivo", "Štampaj beleške", "-", "Pretraga...",
                              "Sačuvaj beleške", "-", "Nazad", "Napred"})
        entry[0] == '-' ? (void)options->addSeparator()
                        : (void)options->addAction(QString::fromUtf8(entry));
    QMenu *settings = bar->addMenu(QStringLiteral("Po&dešavanja"));
    for (const char *entry :
         {"Slova gradiva", "Slova beleški", "Veća slova", "Manja slova", "Izabrana veličina slova",
          "-", "Ćirilica", "Svetla pozadina", "-", "Vrati podrazumevano"})
        entry[0] == '-' ? (void)settings->addSeparator()
                        : (void)settings->addAction(QString::fromUtf8(entry));
    QHash<QByteArray, QMenu *> menus;
    menus.insert(catalog::RootName, bar->addMenu(QStringLiteral("&Gradivo")));
    for (const catalog::Entry &entry : catalog::entries()) {
        QMenu *parent = menus.value(entry.parent);
        if (entry.isLeaf())
            parent->addAction(QString::fromUtf8(entry.caption));
        else
            menus.insert(entry.objectName, parent->addMenu(QString::fromUtf8(entry.caption)));
    }
    bar->addMenu(QStringLiteral("Provera &znanja"))->addAction(QStringLiteral("Jul 1990"));
    bar->addMenu(QString::fromUtf8("&Pomoć"))->addAction(QStringLiteral("Uputstvo"));

    auto *client = new QWidget;
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    pal.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    client->setPalette(pal);
    QFont small(QStringLiteral("Times New Roman"));
    small.setPixelSize(12);
    client->setFont(small);
    window.setCentralWidget(client);

    auto *title = new QLabel(QStringLiteral("Varelok"), client);
    title->setGeometry(184, 0, 92, 22);
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);

    QFont panelFont(QStringLiteral("Times New Roman"));
    panelFont.setPixelSize(13);
    panelFont.setBold(true);
    QPalette panelPal;
    panelPal.setColor(QPalette::Base, Qt::black);
    panelPal.setColor(QPalette::Text, QColor(0, 255, 0));
    auto *memo1 = new QPlainTextEdit(client);
    auto *memo2 = new QPlainTextEdit(QStringLiteral("Memo2"), client);
    for (QPlainTextEdit *memo : {memo1, memo2}) {
        memo->setFont(panelFont);
        memo->setPalette(panelPal);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    memo1->setGeometry(0, 24, 457, 185);
    memo2->setGeometry(0, 240, 449, 153);
    memo2->hide();
    memo1->setPlainText(content::decode(content::read(QStringLiteral("Start.nuv"))));

    glyphs::makeButton(client, QString::fromUtf8("Pomoć"), glyphs::help(), {0, 208, 57, 31});
    glyphs::makeButton(client, QStringLiteral("Info"), glyphs::help(), {64, 208, 57, 31});
    glyphs::makeButton(client, QString::fromUtf8("Beleške"), glyphs::notes(), {312, 208, 63, 31});
    glyphs::makeButton(client, QString::fromUtf8("Beleške"), glyphs::notes(), {312, 208, 63, 31})
        ->hide();
    glyphs::makeButton(client, QStringLiteral("Izlaz"), glyphs::ignore(), {384, 208, 60, 31});
    client->setMinimumSize(457, 239);

    bench::StartupProbe probe(memo1->viewport());
    window.show();
    return QApplication::exec();
}
