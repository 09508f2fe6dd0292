// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/personalwords.h"
#include "spelling/spellchecker.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;
class SpellMarks;

namespace spelling {
class DictionaryStore;
}

// Spelling in the notes panel: misspelled words underlined as the pupil types, and on the
// context menu up to five corrections, "Dodaj u rečnik" (the personal word list) and
// "Zanemari" (for this run). "Provera pravopisa" in the settings menu turns it off and on; the
// learner's choice is remembered with the other settings (UserSettings). The dictionaries load in
// the background when the notes first open. Without them the notes work as ever, and the learner is
// told once.
class NotesSpelling final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotesSpelling)

public:
    NotesSpelling(QPlainTextEdit *notes, spelling::DictionaryStore &store, QObject *parent);
    ~NotesSpelling() override;

    // The checkable "Provera pravopisa".
    QAction *addTo(QMenu *menu);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);

    // Before the notes' context menu opens at the point: the word there, when misspelled, gets
    // its corrections and the two commands at the top of the menu; otherwise the menu is as
    // ever.
    void prepareMenu(QMenu *menu, const QPoint &globalPos);

    // The dictionaries have been looked for (found or not).
    bool isReady() const { return m_ready; }
    SpellChecker &checker() { return m_checker; }
    SpellMarks *marks() const { return m_marks; }

    // The words a menu offers.
    static constexpr int MostSuggestions = 5;

signals:
    // Spelling cannot be checked here: said once a run, the first time it would be.
    void unavailable(const QString &message);
    // The dictionaries have been looked for.
    void ready();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void loaded();
    void addToDictionary(const QString &word);
    void ignore(const QString &word);
    void replace(int position, int length, const QString &word);

    QPlainTextEdit *m_notes;
    spelling::DictionaryStore &m_store;
    SpellChecker m_checker;
    PersonalWords m_personal;
    SpellMarks *m_marks;
    QAction *m_action = nullptr;
    QList<QAction *> m_menuActions;
    std::vector<std::unique_ptr<QFutureWatcher<std::shared_ptr<spelling::Dictionary>>>> m_loads;
    bool m_enabled = true;
    bool m_started = false;
    bool m_ready = false;
    bool m_told = false;
};
