// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the program's start-up: the main window built plainly with the same
// controls, menus (the whole catalog, every entry and key), context menus, fonts, glyphs,
// window picture and start text, and nothing else: no settings, no recovery check, no windows
// built later, no caption bindings. Ended once the text is painted.
#include "common/catalog.h"
#include "common/contentfile.h"
#include "common/glyphs.h"
#include "startupprobe.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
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

    // The window's picture, as the program's windows have it.
    QApplication::setWindowIcon(glyphs::application());

    // A menu's entries: a caption and its keys, "-" for a separator, a leading "+" for an
    // entry that is checked on and off.
    struct Item
    {
        const char *caption;
        QList<QKeySequence> keys = {};
    };
    const auto fill = [](QMenu *menu, std::initializer_list<Item> items) {
        for (const Item &item : items) {
            if (item.caption[0] == '-') {
                menu->addSeparator();
                continue;
            }
            const bool checkable = item.caption[0] == '+';
            QAction *action = menu->addAction(QString::fromUtf8(item.caption + checkable));
            action->setCheckable(checkable);
            action->setShortcuts(item.keys);
        }
    };
    QMenuBar *bar = window.menuBar();
    QMenu *program = bar->addMenu(QStringLiteral("Program"));
    program->menuAction()->setIcon(glyphs::menuPicture());
    program->addAction(QStringLiteral("Izlaz"));
    fill(bar->addMenu(QStringLiteral("&Opcije")),
         {{"Štampaj gradivo"},
          {"Štampaj beleške"},
          {"-"},
          {"Pretraga...", {QKeySequence(Qt::CTRL | Qt::Key_F)}},
          {"Sačuvaj beleške", {QKeySequence::Save}},
          {"-"},
          {"Nazad", {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)}},
          {"Napred", {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)}}});
    fill(bar->addMenu(QStringLiteral("Po&dešavanja")),
         {{"Slova gradiva"},
          {"Slova beleški"},
          {"Veća slova",
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
          {"Manja slova", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
          {"Izabrana veličina slova", {QKeySequence(Qt::CTRL | Qt::Key_0)}},
          {"-"},
          {"+Ćirilica"},
          {"+Svetla pozadina"},
          {"+Provera pravopisa"},
          {"-"},
          {"Vrati podrazumevano"}});
    QHash<QByteArray, QMenu *> menus;
    menus.insert(catalog::RootName, bar->addMenu(QStringLiteral("&Gradivo")));
    for (const catalog::Entry &entry : catalog::entries()) {
        QMenu *parent = menus.value(entry.parent);
        if (entry.isLeaf())
            parent->addAction(QString::fromUtf8(entry.caption));
        else
            menus.insert(entry.objectName, parent->addMenu(QString::fromUtf8(entry.caption)));
    }
    fill(bar->addMenu(QStringLiteral("Provera &znanja")),
         {{"Jul 1990"}, {"-"}, {"Vežbanje...", {QKeySequence(Qt::Key_F9)}}, {"Napredak..."}});
    fill(bar->addMenu(QString::fromUtf8("&Pomoć")), {{"Uputstvo", {QKeySequence::HelpContents}}});
    // The next and previous search hits, keys of the window without a menu entry.
    for (const QKeySequence &key :
         {QKeySequence(Qt::Key_F3), QKeySequence(Qt::SHIFT | Qt::Key_F3)}) {
        auto *hit = new QAction(&window);
        hit->setShortcut(key);
        window.addAction(hit);
    }
    // The panels' context menus.
    fill(new QMenu(&window), {{"Štampaj"}});
    fill(new QMenu(&window), {{"Sačuvaj promene"}, {"-"}, {"Štampaj"}});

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
    title->setAlignment(Qt::AlignCenter);
    QPalette titlePal = title->palette();
    titlePal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    title->setPalette(titlePal);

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
        memo->setTabChangesFocus(true);
    }
    memo1->setAccessibleName(QStringLiteral("Gradivo"));
    memo2->setAccessibleName(QString::fromUtf8("Beleške"));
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
