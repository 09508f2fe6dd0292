// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/searchindex.h"

#include "common/transliteration.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Pretraga": a query field and the topics that hold every word of it, found again as the
// learner types. Enter or a double click asks for the chosen topic to be shown. The window is
// not modal; it hides and comes back with the main window.
class SearchWindow : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SearchWindow)

public:
    // Columns of the result list.
    enum Column
    {
        TopicColumn,
        HitsColumn,
        ContextColumn
    };

    explicit SearchWindow(QWidget *mainWindow, std::vector<SearchTopic> topics = catalogTopics());

    QString query() const;
    // Brings the window up with the query field focused and its text selected, wholly on the
    // screen: the first time at the remembered place, or beside the main window.
    void present();
    // Where the window was last run (its frame), tried the first time it is shown.
    void setRememberedPlace(const QRect &frame) { m_remembered = frame; }
    // Whether it has been placed; the next showing places it beside the main window again.
    bool wasPlaced() const { return m_placed; }
    void placeAnew();
    // Asks for the selected topic to be shown; nothing when no row is selected.
    void showSelected();

    SearchIndex &index() { return m_index; }
    // The script the result contexts are shown in, as the material panel shows the texts, and
    // the lexicon the conversion asks (none: the rules alone).
    void setScript(transliteration::Script script);
    void setLexicon(transliteration::Lexicon *lexicon);

    QLineEdit *queryField = nullptr;
    QTreeWidget *resultList = nullptr;
    QLabel *statusLine = nullptr;
    QPushButton *showButton = nullptr;
    QPushButton *closeButton = nullptr;

signals:
    // The learner chose a topic: its content file and the query that found it.
    void topicChosen(const QString &fileName, const QString &query);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runQuery();
    void placeBesideMainWindow();
    void keepOnScreen();
    // Gives the window this frame: the size less the window manager's frame, and the place.
    void setFrame(const QRect &frame);
    QString statusText(qsizetype topics, int hits) const;

    QWidget *m_mainWindow;
    SearchIndex m_index;
    transliteration::Script m_script = transliteration::Script::Latin;
    transliteration::Lexicon *m_lexicon = nullptr;
    bool m_placed = false;
    QRect m_remembered;
    bool m_hiddenWithMainWindow = false;
};
