// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"

#include "common/glyphs.h"
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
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

WindowSet::WindowSet()
    : m_formStart(std::make_unique<TFormStart>()), m_aboutBox(std::make_unique<TAboutBox>()),
      m_form3(std::make_unique<TForm3>())
{
    m_formStart->setPeers(m_aboutBox.get(), m_form3.get());
    m_aboutBox->setMainWindow(m_formStart.get());
    m_form3->setMainWindow(m_formStart.get());
    // The test follows the script chosen for the study texts.
    QObject::connect(m_formStart->scriptSwitch(), &ScriptSwitch::scriptChanged, m_form3.get(),
                     &TForm3::setScript);
}

WindowSet::~WindowSet() = default;
