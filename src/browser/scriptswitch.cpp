// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/scriptswitch.h"

#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/interfacelanguage.h"

#include <QAction>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

using transliteration::Script;

ScriptSwitch::ScriptSwitch(TextPanel *panel, QObject *parent)
    : QObject(parent), m_panel(panel), m_script(ui::script())
{
    connect(&ui::InterfaceLanguage::instance(), &ui::InterfaceLanguage::scriptChanged, this,
            &ScriptSwitch::setScript);
}

QAction *ScriptSwitch::addTo(QMenu *menu)
{
    m_action = menu->addAction(QString());
    ui::caption(m_action, QStringLiteral("Ćirilica"));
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
        const int top = m_panel->topParagraph();
        show();
        m_panel->showParagraphAtTop(top);
    }
    // Captions, titles and Qt's dialogs follow.
    ui::setScript(script);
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
