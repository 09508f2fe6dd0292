// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class ScriptLexicon;
class TextPanel;

namespace spelling {
class Dictionary;
class DictionaryStore;
} // namespace spelling

// "Ćirilica" in the settings menu: the whole interface and the study text in the material
// panel show in the chosen script. The file's own text is kept, so switching back shows it
// exactly; edits made in the panel are dropped on a switch, as on a topic change. The
// interface's script is ui::InterfaceLanguage's: this switch follows it, whoever sets it.
//
// The conversion asks the Serbian dictionary where the rules cannot know (lj, nj, dž; foreign
// words). The dictionaries load in the background from the moment the settings menu opens, or
// a text is shown in Cyrillic; a text shown before they are there is shown by the rules, and
// shown again once they are, where that changes it and the learner has not edited it.
class ScriptSwitch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptSwitch)

public:
    ScriptSwitch(TextPanel *panel, QObject *parent);
    ScriptSwitch(TextPanel *panel, spelling::DictionaryStore &store, QObject *parent);
    ~ScriptSwitch() override;

    // Adds the checkable entry to the menu; opening the menu starts loading the dictionaries.
    QAction *addTo(QMenu *menu);

    transliteration::Script script() const { return m_script; }
    void setScript(transliteration::Script script);

    // Loads the content file into the panel in the chosen script. On failure the panel and
    // the text kept for a switch stay as they were (AppError).
    void load(const QString &fileName);

    // Starts loading the dictionaries in the background.
    void prepare();
    // Whether the dictionaries have been looked for, found or not.
    bool isPrepared() const;
    // The lexicon the conversion asks, once loaded; nullptr without one.
    transliteration::Lexicon *lexicon() const;

signals:
    void scriptChanged(transliteration::Script script);
    // The dictionaries have been looked for.
    void prepared();

private:
    void show();
    void lexiconLoaded();
    // Shows the text again keeping the paragraph at the top where it was: the text converted
    // anew, or the one converted already (m_shown).
    void showKeepingPlace(bool converted);

    TextPanel *m_panel;
    spelling::DictionaryStore &m_store;
    QAction *m_action = nullptr;
    transliteration::Script m_script = transliteration::Script::Latin;
    QString m_source; // the file's text, as loaded
    bool m_hasSource = false;
    std::unique_ptr<ScriptLexicon> m_lexicon;
    std::vector<std::unique_ptr<QFutureWatcher<std::shared_ptr<spelling::Dictionary>>>> m_loads;
    bool m_prepared = false;
    // The Cyrillic text the panel was given last, to tell whether the dictionary changes it.
    QString m_shown;
};
