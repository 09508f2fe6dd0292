// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "app/windowset.h"
#include "browser/formstart.h"
#include "common/errors.h"
#include "info/aboutbox.h"
#include "spelling/notesspelling.h"
#include "spelling/spellmarks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace shots {

void notesAndInfoShots(WindowSet &windows)
{
    TFormStart *main = windows.formStart();
    main->show();

    // Sample notes from a scratch folder, so no notes file lands among the content files.
    const QString contentDir = QDir::currentPath();
    QTemporaryDir scratch;
    QDir::setCurrent(scratch.path());
    QFile notes(QStringLiteral("Beleske.nuv"));
    if (notes.open(QIODevice::WriteOnly)) {
        notes.write("Moje beleske\r\n\r\nMetafora je preneseno znacenje: rec se upotrebljava "
                    "u znacenju druge reci na osnovu slicnosti.\r\nPrimer: zlatna kosa.");
        notes.close();
    }
    main->BitBtn1->click();
    save(QStringLiteral("main-notes"), {main});

    // Once the dictionaries have loaded, the words spelt without their marks are underlined.
    NotesSpelling *spelling = main->notesSpelling();
    spelling->setEnabled(true);
    const QDeadlineTimer deadline(30000);
    while (!spelling->isReady() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (spelling->checker().hasDictionaries()) {
        spelling->marks()->checkVisible();
        settle();

        save(QStringLiteral("main-notes-spelling"), {main});
    }
    QDir::setCurrent(contentDir);

    TAboutBox *about = windows.aboutBox();
    main->BitBtn5->click();
    save(QStringLiteral("info"), {about});
    about->OKButton->click();
    main->BitBtn14->click();
}

} // namespace shots
