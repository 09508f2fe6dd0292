// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/scriptswitch.h"

#include "browser/textpanel.h"
#include "common/contentfile.h"

#include <QAction>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

using transliteration::Script;

ScriptSwitch::ScriptSwitch(TextPanel *panel, QObject *parent) : QObject(parent), m_panel(panel) {}

QAction *ScriptSwitch::addTo(QMenu *menu)
{
    m_action = menu->addAction(QStringLiteral("Ćirilica"));
    m_action->setObjectName(QStringLiteral("Cirilica1"));
    m_action->setCheckable(true);
    m_action->setChecked(m_script == Script::Cyrillic);
    connect(m_action, &QAction::toggled, this,
            [this](bool on) { setScript(on ? Script::Cyrillic : Script::Latin); });
    return m_action;
}

void ScriptSwitch::setScript(Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    if (m_action)
        m_action->setChecked(script == Script::Cyrillic);
    if (m_hasSource) {
        // The learner stays where they were reading: the paragraphs are the same in both
        // scripts, though they wrap differently, so the paragraph at the top stays at the top.
        const int top = m_panel->cursorForPosition(QPoint(0, 0)).blockNumber();
        show();
        m_panel->moveCursor(QTextCursor::End);
        m_panel->setTextCursor(QTextCursor(m_panel->document()->findBlockByNumber(top)));
        m_panel->ensureCursorVisible();
    }
    emit scriptChanged(script);
}

void ScriptSwitch::load(const QString &fileName)
{
    // Read first, so that a file that cannot be read changes nothing; then the panel gets its
    // text once, in the script chosen.
    m_source = content::decode(content::read(fileName));
    m_hasSource = true;
    show();
}

void ScriptSwitch::show()
{
    // The Latin text is the file's own, shown without a copy.
    m_panel->setText(m_script == Script::Latin ? m_source
                                               : transliteration::inScript(m_source, m_script));
}
