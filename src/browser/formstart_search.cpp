// SPDX-License-Identifier: GPL-3.0-or-later
// Search across the study texts: the search window, and the hits it leaves in the material
// panel.
#include "browser/formstart.h"

#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/errors.h"
#include "common/usersettings.h"
#include "search/searchhits.h"
#include "search/searchwindow.h"

#include <QAction>

void TFormStart::buildSearch()
{
    m_panelHits = new PanelHits(Memo1, this);
    QWidget::addAction(m_panelHits->nextAction());
    QWidget::addAction(m_panelHits->previousAction());
}

void TFormStart::Pretraga1Click()
{
    if (!m_searchWindow) {
        m_searchWindow = new SearchWindow(this);
        if (const auto place = UserSettings::instance().searchWindow())
            m_searchWindow->setRememberedPlace(*place);
        // F3 and Shift+F3 work from the search window too.
        m_searchWindow->addAction(m_panelHits->nextAction());
        m_searchWindow->addAction(m_panelHits->previousAction());
        connect(m_searchWindow, &SearchWindow::topicChosen, this,
                [this](const QString &fileName, const QString &query) {
                    errors::guard([&] { showSearchResult(fileName, query); });
                });
        // Contexts follow the script the panel shows, converted as it is.
        m_searchWindow->setScript(m_scriptSwitch->script());
        m_searchWindow->setLexicon(m_scriptSwitch->lexicon());
        connect(m_scriptSwitch, &ScriptSwitch::scriptChanged, m_searchWindow,
                &SearchWindow::setScript);
        connect(m_scriptSwitch, &ScriptSwitch::prepared, m_searchWindow,
                [this] { m_searchWindow->setLexicon(m_scriptSwitch->lexicon()); });
        // Closing the search takes its highlights away.
        connect(m_searchWindow, &QDialog::finished, m_panelHits, &PanelHits::clear);
    }
    m_searchWindow->present();
}

void TFormStart::showSearchResult(const QString &fileName, const QString &query)
{
    showTopic(fileName);
    m_panelHits->show(query);
    // Reading goes on in the main window; the search stays open beside it.
    raise();
    activateWindow();
    Memo1->setFocus(Qt::OtherFocusReason);
}
