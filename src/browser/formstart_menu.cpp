// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"

#include "browser/menustyle.h"
#include "browser/scriptswitch.h"
#include "common/catalog.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "spelling/notesspelling.h"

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
    QAction *printMaterial = addAction(options, QStringLiteral("Štampaj gradivo"), "Stampaj2");
    errors::connectHandler(printMaterial, &QAction::triggered, this, &TFormStart::Stampaj2Click);
    QAction *printNotes = addAction(options, QStringLiteral("Štampaj beleške"), "Stampajbeleske1");
    errors::connectHandler(printNotes, &QAction::triggered, this,
                           &TFormStart::Stampajbeleske1Click);
    options->addSeparator();
    QAction *search = addAction(options, QStringLiteral("Pretraga..."), "Pretraga1");
    search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    errors::connectHandler(search, &QAction::triggered, this, &TFormStart::Pretraga1Click);
    m_saveNotesAction = addAction(options, QStringLiteral("Sačuvaj beleške"), "SacuvajBeleske1");
    m_saveNotesAction->setShortcut(QKeySequence::Save);
    m_saveNotesAction->setEnabled(false); // while the notes are closed
    errors::connectHandler(m_saveNotesAction, &QAction::triggered, this,
                           &TFormStart::SacuvajBeleske1Click);
    options->addSeparator();
    QAction *back = addAction(options, QStringLiteral("Nazad"), "Nazad1");
    back->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    errors::connectHandler(back, &QAction::triggered, this, &TFormStart::Nazad1Click);
    QAction *forward = addAction(options, QStringLiteral("Napred"), "Napred1");
    forward->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    errors::connectHandler(forward, &QAction::triggered, this, &TFormStart::Napred1Click);

    QMenu *settings = addMenu(nullptr, QStringLiteral("Po&dešavanja"), "Podesavanja1");
    QAction *materialFont = addAction(settings, QStringLiteral("Slova gradiva"), "Slova1");
    errors::connectHandler(materialFont, &QAction::triggered, this, &TFormStart::Slova1Click);
    QAction *notesFont = addAction(settings, QStringLiteral("Slova beleški"), "Slovabeleski1");
    errors::connectHandler(notesFont, &QAction::triggered, this, &TFormStart::Slovabeleski1Click);
    QAction *zoomIn = addAction(settings, QStringLiteral("Veća slova"), "Vecaslova1");
    zoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn, &QAction::triggered, this, [this] { zoomPanel(+1); });
    QAction *zoomOut = addAction(settings, QStringLiteral("Manja slova"), "Manjaslova1");
    zoomOut->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(zoomOut, &QAction::triggered, this, [this] { zoomPanel(-1); });
    QAction *zoomReset =
        addAction(settings, QStringLiteral("Izabrana veličina slova"), "Izabranavelicina1");
    zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomReset, &QAction::triggered, this, [this] { zoomPanel(0); });
    settings->addSeparator();
    m_scriptSwitch->addTo(settings);
    m_lightAction = addAction(settings, QStringLiteral("Svetla pozadina"), "Svetlapozadina1");
    m_lightAction->setCheckable(true);
    connect(m_lightAction, &QAction::toggled, this, &TFormStart::setLightBackground);
    m_notesSpelling->addTo(settings);
    settings->addSeparator();
    QAction *defaults =
        addAction(settings, QStringLiteral("Vrati podrazumevano"), "Vratipodrazumevano1");
    errors::connectHandler(defaults, &QAction::triggered, this,
                           &TFormStart::Vratipodrazumevano1Click);

    QHash<QByteArray, QMenu *> menus;
    menus.insert(catalog::RootName,
                 addMenu(nullptr, QStringLiteral("&Gradivo"), catalog::RootName));
    for (const catalog::Entry &entry : catalog::entries()) {
        QMenu *parent = menus.value(entry.parent);
        Q_ASSERT(parent);
        const QString caption = QString::fromUtf8(entry.caption);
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

    QMenu *help = addMenu(nullptr, QStringLiteral("&Pomoć"), "Pomoc1");
    QAction *guide = addAction(help, QStringLiteral("Uputstvo"), "Uputstvo1");
    guide->setShortcut(QKeySequence::HelpContents);
    errors::connectHandler(guide, &QAction::triggered, this, &TFormStart::BitBtn4Click);
}
