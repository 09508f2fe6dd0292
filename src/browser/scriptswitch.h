// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class TextPanel;

// "Ćirilica" in the settings menu: the whole interface and the study text in the material
// panel show in the chosen script. The file's own text is kept, so switching back shows it
// exactly; edits made in the panel are dropped on a switch, as on a topic change. The
// interface's script is ui::InterfaceLanguage's: this switch follows it, whoever sets it.
class ScriptSwitch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScriptSwitch)

public:
    ScriptSwitch(TextPanel *panel, QObject *parent);

    // Adds the checkable entry to the menu.
    QAction *addTo(QMenu *menu);

    transliteration::Script script() const { return m_script; }
    void setScript(transliteration::Script script);

    // Loads the content file into the panel in the chosen script. On failure the panel and
    // the text kept for a switch stay as they were (AppError).
    void load(const QString &fileName);

signals:
    void scriptChanged(transliteration::Script script);

private:
    void show();

    TextPanel *m_panel;
    QAction *m_action = nullptr;
    transliteration::Script m_script = transliteration::Script::Latin;
    QString m_source; // the file's text, as loaded
    bool m_hasSource = false;
};
