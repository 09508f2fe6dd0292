// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/scriptswitch.h"

#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/dictionary.h"
#include "common/interfacelanguage.h"
#include "common/scriptlexicon.h"

#include <QAction>
#include <QMenu>

using transliteration::Script;

ScriptSwitch::ScriptSwitch(TextPanel *panel, QObject *parent)
    : ScriptSwitch(panel, spelling::DictionaryStore::shared(), parent)
{}

ScriptSwitch::ScriptSwitch(TextPanel *panel, spelling::DictionaryStore &store, QObject *parent)
    : QObject(parent), m_panel(panel), m_store(store), m_script(ui::script())
{
    connect(&ui::InterfaceLanguage::instance(), &ui::InterfaceLanguage::scriptChanged, this,
            &ScriptSwitch::setScript);
}

ScriptSwitch::~ScriptSwitch() = default;

QAction *ScriptSwitch::addTo(QMenu *menu)
{
    m_action = menu->addAction(QString());
    ui::caption(m_action, QStringLiteral("Ćirilica"));
    m_action->setObjectName(QStringLiteral("Cirilica1"));
    m_action->setCheckable(true);
    m_action->setChecked(m_script == Script::Cyrillic);
    connect(m_action, &QAction::toggled, this,
            [this](bool on) { setScript(on ? Script::Cyrillic : Script::Latin); });
    // The learner is about to choose: a head start for the dictionaries.
    connect(menu, &QMenu::aboutToShow, this, &ScriptSwitch::prepare);
    return m_action;
}

void ScriptSwitch::prepare()
{
    if (!m_loads.empty() || m_prepared)
        return;
    const QStringList languages = ScriptLexicon::languages(m_store);
    if (languages.isEmpty()) {
        m_prepared = true;
        emit prepared();
        return;
    }
    for (const QString &language : languages) {
        auto watcher = std::make_unique<QFutureWatcher<std::shared_ptr<spelling::Dictionary>>>();
        connect(watcher.get(), &QFutureWatcherBase::finished, this, &ScriptSwitch::lexiconLoaded);
        watcher->setFuture(m_store.load(language));
        m_loads.push_back(std::move(watcher));
    }
}

bool ScriptSwitch::isPrepared() const
{
    return m_prepared;
}

transliteration::Lexicon *ScriptSwitch::lexicon() const
{
    return m_lexicon.get();
}

void ScriptSwitch::lexiconLoaded()
{
    for (const auto &watcher : m_loads)
        if (!watcher->isFinished())
            return;
    if (m_prepared)
        return;
    // All there: taking them waits for nothing.
    m_lexicon = ScriptLexicon::fromStore(m_store);
    m_prepared = true;
    emit prepared();
    // Shown again only where the dictionary changes it, and the learner has not edited it.
    if (m_lexicon && m_hasSource && m_script == Script::Cyrillic &&
        !m_panel->document()->isModified()) {
        QString better = transliteration::toCyrillic(m_source, m_lexicon.get());
        if (better != m_shown) {
            m_shown = std::move(better);
            showKeepingPlace(true);
        }
    }
}

void ScriptSwitch::setScript(Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    if (m_action)
        m_action->setChecked(script == Script::Cyrillic);
    if (script == Script::Cyrillic)
        prepare();
    if (m_hasSource)
        showKeepingPlace(false);
    // Captions, titles and Qt's dialogs follow.
    ui::setScript(script);
    emit scriptChanged(script);
}

void ScriptSwitch::showKeepingPlace(bool converted)
{
    // The learner stays where they were reading: the paragraphs are the same in both
    // scripts, though they wrap differently, so the paragraph at the top stays at the top.
    const int top = m_panel->topParagraph();
    if (converted) {
        m_panel->setText(m_shown);
        m_panel->document()->setModified(false);
    } else {
        show();
    }
    m_panel->showParagraphAtTop(top);
}

void ScriptSwitch::load(const QString &fileName)
{
    // Read first, so that a file that cannot be read changes nothing; then the panel gets its
    // text once, in the script chosen.
    m_source = content::decode(content::read(fileName));
    m_hasSource = true;
    // Shown in Cyrillic from the start (the script remembered): the dictionaries come after.
    if (m_script == Script::Cyrillic)
        prepare();
    show();
}

void ScriptSwitch::show()
{
    // The Latin text is the file's own, shown without a copy.
    if (m_script == Script::Latin) {
        m_panel->setText(m_source);
        m_shown.clear();
        return;
    }
    m_shown = transliteration::inScript(m_source, m_script, m_lexicon.get());
    m_panel->setText(m_shown);
    m_panel->document()->setModified(false);
}
