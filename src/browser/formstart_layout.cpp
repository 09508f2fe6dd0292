// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at any size: at the default size every control sits where the window was
// drawn; larger, the text panels take the extra width and height and the controls beside and
// below them move with their edges. Opening the notes grows the window downwards, closing them
// shrinks it back.
#include "browser/formstart.h"

#include "browser/textpanel.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <vector>

class FormStartLayout final : public QLayout
{
public:
    explicit FormStartLayout(TFormStart *form);

    // The bounding box of the visible controls at their default places: 457 x 239, or
    // 457 x 393 with the notes open.
    QSize defaultSize() const { return defaultSize(notesOpen()); }
    QSize defaultSize(bool withNotes) const;

    QSize sizeHint() const override { return defaultSize(); }
    QSize minimumSize() const override { return defaultSize(); }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    void setGeometry(const QRect &rect) override;
    // The controls are placed by hand, not through layout items.
    void addItem(QLayoutItem *) override {}
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Across
    {
        Left,    // keeps its distance from the left edge
        Centred, // keeps its place relative to the middle
        Right,   // keeps its distance from the right edge
        Wide     // takes the extra width
    };
    enum class Down
    {
        Top,      // above the material panel
        Material, // the material panel: takes the extra height (a share, with the notes)
        Below,    // below the material panel: moves down with its bottom edge
        Notes     // the notes panel: below the material, takes the other share
    };
    struct Control
    {
        QWidget *widget;
        QRect home;
        Across across;
        Down down;
    };

    bool notesOpen() const { return m_notesOpen; }
    void notesShownOrHidden(bool shown);

    // Plain widgets, not the main window's own members, since events still arrive while the
    // window is being destroyed.
    QWidget *m_window;
    QWidget *m_client;
    QWidget *m_notes;
    std::vector<Control> m_controls;
    // Follows the notes panel once the window has grown or shrunk for it, so that Qt's own
    // update when the panel appears does not grow the window first.
    bool m_notesOpen = false;
    // How much opening the notes grew the window, to give back when they close.
    int m_notesGrowth = 0;
};

FormStartLayout::FormStartLayout(TFormStart *form)
    : QLayout(form->clientArea()), m_window(form), m_client(form->clientArea()),
      m_notes(form->Memo2)
{
    setContentsMargins(0, 0, 0, 0);
    QWidget *client = form->clientArea();
    const int materialTop = form->Memo1->geometry().top();
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;
        Control c{w, w->geometry(), Across::Left,
                  w->geometry().top() > materialTop ? Down::Below : Down::Top};
        if (w == form->Label1)
            c.across = Across::Centred;
        else if (w == form->Memo1)
            c = {w, c.home, Across::Wide, Down::Material};
        else if (w == form->Memo2)
            c = {w, c.home, Across::Wide, Down::Notes};
        else if (w == form->BitBtn1 || w == form->BitBtn14 || w == form->BitBtnIzlaz)
            c.across = Across::Right;
        m_controls.push_back(c);
    }
    m_notesOpen = form->Memo2->isVisibleTo(client);
    form->Memo2->installEventFilter(this);
}

QSize FormStartLayout::defaultSize(bool withNotes) const
{
    QRect box;
    for (const Control &c : m_controls) {
        const bool shows = c.down == Down::Notes ? withNotes : c.widget->isVisibleTo(m_client);
        if (shows)
            box |= c.home;
    }
    return {box.right() + 1, box.bottom() + 1};
}

void FormStartLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QSize home = defaultSize();
    const int wider = std::max(0, rect.width() - home.width());
    const int taller = std::max(0, rect.height() - home.height());
    const bool notes = notesOpen();
    // With the notes open the two panels share the extra height, the material the odd pixel.
    const int notesTaller = notes ? taller / 2 : 0;
    const int materialTaller = taller - notesTaller;

    for (const Control &c : m_controls) {
        QRect g = c.home;
        switch (c.across) {
        case Across::Left:
            break;
        case Across::Centred:
            g.translate(wider / 2, 0);
            break;
        case Across::Right:
            g.translate(wider, 0);
            break;
        case Across::Wide:
            g.setWidth(g.width() + wider);
            break;
        }
        switch (c.down) {
        case Down::Top:
            break;
        case Down::Material:
            g.setHeight(g.height() + materialTaller);
            break;
        case Down::Below:
            g.translate(0, materialTaller);
            break;
        case Down::Notes:
            g.translate(0, materialTaller);
            g.setHeight(g.height() + notesTaller);
            break;
        }
        g.translate(rect.topLeft());
        if (c.widget->geometry() != g)
            c.widget->setGeometry(g);
    }
}

bool FormStartLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_notes) {
        if (event->type() == QEvent::ShowToParent)
            notesShownOrHidden(true);
        else if (event->type() == QEvent::HideToParent)
            notesShownOrHidden(false);
    }
    return QLayout::eventFilter(watched, event);
}

void FormStartLayout::notesShownOrHidden(bool shown)
{
    if (shown == m_notesOpen)
        return;
    const int height = m_client->height();
    const int windowHeight = m_window->height();
    int target = height;
    if (m_window->isMaximized() || m_window->isFullScreen()) {
        // The screen decides the size; the panels share it. Restored, the window grows as far
        // as the notes need, and gives that back when they close.
        const int normalHeight = m_window->normalGeometry().height() - (windowHeight - height);
        m_notesGrowth = shown ? std::max(0, defaultSize(true).height() - normalHeight) : 0;
    } else if (shown) {
        int growth = defaultSize(true).height() - defaultSize(false).height();
        // Downwards, as far as the screen has room, and at least to the default size.
        if (m_window->isVisible()) {
            if (const QScreen *screen = m_window->screen()) {
                const int room =
                    screen->availableGeometry().bottom() - m_window->frameGeometry().bottom();
                growth = std::min(growth, std::max(room, 0));
            }
        }
        target = std::max(height + growth, defaultSize(true).height());
        m_notesGrowth = target - height;
    } else {
        target = std::max(height - m_notesGrowth, defaultSize(false).height());
        m_notesGrowth = 0;
    }

    // The window's smallest size follows at once, so that it may shrink now.
    m_notesOpen = shown;
    invalidate();
    m_client->updateGeometry();
    if (QLayout *outer = m_window->layout()) {
        outer->invalidate();
        outer->activate();
    }
    if (target != height)
        m_window->resize(m_window->width(), windowHeight + target - height);
    activate();
}

void TFormStart::buildLayout()
{
    m_layout = new FormStartLayout(this);
}
