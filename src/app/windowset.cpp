// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"

#include "browser/formstart.h"
#include "common/glyphs.h"
#include "info/aboutbox.h"
#include "quiz/form3.h"

#include <QApplication>

void WindowSet::prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("varelok"));
    QApplication::setWindowIcon(glyphs::application());
    // Only closing the main window ends the program; the test window hides it meanwhile.
    QApplication::setQuitOnLastWindowClosed(false);
}

WindowSet::WindowSet() : m_formStart(std::make_unique<TFormStart>())
{
    m_formStart->setPeers([this] { return static_cast<QWidget *>(aboutBox()); },
                          [this] { return static_cast<QWidget *>(form3()); });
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
    }
    return m_form3.get();
}
