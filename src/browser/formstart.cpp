// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"

#include "browser/menustyle.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "common/interfacelanguage.h"
#include "common/placement.h"
#include "common/searchfold.h"
#include "common/usersettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextCursor>

namespace {

const QColor Lime(0x00, 0xFF, 0x00);

QFont timesNewRoman(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

TFormStart::TFormStart(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormStart"));
    // The mark shows while the notes hold unsaved edits.
    ui::windowTitle(this, QStringLiteral("Varelok[*]"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    buildControls();
    buildSpelling();
    m_scriptSwitch = new ScriptSwitch(Memo1, this);
    buildMenu();
    buildSearch();
    restoreSettings();

    errors::guard([this] { FormCreate(); });
}

TFormStart::~TFormStart() = default;

void TFormStart::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setAutoFillBackground(true);
    setCentralWidget(m_client);
    // Black with white text; the menu bar keeps the desktop's colours and font.
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::ButtonText, Qt::white);
    // White captions need a dark face to be legible.
    pal.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    m_client->setPalette(pal);
    m_client->setFont(timesNewRoman(12));

    Label1 = new QLabel(m_client);
    Label1->setObjectName(QStringLiteral("Label1"));
    ui::caption(Label1, QStringLiteral("Varelok"));
    Label1->setGeometry(184, 0, 92, 22);
    Label1->setAlignment(Qt::AlignCenter);
    QFont titleFont = timesNewRoman(19);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    Label1->setFont(titleFont);
    QPalette titlePal = Label1->palette();
    titlePal.setColor(QPalette::WindowText, Lime);
    Label1->setPalette(titlePal);

    Memo1 = new TextPanel(QStringLiteral("Memo1"), m_client);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(0, 24, 457, 185);
    ui::accessibleName(Memo1, QStringLiteral("Gradivo"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    QAction *printMaterial = addAction(PopupMenu2, QStringLiteral("Štampaj"), "Stampaj3");
    errors::connectHandler(printMaterial, &QAction::triggered, this, &TFormStart::Stampaj2Click);
    connect(Memo1, &TextPanel::contextMenuAsked, this,
            [this](const QPoint &pos) { PopupMenu2->popup(pos); });

    BitBtn4 =
        glyphs::makeButton(m_client, QStringLiteral("Pomoć"), glyphs::help(), {0, 208, 57, 31});
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 =
        glyphs::makeButton(m_client, QStringLiteral("Info"), glyphs::help(), {64, 208, 57, 31});
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn1 = glyphs::makeButton(m_client, QStringLiteral("Beleške"), glyphs::notes(),
                                 {312, 208, 63, 31});
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnIzlaz =
        glyphs::makeButton(m_client, QStringLiteral("Izlaz"), glyphs::ignore(), {384, 208, 60, 31});
    BitBtnIzlaz->setObjectName(QStringLiteral("BitBtnIzlaz"));
    for (QPushButton *button : {BitBtn4, BitBtn5, BitBtn1, BitBtnIzlaz})
        ui::caption(button, button->text());
    // A focused button answers Enter as well as Space; no button is the default.
    for (QPushButton *button : {BitBtn4, BitBtn5, BitBtn1, BitBtnIzlaz})
        button->setAutoDefault(true);

    errors::connectHandler(BitBtnIzlaz, &QPushButton::clicked, this, &TFormStart::BitBtnIzlazClick);
    errors::connectHandler(BitBtn4, &QPushButton::clicked, this, &TFormStart::BitBtn4Click);
    errors::connectHandler(BitBtn5, &QPushButton::clicked, this, &TFormStart::BitBtn5Click);
    errors::connectHandler(BitBtn1, &QPushButton::clicked, this, &TFormStart::BitBtn1Click);

    setTabOrder(BitBtnIzlaz, BitBtn4);
    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(BitBtn5, Memo1);
    setTabOrder(Memo1, BitBtn1);
    buildNotes();
    BitBtnIzlaz->setFocus();

    buildLayout();
}

QMenu *TFormStart::addMenu(QMenu *parent, const QString &caption, const char *objectName)
{
    // Named and captioned before it is added, so that no menu is told of the change.
    auto *menu = new QMenu(parent ? static_cast<QWidget *>(parent) : menuBar());
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName));
    ui::caption(menu, caption);
    if (parent)
        parent->addMenu(menu);
    else
        menuBar()->addMenu(menu);
    // The style draws the arrows of submenu entries: only a menu that holds a submenu needs
    // it, and setting a style is no small part of building the catalog.
    if (parent && parent->style() != MenuStyle::instance())
        parent->setStyle(MenuStyle::instance());
    return menu;
}

QAction *TFormStart::addAction(QMenu *menu, const QString &caption, const char *objectName)
{
    auto *action = new QAction(menu);
    action->setObjectName(QLatin1String(objectName));
    ui::caption(action, caption);
    menu->addAction(action);
    return action;
}

void TFormStart::setPeers(Peer aboutBox, Peer testWindow)
{
    m_aboutBox = std::move(aboutBox);
    m_testWindow = std::move(testWindow);
}

void TFormStart::setPracticePeers(Opener practice, Opener progress)
{
    m_practice = std::move(practice);
    m_progress = std::move(progress);
}

void TFormStart::FormCreate()
{
    // The topic of the last run, at its reading place; the start text when there is none or it
    // cannot be read now.
    const QString last = UserSettings::instance().lastTopic();
    if (!last.isEmpty() && last != QLatin1String("Start.nuv")) {
        try {
            m_scriptSwitch->load(last);
            const int paragraph = UserSettings::instance().readingPlace();
            if (paragraph > 0)
                Memo1->showParagraphAtTop(paragraph);
            m_history.start({last, paragraph});
            m_currentTopic = last;
            return;
        } catch (const AppError &) {
            // Gone since: the start text instead, without a word about it.
        }
    }
    m_history.start({QStringLiteral("Start.nuv"), 0});
    m_scriptSwitch->load(QStringLiteral("Start.nuv"));
    m_currentTopic = QStringLiteral("Start.nuv");
}

void TFormStart::showTopic(const QString &fileName)
{
    Memo1->setVisible(true);
    const int leftAt = Memo1->topParagraph();
    m_scriptSwitch->load(fileName);
    // Only once it is shown: a file that cannot be read is no place to go back to.
    m_history.show(fileName, leftAt);
    UserSettings::instance().setLastTopic(fileName, 0);
    noteTopicShown(fileName);
}

void TFormStart::noteTopicShown(const QString &fileName)
{
    if (fileName != m_currentTopic) {
        m_currentTopic = fileName;
        emit topicShown(fileName);
    }
}

bool TFormStart::showTopicAt(const QString &fileName, const QString &passage)
{
    showTopic(fileName);
    raise();
    activateWindow();
    Memo1->setFocus(Qt::OtherFocusReason);
    const searchfold::Folded text(Memo1->toPlainText());
    const QStringList words = searchfold::fold(passage).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    QStringList escaped;
    for (const QString &w : words)
        escaped << QRegularExpression::escape(w);
    const QRegularExpression pattern(escaped.join(QStringLiteral("\\s+")));
    const QRegularExpressionMatch found = pattern.match(text.text());
    if (!found.hasMatch())
        return false;
    const searchfold::Range range = text.original(found.capturedStart(), found.capturedEnd());
    QTextCursor cursor = Memo1->textCursor();
    cursor.setPosition(int(range.start));
    cursor.setPosition(int(range.start + range.length), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->centerCursor();
    return true;
}

void TFormStart::BitBtnIzlazClick()
{
    close();
}

void TFormStart::BitBtn4Click()
{
    showTopic(QStringLiteral("Start.nuv"));
}

void TFormStart::BitBtn5Click()
{
    QWidget *aboutBox = m_aboutBox ? m_aboutBox() : nullptr;
    if (!aboutBox)
        return;
    aboutBox->show();
    aboutBox->raise();
    aboutBox->activateWindow();
}

void TFormStart::Slova1Click()
{
    if (const auto choice =
            FontDialog1.execute(this, {Memo1->chosenFont(), Memo1->chosenColor()})) {
        Memo1->setTextFont(choice->font, choice->color);
        UserSettings::instance().setPanelFont(UserSettings::Panel::Material, choice->font);
        UserSettings::instance().setPanelColor(UserSettings::Panel::Material, choice->color);
    }
}

void TFormStart::Jul19901Click()
{
    QWidget *testWindow = m_testWindow ? m_testWindow() : nullptr;
    if (!testWindow)
        return;
    testWindow->show();
    testWindow->raise();
    testWindow->activateWindow();
    hide();
}

void TFormStart::Vezbanje1Click()
{
    if (m_practice)
        m_practice();
}

void TFormStart::Napredak1Click()
{
    if (m_progress)
        m_progress();
}

void TFormStart::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void TFormStart::closeEvent(QCloseEvent *event)
{
    // When the question itself fails, the notes are not known to be safe: stay open.
    bool mayClose = false;
    errors::guard([&] { mayClose = notesMayClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    saveSession();
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::exit(0);
}
