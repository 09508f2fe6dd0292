// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "practice/fsrs.h"
#include "practice/question.h"
#include "practice/session.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace practice {
class PracticeData;
}

// "Vežbanje": first the scope (the topic the main window shows, a branch of the catalog, or
// everything due today) with what waits in each, then one question at a time, graded by the
// program or, for open questions, by the learner, and the four grades of the scheduler. The
// window is not modal and shows its texts in the script the main window does.
class PracticeWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PracticeWindow)

public:
    explicit PracticeWindow(practice::PracticeData &data, QWidget *parent = nullptr);
    ~PracticeWindow() override;

    void setScript(transliteration::Script script);
    transliteration::Script script() const { return m_script; }
    // The study text the main window shows, for the first scope.
    void setCurrentTopic(const QString &fileName);
    // Shows a study text in the main window at a passage.
    using ShowInText = std::function<void(const QString &fileName, const QString &phrase)>;
    void setShowInText(ShowInText show) { m_showInText = std::move(show); }

    // Brings the window up on the choice of scope, its counts as they are now.
    void present();

    // The scopes' rows, and the two above the catalog.
    enum ScopeRole
    {
        TopicShownScope = -1,
        DueTodayScope = -2,
    };
    // Starts a sitting on the selected scope; nothing when there is nothing to ask.
    void startSelected();
    // The learner's grade for the question answered (also keys 1 to 4, Space and Enter).
    void gradeAnswer(practice::fsrs::Grade grade);
    // Takes back the last grade of this sitting and asks that question again (Ctrl+Z).
    void takeBackGrade();

    // The choice of scope.
    QTreeWidget *scopeList = nullptr;
    QSpinBox *newPerDayBox = nullptr;
    QLabel *newTodayLabel = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *noticeLabel = nullptr;
    // The question.
    QLabel *progressLabel = nullptr;
    QLabel *questionLabel = nullptr;
    std::array<QPushButton *, 5> choiceButtons{};
    QPushButton *trueButton = nullptr;
    QPushButton *falseButton = nullptr;
    QLineEdit *answerField = nullptr;
    QPushButton *checkButton = nullptr;
    std::array<QLabel *, 6> matchLabels{};
    std::array<QComboBox *, 6> matchBoxes{};
    QPushButton *checkPairsButton = nullptr;
    QPushButton *showAnswerButton = nullptr;
    // After the answer.
    QLabel *verdictLabel = nullptr;
    QLabel *rightAnswerLabel = nullptr;
    QLabel *feedbackLabel = nullptr;
    QPushButton *showInTextButton = nullptr;
    std::array<QPushButton *, 4> gradeButtons{}; // "Ponovo", "Teško", "Dobro", "Lako"
    QPushButton *undoButton = nullptr;
    QPushButton *endButton = nullptr;
    // The end of a sitting.
    QLabel *summaryLabel = nullptr;
    QPushButton *backButton = nullptr;
    QAction *undoAction = nullptr;

    QStackedWidget *pages() const { return m_pages; }
    QWidget *scopePage() const { return m_scopePage; }
    QWidget *questionPage() const { return m_questionPage; }
    QWidget *donePage() const { return m_donePage; }
    // The question asked now, or none.
    const practice::Question *question() const { return m_question; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Stage
    {
        Choosing,
        Asking,
        Answered,
        Done,
    };

    // practicewindow.cpp: the window, the scopes, the end of a sitting.
    void buildScopePage();
    void buildDonePage();
    void fillScopes();
    void updateNewToday();
    void showScopes();
    void showDone();
    QString inScript(const QString &latin) const;
    void retitle();

    // practicewindow_question.cpp: asking and grading.
    void buildQuestionPage();
    void nameQuestionControls();
    void askCurrent();
    void showQuestionTexts();
    void choose(int index);
    void sayTrue(bool saidTrue);
    void checkTyped();
    void checkMatching();
    void showModelAnswer();
    void answered(bool right, const QString &feedback, bool automatic);
    void showResultTexts();
    void updateGradeButtons();
    void showInText();
    void endSitting();

    practice::PracticeData &m_data;
    transliteration::Script m_script = transliteration::Script::Latin;
    QString m_currentTopic;
    ShowInText m_showInText;
    Stage m_stage = Stage::Choosing;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_scopePage = nullptr;
    QWidget *m_questionPage = nullptr;
    QWidget *m_donePage = nullptr;
    QLabel *m_scopeHeading = nullptr;
    QLabel *m_newPerDayPrompt = nullptr;
    void showPanel(QWidget *panel);
    QList<QWidget *> m_answerPanels;
    QWidget *m_resultPanel = nullptr;
    QWidget *m_gradeRow = nullptr;
    bool m_placed = false;

    // The sitting.
    practice::Session m_session;
    QString m_sittingCaption;
    const practice::Question *m_question = nullptr;
    QDateTime m_shownAt;
    qint64 m_tookMs = 0;
    bool m_right = false;
    bool m_automatic = true; // graded by the program: a wrong answer can only be "Ponovo"
    QString m_given;         // what the learner answered, as shown
    QString m_feedback;
    QList<int> m_choiceOrder;  // the answers in the order the buttons show them
    QStringList m_matchRights; // the right sides as the lists offer them
    int m_rightCount = 0;
    QList<bool> m_rightHistory; // for each grade of the sitting, whether it counted as right
};
