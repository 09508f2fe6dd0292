// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"

#include "browser/menustyle.h"
#include "browser/scriptswitch.h"
#include "common/catalog.h"
#include "common/errors.h"
#include "common/glyphs.h"

#include <QHash>
#include <QMenu>
#include <QMenuBar>

void TFormStart::buildMenu()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->setStyle(MenuStyle::instance());

    // The first menu shows only its picture; its text is what a screen reader says.
    QMenu *program = addMenu(nullptr, QStringLiteral("Program"), "N1");
    program->menuAction()->setIcon(glyphs::menuPicture());
    QAction *exit = addAction(program, QStringLiteral("Izlaz"), "Izlaz1");
    errors::connectHandler(exit, &QAction::triggered, this, &TFormStart::BitBtnIzlazClick);

    QMenu *options = addMenu(nullptr, QStringLiteral("&Opcije"), "Opcije1");
    QAction *printMaterial = addAction(options, QStringLiteral("Stampaj gradivo"), "Stampaj2");
    errors::connectHandler(printMaterial, &QAction::triggered, this, &TFormStart::Stampaj2Click);
    QAction *printNotes = addAction(options, QStringLiteral("Stampaj beleske"), "Stampajbeleske1");
    errors::connectHandler(printNotes, &QAction::triggered, this,
                           &TFormStart::Stampajbeleske1Click);
    options->addSeparator();
    QAction *search = addAction(options, QStringLiteral("Pretraga..."), "Pretraga1");
    search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    errors::connectHandler(search, &QAction::triggered, this, &TFormStart::Pretraga1Click);

    QMenu *settings = addMenu(nullptr, QStringLiteral("Po&desavanja"), "Podesavanja1");
    QAction *materialFont = addAction(settings, QStringLiteral("Slova gradiva"), "Slova1");
    errors::connectHandler(materialFont, &QAction::triggered, this, &TFormStart::Slova1Click);
    QAction *notesFont = addAction(settings, QStringLiteral("Slova beleski"), "Slovabeleski1");
    errors::connectHandler(notesFont, &QAction::triggered, this, &TFormStart::Slovabeleski1Click);
    settings->addSeparator();
    m_scriptSwitch->addTo(settings);

    QHash<QByteArray, QMenu *> menus;
    menus.insert(catalog::RootName,
                 addMenu(nullptr, QStringLiteral("&Gradivo"), catalog::RootName));
    for (const catalog::Entry &entry : catalog::entries()) {
        QMenu *parent = menus.value(entry.parent);
        Q_ASSERT(parent);
        const QString caption = QString::fromLatin1(entry.caption);
        if (!entry.isLeaf()) {
            menus.insert(entry.objectName, addMenu(parent, caption, entry.objectName));
            continue;
        }
        // Each leaf has its own action and handler, even where two leaves share a file.
        QAction *leaf = addAction(parent, caption, entry.objectName);
        const QString file = QString::fromLatin1(entry.file);
        connect(leaf, &QAction::triggered, this,
                [this, file] { errors::guard([this, &file] { showTopic(file); }); });
    }

    QMenu *test = addMenu(nullptr, QStringLiteral("Provera &znanja"), "Proveraznanja1");
    QAction *july = addAction(test, QStringLiteral("Jul 1990"), "Jul19901");
    errors::connectHandler(july, &QAction::triggered, this, &TFormStart::Jul19901Click);
    test->addSeparator();
    // F9: no standard key of any desktop; Ctrl+P prints.
    QAction *practice = addAction(test, QStringLiteral("Vežbanje..."), "Vezbanje1");
    practice->setShortcut(QKeySequence(Qt::Key_F9));
    errors::connectHandler(practice, &QAction::triggered, this, &TFormStart::Vezbanje1Click);
    QAction *progress = addAction(test, QStringLiteral("Napredak..."), "Napredak1");
    errors::connectHandler(progress, &QAction::triggered, this, &TFormStart::Napredak1Click);

    QMenu *help = addMenu(nullptr, QStringLiteral("&Pomoc"), "Pomoc1");
    QAction *guide = addAction(help, QStringLiteral("Uputstvo"), "Uputstvo1");
    errors::connectHandler(guide, &QAction::triggered, this, &TFormStart::BitBtn4Click);
}
