// SPDX-License-Identifier: GPL-3.0-or-later
// The notes panel below the button row, and printing either panel.
#include "browser/formstart.h"

#include "common/errors.h"
#include "common/glyphs.h"
#include "browser/contentfile.h"
#include "browser/textpanel.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

namespace {

const QString NotesFile = QStringLiteral("Beleske.nuv");

TFormStart::NotesAnswer askAboutNotes(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, errors::applicationTitle(),
                    QStringLiteral("Beleske su izmenjene. Sacuvati promene?"),
                    QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Sacuvaj"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Otkazi"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return TFormStart::NotesAnswer::Save;
    if (box.clickedButton() == discard)
        return TFormStart::NotesAnswer::Discard;
    return TFormStart::NotesAnswer::Cancel;
}

} // namespace

void TFormStart::buildNotes()
{
    Memo2 = new TextPanel(QStringLiteral("Memo2"), m_client);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(0, 240, 449, 153);
    Memo2->setAccessibleName(QStringLiteral("Beleske"));
    Memo2->setVisible(false);
    Memo2->document()->setModified(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *save = addAction(PopupMenu1, QStringLiteral("Sacuvaj promene"), "Sacuvaj1");
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction *print = addAction(PopupMenu1, QStringLiteral("Stampaj"), "Stampaj1");
    errors::connectHandler(save, &QAction::triggered, this, &TFormStart::Sacuvaj1Click);
    errors::connectHandler(print, &QAction::triggered, this, &TFormStart::Stampajbeleske1Click);
    connect(Memo2, &TextPanel::contextMenuAsked, this,
            [this](const QPoint &pos) { PopupMenu1->popup(pos); });

    // Lies over BitBtn1; exactly one of the two shows.
    BitBtn14 = glyphs::makeButton(m_client, QStringLiteral("Beleske"), glyphs::notes(),
                                  BitBtn1->geometry());
    BitBtn14->setObjectName(QStringLiteral("BitBtn14"));
    BitBtn14->setAutoDefault(true);
    BitBtn14->setVisible(false);
    BitBtn1->setAccessibleDescription(QStringLiteral("Otvara beleske"));
    BitBtn14->setAccessibleDescription(QStringLiteral("Zatvara beleske"));
    errors::connectHandler(BitBtn14, &QPushButton::clicked, this, &TFormStart::BitBtn14Click);

    setTabOrder(BitBtn1, BitBtn14);
    setTabOrder(BitBtn14, Memo2);
}

void TFormStart::BitBtn1Click()
{
    Memo2->setVisible(true);
    Memo2->loadFromFile(NotesFile);
    Memo2->document()->setModified(false);
    BitBtn1->setVisible(false);
    BitBtn14->setVisible(true);
}

void TFormStart::BitBtn14Click()
{
    Memo2->setVisible(false);
    BitBtn14->setVisible(false);
    BitBtn1->setVisible(true);
}

void TFormStart::Sacuvaj1Click()
{
    // The old file stays whole until the new one is complete.
    QSaveFile file(NotesFile);
    const QByteArray bytes = content::encode(Memo2->text());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("Cannot create file %1").arg(NotesFile));
    Memo2->document()->setModified(false);
}

void TFormStart::Slovabeleski1Click()
{
    if (const auto choice = FontDialog1.execute(this))
        Memo2->setTextFont(choice->font, choice->color);
}

void TFormStart::Stampaj2Click()
{
    printPanel(*Memo1);
}

void TFormStart::Stampajbeleske1Click()
{
    printPanel(*Memo2);
}

void TFormStart::printPanel(TextPanel &panel)
{
    if (!PrintDialog1.execute(this))
        return;
    printing::printLines(PrintDialog1.printer(), panel.layoutLines(), panel.font(),
                         panel.textColor());
}

bool TFormStart::notesMayClose()
{
    if (!Memo2->document()->isModified())
        return true;
    const NotesAnswer answer = m_notesQuestion ? m_notesQuestion() : askAboutNotes(this);
    if (answer == NotesAnswer::Cancel)
        return false;
    if (answer == NotesAnswer::Save) {
        errors::guard([this] { Sacuvaj1Click(); });
        return !Memo2->document()->isModified();
    }
    return true;
}
