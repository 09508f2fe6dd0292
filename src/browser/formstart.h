// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/fontchooser.h"
#include "browser/topichistory.h"
#include "notes/notesdocument.h"
#include "printing/printing.h"

#include <QMainWindow>

#include <functional>

class FormStartLayout;
class NotesRecovery;
class NotesSpelling;
class PanelHits;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class ScriptSwitch;
class SearchWindow;
class StatusNote;
class TextPanel;

// The main window: the study text in the material panel, the catalog in the menu, and the
// button row. Creating it loads the start text.
class TFormStart : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormStart)

public:
    explicit TFormStart(QWidget *parent = nullptr);
    ~TFormStart() override;

    // The other two windows of the program, which this one opens: each function gives the
    // window, built on first use.
    using Peer = std::function<QWidget *()>;
    void setPeers(Peer aboutBox, Peer testWindow);
    // The practice and progress windows, opened from "Provera znanja": each function brings
    // its window up.
    using Opener = std::function<void()>;
    void setPracticePeers(Opener practice, Opener progress);

    // Replaces the material panel's text with the named content file.
    void showTopic(const QString &fileName);
    // Shows the content file with the passage selected and scrolled into view, the passage
    // found as search finds words (case, diacritics, script and white space do not count).
    // False when the text does not hold it; the text is shown all the same.
    bool showTopicAt(const QString &fileName, const QString &passage);

    // Handlers, named after their control and event.
    void FormCreate();
    void BitBtnIzlazClick();
    void BitBtn4Click(); // "Help", and "Uputstvo" under "&Pomoc": the how-to text
    void BitBtn5Click();
    void Slova1Click();
    void Jul19901Click();
    void Vezbanje1Click();
    void Napredak1Click();
    // The notes panel and printing (formstart_notes.cpp).
    void BitBtn1Click();
    void BitBtn14Click();
    void Sacuvaj1Click();
    void Slovabeleski1Click();
    void Stampaj2Click();
    void Stampajbeleske1Click();
    // Search across the study texts (formstart_search.cpp).
    void Pretraga1Click();
    // Remembered from run to run, and the desktop habits (formstart_settings.cpp).
    void SacuvajBeleske1Click(); // Ctrl+S: saves the notes while they are open
    void Nazad1Click();          // Alt+Left: the topic shown before, at its reading place
    void Napred1Click();         // Alt+Right
    void Vratipodrazumevano1Click();
    void setLightBackground(bool light);
    // Zooms the panel under the mouse (or with the focus) by steps; 0 goes back to its size.
    void zoomPanel(int steps);

    // What start-up does once the window shows: reopens the notes when they were open at the
    // end of the last run, or when a recovery copy of unsaved notes is waiting.
    void resumeSession();
    // Writes the window's place, the topic and its reading place to the settings.
    void saveSession();

    // The content file the material panel shows.
    QString currentTopic() const { return m_history.current().file; }

    // Keeps the notes' unsaved edits in their recovery file, for when the program ends without
    // asking: on a signal, or when the desktop session ends.
    void keepNotesForRecovery() noexcept;

    // Asked when the window closes while the notes hold unsaved edits.
    enum class NotesAnswer
    {
        Save,
        Discard,
        Cancel
    };
    using NotesQuestion = std::function<NotesAnswer()>;
    // Tests answer in advance; an empty function restores the message box.
    void setNotesQuestion(NotesQuestion question) { m_notesQuestion = std::move(question); }

    TextPanel *Memo1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *BitBtn4 = nullptr;     // "Help"
    QPushButton *BitBtn5 = nullptr;     // "Info"
    QPushButton *BitBtn1 = nullptr;     // "Beleske", opens the notes
    QPushButton *BitBtnIzlaz = nullptr; // "Izlaz"
    QMenu *PopupMenu2 = nullptr;        // context menu of Memo1
    TextPanel *Memo2 = nullptr;         // the notes
    QPushButton *BitBtn14 = nullptr;    // "Beleske", closes the notes
    QMenu *PopupMenu1 = nullptr;        // context menu of Memo2
    FontChooser FontDialog1;
    PrintDialog PrintDialog1;

    // The client area: its controls' default places at the smallest size, larger at will.
    QWidget *clientArea() const { return m_client; }
    // Latin or Cyrillic for the study texts (scriptswitch.cpp).
    ScriptSwitch *scriptSwitch() const { return m_scriptSwitch; }
    // The search window, once opened, and the hits it leaves in the material panel.
    SearchWindow *searchWindow() const { return m_searchWindow; }
    PanelHits *panelHits() const { return m_panelHits; }
    // Spelling in the notes (formstart_spelling.cpp), and the line that says what it cannot do.
    NotesSpelling *notesSpelling() const { return m_notesSpelling; }
    StatusNote *statusNote() const { return m_statusNote; }
    // The copy of the notes' unsaved edits.
    NotesRecovery *notesRecovery() const { return m_notesRecovery; }

signals:
    // The material panel shows another content file.
    void topicShown(const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenu();   // formstart_menu.cpp
    void buildNotes();  // formstart_notes.cpp
    void buildLayout(); // formstart_layout.cpp
    void buildSearch(); // formstart_search.cpp
    // formstart_settings.cpp
    void restoreSettings();
    void applyPreferences();
    void goTo(const TopicHistory::Place &place);
    // The panel now shows this topic: tells the practice window, once per change.
    void noteTopicShown(const QString &fileName);
    void notesModifiedChanged(bool modified);
    void showSearchResult(const QString &fileName, const QString &query);
    // Spelling in the notes, formstart_spelling.cpp.
    void buildSpelling();
    void printPanel(TextPanel &panel);
    void readNotes();
    // Why the notes are read-only, on the panel, in the interface's script; nothing when not.
    void sayWhyNotesReadOnly();
    // Puts the text in the notes panel, as unsaved edits or as the notes saved.
    void replaceNotes(const QString &text, bool edited);
    void offerRecoveredNotes();
    // False when the learner keeps the window open, or saving the notes failed.
    bool notesMayClose();
    QMenu *addMenu(QMenu *parent, const QString &caption, const char *objectName);
    QAction *addAction(QMenu *menu, const QString &caption, const char *objectName);

    QWidget *m_client = nullptr;
    ScriptSwitch *m_scriptSwitch = nullptr;
    FormStartLayout *m_layout = nullptr;
    SearchWindow *m_searchWindow = nullptr;
    PanelHits *m_panelHits = nullptr;
    NotesSpelling *m_notesSpelling = nullptr;
    StatusNote *m_statusNote = nullptr;
    Peer m_aboutBox;
    Peer m_testWindow;
    Opener m_practice;
    Opener m_progress;
    QString m_currentTopic;
    NotesQuestion m_notesQuestion;
    NotesRecovery *m_notesRecovery = nullptr;
    notes::Document m_notes;
    bool m_ending = false;         // the program ends without asking
    bool m_notesLoaded = false;    // the notes panel holds text from the notes file
    bool m_replacingNotes = false; // its text is being replaced, not edited
    bool m_placed = false;
    TopicHistory m_history;
    QAction *m_saveNotesAction = nullptr;
    QAction *m_lightAction = nullptr;
};
