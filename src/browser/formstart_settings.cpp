// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window remembers from one run to the next, and the habits of a desktop
// program: Ctrl+S, zoom, going back and forward through the topics, a light background.
#include "browser/formstart.h"

#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/placement.h"
#include "common/usersettings.h"
#include "notes/notesrecovery.h"
#include "search/searchwindow.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>

namespace {

// The panels' look as the part describes it: lime Times New Roman 13 px bold on black.
FontChoice defaultPanelLook()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(true);
    return {font, QColor(0x00, 0xFF, 0x00)};
}

} // namespace

void TFormStart::restoreSettings()
{
    UserSettings &settings = UserSettings::instance();
    connect(&settings, &UserSettings::wasReset, this, [this] { applyPreferences(); });
    applyPreferences();

    // Mouse buttons Back and Forward, wherever they are pressed in this window.
    qApp->installEventFilter(this);
    Memo2->installEventFilter(this);
    for (TextPanel *panel : {Memo1, Memo2}) {
        const auto which =
            panel == Memo1 ? UserSettings::Panel::Material : UserSettings::Panel::Notes;
        connect(panel, &TextPanel::zoomChanged, this,
                [which](int steps) { UserSettings::instance().setZoom(which, steps); });
    }
    connect(&ui::InterfaceLanguage::instance(), &ui::InterfaceLanguage::scriptChanged, this,
            [](ui::Script script) { UserSettings::instance().setScript(script); });

    // A place that no screen shows any more is no place: the window is centred instead.
    if (const auto place = settings.mainWindow()) {
        const QRect fitted = fitOnScreens(place->normal, availableScreenAreas());
        if (!fitted.isEmpty()) {
            resize(fitted.size().expandedTo(minimumSizeHint()));
            move(fitted.topLeft());
            m_placed = true;
        }
        if (place->maximized)
            setWindowState(windowState() | Qt::WindowMaximized);
    }
}

// Script, fonts, colours, zoom and background as the settings hold them: also what
// "Vrati podrazumevano" comes back to.
void TFormStart::applyPreferences()
{
    const UserSettings &settings = UserSettings::instance();
    m_scriptSwitch->setScript(settings.script());
    for (TextPanel *panel : {Memo1, Memo2}) {
        const auto which =
            panel == Memo1 ? UserSettings::Panel::Material : UserSettings::Panel::Notes;
        const FontChoice look = defaultPanelLook();
        const QFont font = settings.panelFont(which).value_or(look.font);
        const QColor color = settings.panelColor(which).value_or(look.color);
        if (font != panel->chosenFont() || color != panel->chosenColor())
            panel->setTextFont(font, color);
        panel->setZoom(settings.zoom(which));
    }
    // Shown as the settings hold it, not written back to them.
    const bool light = settings.lightBackground();
    Memo1->setLightBackground(light);
    Memo2->setLightBackground(light);
    const QSignalBlocker quiet(m_lightAction);
    m_lightAction->setChecked(light);
}

void TFormStart::Vratipodrazumevano1Click()
{
    UserSettings::instance().resetToDefaults();
    if (isMaximized())
        showNormal();
    resize(minimumSizeHint());
    centreOnScreen(this);
    if (m_searchWindow)
        m_searchWindow->placeAnew();
}

void TFormStart::setLightBackground(bool light)
{
    Memo1->setLightBackground(light);
    Memo2->setLightBackground(light);
    UserSettings::instance().setLightBackground(light);
}

void TFormStart::resumeSession()
{
    // The notes as they were left; a recovery copy is offered on opening them.
    if (UserSettings::instance().notesOpen() || NotesRecovery::isPending())
        BitBtn1Click();
}

void TFormStart::saveSession()
{
    UserSettings &settings = UserSettings::instance();
    settings.setMainWindow({normalGeometry(), isMaximized()});
    settings.setLastTopic(currentTopic(), Memo1->topParagraph());
    settings.setNotesOpen(Memo2->isVisibleTo(m_client));
    if (m_searchWindow && m_searchWindow->wasPlaced())
        settings.setSearchWindow(m_searchWindow->frameGeometry());
    settings.sync();
}

void TFormStart::SacuvajBeleske1Click()
{
    if (Memo2->isVisibleTo(m_client))
        Sacuvaj1Click();
}

void TFormStart::notesModifiedChanged(bool modified)
{
    setWindowModified(modified);
}

void TFormStart::goTo(const TopicHistory::Place &place)
{
    Memo1->setVisible(true);
    m_scriptSwitch->load(place.file);
    Memo1->showParagraphAtTop(place.paragraph);
    UserSettings::instance().setLastTopic(place.file, place.paragraph);
    noteTopicShown(place.file);
}

void TFormStart::Nazad1Click()
{
    const int here = Memo1->topParagraph();
    if (const auto place = m_history.back(here)) {
        try {
            goTo(*place);
        } catch (...) {
            m_history.forward(place->paragraph); // stays where it was
            throw;
        }
    }
}

void TFormStart::Napred1Click()
{
    const int here = Memo1->topParagraph();
    if (const auto place = m_history.forward(here)) {
        try {
            goTo(*place);
        } catch (...) {
            m_history.back(place->paragraph);
            throw;
        }
    }
}

void TFormStart::zoomPanel(int steps)
{
    // The panel under the mouse, else the one with the focus, else the study text.
    TextPanel *panel = Memo1;
    const QPoint mouse = QCursor::pos();
    if (Memo2->isVisible() && Memo2->rect().contains(Memo2->mapFromGlobal(mouse)))
        panel = Memo2;
    else if (!Memo1->rect().contains(Memo1->mapFromGlobal(mouse)) && Memo2->hasFocus())
        panel = Memo2;
    if (steps == 0)
        panel->setZoom(0);
    else
        panel->zoomBy(steps);
}

bool TFormStart::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this &&
            (mouse->button() == Qt::BackButton || mouse->button() == Qt::ForwardButton)) {
            errors::guard(
                [&] { mouse->button() == Qt::BackButton ? Nazad1Click() : Napred1Click(); });
            return true;
        }
        break;
    }
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched == Memo2)
            m_saveNotesAction->setEnabled(event->type() == QEvent::ShowToParent);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
