// SPDX-License-Identifier: GPL-3.0-or-later
// The notes panel below the button row, and printing either panel.
#include "browser/formstart.h"

#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "common/interfacelanguage.h"
#include "common/messages.h"
#include "common/questions.h"
#include "common/usersettings.h"
#include "notes/notesdocument.h"
#include "notes/notesfile.h"
#include "notes/notesrecovery.h"
#include "spelling/notesspelling.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

TFormStart::NotesAnswer askAboutNotes(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, errors::applicationTitle(), messages::notesModified(),
                    QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(messages::saveAnswer(), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(messages::discardAnswer(), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(messages::cancelAnswer(), QMessageBox::RejectRole);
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
    ui::accessibleName(Memo2, QStringLiteral("Beleške"));
    Memo2->setVisible(false);
    Memo2->document()->setModified(false);
    // The notes never grow past what the next start can read back.
    Memo2->setCapacity(content::Capacity);
    connect(Memo2, &TextPanel::capacityReached, this,
            [] { errors::report(messages::notesFull()); });
    connect(&ui::InterfaceLanguage::instance(), &ui::InterfaceLanguage::scriptChanged, this,
            [this] { sayWhyNotesReadOnly(); });
    // What a save killed half-way left; with the lock free, nobody is writing it.
    notes::Document::removeLeftovers();

    m_notesRecovery = new NotesRecovery([this] { return Memo2->text(); },
                                        [this] { return Memo2->document()->isModified(); }, this);
    connect(Memo2->document(), &QTextDocument::contentsChanged, m_notesRecovery, [this] {
        if (!m_replacingNotes)
            m_notesRecovery->schedule();
    });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *save = addAction(PopupMenu1, QStringLiteral("Sačuvaj promene"), "Sacuvaj1");
    PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N2"));
    QAction *print = addAction(PopupMenu1, QStringLiteral("Štampaj"), "Stampaj1");
    errors::connectHandler(save, &QAction::triggered, this, &TFormStart::Sacuvaj1Click);
    errors::connectHandler(print, &QAction::triggered, this, &TFormStart::Stampajbeleske1Click);
    connect(Memo2, &TextPanel::contextMenuAsked, this, [this](const QPoint &pos) {
        m_notesSpelling->prepareMenu(PopupMenu1, pos);
        PopupMenu1->popup(pos);
    });

    // Lies over BitBtn1; exactly one of the two shows.
    BitBtn14 = glyphs::makeButton(m_client, QStringLiteral("Beleške"), glyphs::notes(),
                                  BitBtn1->geometry());
    ui::caption(BitBtn14, QStringLiteral("Beleške"));
    BitBtn14->setObjectName(QStringLiteral("BitBtn14"));
    BitBtn14->setAutoDefault(true);
    BitBtn14->setVisible(false);
    ui::follow(BitBtn14, [this] {
        BitBtn1->setAccessibleDescription(ui::text(QStringLiteral("Otvara beleške")));
        BitBtn14->setAccessibleDescription(ui::text(QStringLiteral("Zatvara beleške")));
    });
    connect(Memo2->document(), &QTextDocument::modificationChanged, this,
            &TFormStart::notesModifiedChanged);
    errors::connectHandler(BitBtn14, &QPushButton::clicked, this, &TFormStart::BitBtn14Click);

    setTabOrder(BitBtn1, BitBtn14);
    setTabOrder(BitBtn14, Memo2);
}

void TFormStart::BitBtn1Click()
{
    Memo2->setVisible(true);
    // Whatever the opening finds, it ends in the open state, so the panel can be closed again.
    const auto toOpenState = qScopeGuard([this] {
        BitBtn1->setVisible(false);
        BitBtn14->setVisible(true);
        // Typing goes into the notes, not to the buttons, where a space would press one.
        Memo2->setFocus();
    });
    // Unsaved edits are never thrown away: the panel shows them as it was.
    if (Memo2->document()->isModified())
        return;
    readNotes();
    offerRecoveredNotes();
}

void TFormStart::readNotes()
{
    try {
        replaceNotes(m_notes.open(), false);
        m_notesLoaded = true;
    } catch (const AppError &e) {
        // The panel keeps the notes it showed; its initial text is no notes, and saving it
        // would write it into the file.
        if (!m_notesLoaded)
            replaceNotes(QString(), false);
        errors::report(e.message());
    }
    Memo2->document()->setModified(false);
    // Another copy of the program edits them: this one shows them as they were read.
    const bool elsewhere = m_notes.heldElsewhere();
    Memo2->setReadOnly(elsewhere);
    sayWhyNotesReadOnly();
    if (elsewhere)
        errors::inform(notes::Document::openElsewhereMessage());
}

void TFormStart::sayWhyNotesReadOnly()
{
    const QString why =
        m_notes.heldElsewhere() ? notes::Document::openElsewhereMessage() : QString();
    Memo2->setToolTip(why);
    Memo2->setAccessibleDescription(why);
}

void TFormStart::replaceNotes(const QString &text, bool edited)
{
    // Text from a file is no edit to keep a copy of; the recovered one is in its file already.
    const QScopedValueRollback replacing(m_replacingNotes, true);
    Memo2->setText(text);
    Memo2->document()->setModified(edited);
}

void TFormStart::offerRecoveredNotes()
{
    // The copy of another running copy's edits is no leftover.
    if (m_notes.heldElsewhere() || !NotesRecovery::isPending())
        return;
    // Only "Ne" throws the copy away; Escape or closing the box keeps it for the next time.
    const questions::Answer answer =
        questions::ask(this, messages::recoveryQuestion(), questions::Default::Yes,
                       questions::Escape::MeansNoAnswer);
    // Ending meanwhile is no answer: the file stays for the next start.
    if (m_ending || answer == questions::Answer::None)
        return;
    if (answer == questions::Answer::No) {
        m_notesRecovery->discard();
        return;
    }
    replaceNotes(NotesRecovery::read(), true);
}

void TFormStart::BitBtn14Click()
{
    const bool hadFocus = BitBtn14->hasFocus() || Memo2->hasFocus();
    Memo2->setVisible(false);
    BitBtn14->setVisible(false);
    BitBtn1->setVisible(true);
    // The same key opens them again, rather than the focus moving on to "Izlaz".
    if (hadFocus)
        BitBtn1->setFocus();
}

void TFormStart::Sacuvaj1Click()
{
    if (m_notes.heldElsewhere())
        throw AppError(notes::Document::openElsewhereMessage());
    const QByteArray bytes = notes::encodeForSaving(Memo2->text());
    const notes::Document::Consent consent = m_notes.consentNeeded();
    if (consent != notes::Document::Consent::NotNeeded) {
        // Shown in the interface's script; the file name stays as it is.
        const QString question = consent == notes::Document::Consent::Unread
                                     ? messages::notesUnreadableReplace(notes::FileName)
                                     : messages::notesChangedReplace(notes::FileName);
        const questions::Answer answer = questions::ask(this, question, questions::Default::No);
        if (m_ending || answer != questions::Answer::Yes)
            return;
    }
    m_notes.save(bytes);
    Memo2->document()->setModified(false);
    m_notesRecovery->discard();
}

void TFormStart::Slovabeleski1Click()
{
    if (const auto choice =
            FontDialog1.execute(this, {Memo2->chosenFont(), Memo2->chosenColor()})) {
        Memo2->setTextFont(choice->font, choice->color);
        UserSettings::instance().setPanelFont(UserSettings::Panel::Notes, choice->font);
        UserSettings::instance().setPanelColor(UserSettings::Panel::Notes, choice->color);
    }
}

void TFormStart::Stampaj2Click()
{
    printPanel(*Memo1);
}

void TFormStart::Stampajbeleske1Click()
{
    // Never opened, the panel holds only its initial text: print the saved notes instead.
    if (!m_notes.wasOpened()) {
        replaceNotes(notes::Document::savedText(), false);
        m_notesLoaded = true;
    }
    printPanel(*Memo2);
}

void TFormStart::printPanel(TextPanel &panel)
{
    if (!PrintDialog1.execute(this))
        return;
    printing::printParagraphs(PrintDialog1.printer(), panel.layoutParagraphs(), panel.font(),
                              panel.textColor(), this);
}

bool TFormStart::notesMayClose()
{
    if (m_ending || !Memo2->document()->isModified())
        return true;
    const NotesAnswer answer = m_notesQuestion ? m_notesQuestion() : askAboutNotes(this);
    if (answer == NotesAnswer::Cancel)
        return false;
    if (answer == NotesAnswer::Save) {
        errors::guard([this] { Sacuvaj1Click(); });
        return !Memo2->document()->isModified();
    }
    m_notesRecovery->discard();
    return true;
}

void TFormStart::keepNotesForRecovery() noexcept
{
    m_ending = true;
    try {
        m_notesRecovery->writeNow();
    } catch (const std::exception &e) {
        // The program is ending and a message box would hold it up: the log is all there is.
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("The unsaved notes could not be kept");
    }
}
