// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"

#include "browser/menustyle.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "common/placement.h"
#include "common/searchfold.h"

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
    setWindowTitle(QStringLiteral("Varelok"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    buildControls();
    m_scriptSwitch = new ScriptSwitch(Memo1, this);
    buildMenu();
    buildSearch();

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

    Label1 = new QLabel(QStringLiteral("Varelok"), m_client);
    Label1->setObjectName(QStringLiteral("Label1"));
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
    Memo1->setAccessibleName(QStringLiteral("Gradivo"));

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    QAction *printMaterial = addAction(PopupMenu2, QStringLiteral("Stampaj"), "Stampaj3");
    errors::connectHandler(printMaterial, &QAction::triggered, this, &TFormStart::Stampaj2Click);
    connect(Memo1, &TextPanel::contextMenuAsked, this,
            [this](const QPoint &pos) { PopupMenu2->popup(pos); });

    BitBtn4 =
        glyphs::makeButton(m_client, QStringLiteral("Help"), glyphs::help(), {0, 208, 57, 31});
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 =
        glyphs::makeButton(m_client, QStringLiteral("Info"), glyphs::help(), {64, 208, 57, 31});
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn1 = glyphs::makeButton(m_client, QStringLiteral("Beleske"), glyphs::notes(),
                                 {312, 208, 63, 31});
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtnIzlaz =
        glyphs::makeButton(m_client, QStringLiteral("Izlaz"), glyphs::ignore(), {384, 208, 60, 31});
    BitBtnIzlaz->setObjectName(QStringLiteral("BitBtnIzlaz"));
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
    QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QLatin1String(objectName));
    menu->menuAction()->setObjectName(QLatin1String(objectName));
    menu->setStyle(MenuStyle::instance());
    return menu;
}

QAction *TFormStart::addAction(QMenu *menu, const QString &caption, const char *objectName)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(objectName));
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
    m_scriptSwitch->load(QStringLiteral("Start.nuv"));
    m_currentTopic = QStringLiteral("Start.nuv");
}

void TFormStart::showTopic(const QString &fileName)
{
    Memo1->setVisible(true);
    m_scriptSwitch->load(fileName);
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
    if (const auto choice = FontDialog1.execute(this, {Memo1->font(), Memo1->textColor()}))
        Memo1->setTextFont(choice->font, choice->color);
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
    // Closing the main window ends the program, whatever else is open.
    QCoreApplication::exit(0);
}
