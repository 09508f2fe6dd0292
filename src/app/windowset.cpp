// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"

#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "common/interfacelanguage.h"
#include "info/aboutbox.h"
#include "practice/practicedata.h"
#include "practice/practicewindow.h"
#include "practice/progresswindow.h"
#include "quiz/form3.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>

namespace {

// A standard icon that is looked up in the style only when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (m_icon.isNull())
            m_icon = m_style->standardIcon(m_which);
        return m_icon;
    }

    const QStyle *m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

// The desktop's style, except that the menu bar's overflow arrow is loaded when it is first
// shown. Every menu bar asks for that arrow when it is built, and loading the picture makes Qt
// load every image-format plugin: start-up paid for an arrow that shows only when the menus
// do not fit.
class StartupStyle final : public QProxyStyle
{
public:
    explicit StartupStyle(const QString &key) : QProxyStyle(key) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredIconEngine(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

// A window in the script chosen for the study texts, from now on.
template <typename Window> void followScript(ScriptSwitch *scripts, Window *window)
{
    window->setScript(scripts->script());
    QObject::connect(scripts, &ScriptSwitch::scriptChanged, window, &Window::setScript);
}

} // namespace

void WindowSet::prepareApplication()
{
    QApplication::setStyle(new StartupStyle(QApplication::style()->name()));
    QApplication::setApplicationName(QStringLiteral("varelok"));
    QApplication::setWindowIcon(glyphs::application());
    // Only closing the main window ends the program; the test window hides it meanwhile.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs and buttons in Serbian, before any window asks for a string.
    ui::InterfaceLanguage::instance().installQtTranslation();
}

WindowSet::WindowSet() : m_formStart(std::make_unique<TFormStart>())
{
    m_formStart->setPeers([this] { return static_cast<QWidget *>(aboutBox()); },
                          [this] { return static_cast<QWidget *>(form3()); });
    m_formStart->setPracticePeers([this] { practiceWindow()->present(); },
                                  [this] { progressWindow()->present(); });
}

WindowSet::~WindowSet() = default;

TAboutBox *WindowSet::aboutBox()
{
    if (!m_aboutBox) {
        m_aboutBox = std::make_unique<TAboutBox>();
        m_aboutBox->setMainWindow(m_formStart.get());
    }
    return m_aboutBox.get();
}

TForm3 *WindowSet::form3()
{
    if (!m_form3) {
        m_form3 = std::make_unique<TForm3>();
        m_form3->setMainWindow(m_formStart.get());
        followScript(m_formStart->scriptSwitch(), m_form3.get());
        // The review's rows open their study texts in the main window.
        TFormStart *main = m_formStart.get();
        QObject::connect(m_form3.get(), &TForm3::topicRequested, main,
                         [main](const QString &fileName) {
                             errors::guard([&] { main->showTopic(fileName); });
                             main->show();
                             main->raise();
                             main->activateWindow();
                         });
        // Each finished run is kept with the practice progress; after the closing screen is up.
        QObject::connect(
            m_form3.get(), &TForm3::testFinished, m_form3.get(),
            [this](int score, int seconds) {
                errors::guard([&] { practiceData().recordTest(m_form3.get(), score, seconds); });
            },
            Qt::QueuedConnection);
    }
    return m_form3.get();
}

practice::PracticeData &WindowSet::practiceData()
{
    if (!m_practiceData)
        m_practiceData = std::make_unique<practice::PracticeData>();
    return *m_practiceData;
}

PracticeWindow *WindowSet::practiceWindow()
{
    if (!m_practiceWindow) {
        m_practiceWindow = std::make_unique<PracticeWindow>(practiceData());
        TFormStart *main = m_formStart.get();
        followScript(main->scriptSwitch(), m_practiceWindow.get());
        m_practiceWindow->setCurrentTopic(main->currentTopic());
        QObject::connect(main, &TFormStart::topicShown, m_practiceWindow.get(),
                         &PracticeWindow::setCurrentTopic);
        m_practiceWindow->setShowInText([main](const QString &file, const QString &passage) {
            main->showTopicAt(file, passage);
        });
    }
    return m_practiceWindow.get();
}

ProgressWindow *WindowSet::progressWindow()
{
    if (!m_progressWindow) {
        m_progressWindow = std::make_unique<ProgressWindow>(practiceData());
        followScript(m_formStart->scriptSwitch(), m_progressWindow.get());
    }
    return m_progressWindow.get();
}
