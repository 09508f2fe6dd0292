// SPDX-License-Identifier: GPL-3.0-or-later
// The practice window's question page: asking, checking the answer, and the grades.
#include "practice/practicewindow.h"

#include "common/errors.h"
#include "practice/grading.h"
#include "practice/practicedata.h"
#include "practice/wording.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace practice;

namespace {

const QColor RightColour(0x1b, 0x7a, 0x2b);
const QColor WrongColour(0xb3, 0x26, 0x1e);

const std::array<QString, 4> &gradeNames()
{
    static const std::array<QString, 4> names{u"Ponovo"_s, u"Teško"_s, u"Dobro"_s, u"Lako"_s};
    return names;
}

QLabel *wrappedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Reached with Tab, so a screen reader reads it.
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

QPushButton *button(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1StringView(name));
    // Enter presses the focused button, as Space does.
    b->setAutoDefault(true);
    return b;
}

// The question as the learner reads it: a missing word's gap drawn as a line.
QString questionText(const Question &q)
{
    if (q.kind != Kind::MissingWord)
        return q.text;
    return (q.text.isEmpty() ? QString() : q.text + u' ') + u"_____"_s +
           (q.textAfter.isEmpty() ? QString() : u' ' + q.textAfter);
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void PracticeWindow::buildQuestionPage()
{
    m_questionPage = new QWidget(this);
    m_questionPage->setObjectName(u"questionPage"_s);

    progressLabel = new QLabel(m_questionPage);
    progressLabel->setObjectName(u"progressLabel"_s);
    progressLabel->setFocusPolicy(Qt::TabFocus);
    undoButton = button(m_questionPage, "undoButton");
    undoButton->setAutoDefault(false);
    undoButton->setFlat(true);
    errors::connectHandler(undoButton, &QPushButton::clicked, this, &PracticeWindow::takeBackGrade);

    questionLabel = wrappedLabel(m_questionPage, "questionLabel");
    QFont large = questionLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.25);
    questionLabel->setFont(large);
    questionLabel->setMinimumHeight(questionLabel->fontMetrics().height() * 2);
    questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *choices = new QWidget(m_questionPage);
    choices->setObjectName(u"choicePanel"_s);
    auto *choiceLayout = new QVBoxLayout(choices);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        QPushButton *b = button(choices, "choiceButton");
        b->setObjectName(u"choiceButton%1"_s.arg(i + 1));
        b->setStyleSheet(u"text-align: left; padding: 6px 10px;"_s);
        choiceLayout->addWidget(b);
        choiceButtons[i] = b;
        connect(b, &QPushButton::clicked, this,
                [this, i] { errors::guard([&] { choose(int(i)); }); });
    }

    auto *truth = new QWidget(m_questionPage);
    truth->setObjectName(u"truePanel"_s);
    auto *truthLayout = new QHBoxLayout(truth);
    truthLayout->setContentsMargins(0, 0, 0, 0);
    trueButton = button(truth, "trueButton");
    falseButton = button(truth, "falseButton");
    truthLayout->addWidget(trueButton);
    truthLayout->addWidget(falseButton);
    truthLayout->addStretch();
    connect(trueButton, &QPushButton::clicked, this,
            [this] { errors::guard([this] { sayTrue(true); }); });
    connect(falseButton, &QPushButton::clicked, this,
            [this] { errors::guard([this] { sayTrue(false); }); });

    auto *typed = new QWidget(m_questionPage);
    typed->setObjectName(u"typedPanel"_s);
    auto *typedLayout = new QHBoxLayout(typed);
    typedLayout->setContentsMargins(0, 0, 0, 0);
    answerField = new QLineEdit(typed);
    answerField->setObjectName(u"answerField"_s);
    answerField->installEventFilter(this);
    typedLayout->addWidget(answerField, 1);
    checkButton = button(typed, "checkButton");
    typedLayout->addWidget(checkButton);
    connect(answerField, &QLineEdit::returnPressed, this,
            [this] { errors::guard([this] { checkTyped(); }); });
    errors::connectHandler(checkButton, &QPushButton::clicked, this, &PracticeWindow::checkTyped);

    auto *matching = new QWidget(m_questionPage);
    matching->setObjectName(u"matchPanel"_s);
    auto *grid = new QGridLayout(matching);
    grid->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < matchBoxes.size(); ++i) {
        matchLabels[i] = new QLabel(matching);
        matchLabels[i]->setObjectName(u"matchLabel%1"_s.arg(i + 1));
        matchLabels[i]->setWordWrap(true);
        matchBoxes[i] = new QComboBox(matching);
        matchBoxes[i]->setObjectName(u"matchBox%1"_s.arg(i + 1));
        matchBoxes[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        matchBoxes[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        matchBoxes[i]->installEventFilter(this);
        matchLabels[i]->setBuddy(matchBoxes[i]);
        grid->addWidget(matchLabels[i], int(i), 0);
        grid->addWidget(matchBoxes[i], int(i), 1);
    }
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    checkPairsButton = button(matching, "checkPairsButton");
    grid->addWidget(checkPairsButton, int(matchBoxes.size()), 1, Qt::AlignRight);
    errors::connectHandler(checkPairsButton, &QPushButton::clicked, this,
                           &PracticeWindow::checkMatching);

    auto *open = new QWidget(m_questionPage);
    open->setObjectName(u"openPanel"_s);
    auto *openLayout = new QHBoxLayout(open);
    openLayout->setContentsMargins(0, 0, 0, 0);
    showAnswerButton = button(open, "showAnswerButton");
    openLayout->addWidget(showAnswerButton);
    openLayout->addStretch();
    errors::connectHandler(showAnswerButton, &QPushButton::clicked, this,
                           &PracticeWindow::showModelAnswer);

    m_answerPanels = {choices, truth, typed, matching, open};
    showPanel(nullptr);

    m_resultPanel = new QWidget(m_questionPage);
    m_resultPanel->setObjectName(u"resultPanel"_s);
    verdictLabel = wrappedLabel(m_resultPanel, "verdictLabel");
    QFont bold = verdictLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    verdictLabel->setFont(bold);
    rightAnswerLabel = wrappedLabel(m_resultPanel, "rightAnswerLabel");
    feedbackLabel = wrappedLabel(m_resultPanel, "feedbackLabel");
    showInTextButton = button(m_resultPanel, "showInTextButton");
    errors::connectHandler(showInTextButton, &QPushButton::clicked, this,
                           &PracticeWindow::showInText);
    auto *resultLayout = new QVBoxLayout(m_resultPanel);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(verdictLabel);
    resultLayout->addWidget(rightAnswerLabel);
    resultLayout->addWidget(feedbackLabel);
    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(showInTextButton);
    sourceRow->addStretch();
    resultLayout->addLayout(sourceRow);

    m_gradeRow = new QWidget(m_questionPage);
    m_gradeRow->setObjectName(u"gradeRow"_s);
    auto *gradeLayout = new QHBoxLayout(m_gradeRow);
    gradeLayout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < gradeButtons.size(); ++i) {
        QPushButton *b = button(m_gradeRow, "gradeButton");
        b->setObjectName(u"gradeButton%1"_s.arg(i + 1));
        b->setMinimumHeight(b->fontMetrics().height() * 3);
        gradeButtons[i] = b;
        gradeLayout->addWidget(b, 1);
        connect(b, &QPushButton::clicked, this,
                [this, i] { errors::guard([&] { gradeAnswer(fsrs::Grade(i + 1)); }); });
    }

    endButton = button(m_questionPage, "endButton");
    endButton->setAutoDefault(false);
    errors::connectHandler(endButton, &QPushButton::clicked, this, &PracticeWindow::endSitting);

    auto *top = new QHBoxLayout;
    top->addWidget(progressLabel, 1);
    top->addWidget(undoButton);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(endButton);
    auto *layout = new QVBoxLayout(m_questionPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(questionLabel);
    for (QWidget *panel : std::as_const(m_answerPanels))
        layout->addWidget(panel);
    layout->addSpacing(8);
    layout->addWidget(m_resultPanel);
    layout->addStretch(1);
    layout->addWidget(m_gradeRow);
    layout->addLayout(bottom);
}

void PracticeWindow::askCurrent()
{
    undoAction->setEnabled(m_session.canUndo());
    undoButton->setEnabled(m_session.canUndo());
    if (m_session.finished()) {
        showDone();
        return;
    }
    m_question = m_data.bank().question(m_session.current());
    if (!m_question) {
        showDone();
        return;
    }
    const Question &q = *m_question;
    m_stage = Stage::Asking;
    m_shownAt = m_data.now();
    m_automatic = q.kind != Kind::Open;
    m_right = false;
    m_given.clear();
    m_feedback.clear();

    // Options in a new order each time, so the place of the right one teaches nothing.
    auto *random = QRandomGenerator::global();
    m_choiceOrder.resize(q.answers.size());
    std::iota(m_choiceOrder.begin(), m_choiceOrder.end(), 0);
    std::shuffle(m_choiceOrder.begin(), m_choiceOrder.end(), *random);
    m_matchRights.clear();
    for (const Pair &p : q.pairs)
        if (!m_matchRights.contains(p.right))
            m_matchRights << p.right;
    std::shuffle(m_matchRights.begin(), m_matchRights.end(), *random);

    for (QPushButton *b : choiceButtons) {
        b->setEnabled(true);
        b->setPalette(QPalette());
    }
    for (QLabel *label : matchLabels)
        label->setPalette(QPalette());
    trueButton->setEnabled(true);
    falseButton->setEnabled(true);
    answerField->clear();
    answerField->setReadOnly(false);
    for (QComboBox *box : matchBoxes) {
        box->clear();
        box->setEnabled(true);
    }

    QWidget *panel = nullptr;
    QWidget *first = nullptr;
    switch (q.kind) {
    case Kind::MultipleChoice:
        panel = m_answerPanels[0];
        first = choiceButtons[0];
        break;
    case Kind::TrueFalse:
        panel = m_answerPanels[1];
        first = trueButton;
        break;
    case Kind::ShortAnswer:
    case Kind::MissingWord:
        panel = m_answerPanels[2];
        first = answerField;
        break;
    case Kind::Matching:
        panel = m_answerPanels[3];
        first = matchBoxes[0];
        break;
    case Kind::Open:
        panel = m_answerPanels[4];
        first = showAnswerButton;
        break;
    }
    showPanel(panel);
    checkButton->setEnabled(true);
    checkPairsButton->setEnabled(true);
    m_resultPanel->hide();
    m_gradeRow->hide();
    showQuestionTexts();
    first->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::showPanel(QWidget *panel)
{
    for (QWidget *p : std::as_const(m_answerPanels))
        p->setVisible(p == panel);
}

// The names and captions that do not change with the question.
void PracticeWindow::nameQuestionControls()
{
    progressLabel->setAccessibleName(inScript(u"Dokle je vežbanje"_s));
    // The key's name stays as the keyboard writes it.
    undoButton->setText(inScript(u"Vrati ocenu"_s) + u" ("_s +
                        undoAction->shortcut().toString(QKeySequence::NativeText) + u')');
    undoButton->setAccessibleName(inScript(u"Vrati poslednju ocenu"_s));
    questionLabel->setAccessibleName(inScript(u"Pitanje"_s));
    for (size_t i = 0; i < choiceButtons.size(); ++i)
        choiceButtons[i]->setAccessibleName(inScript(u"Odgovor %1"_s.arg(i + 1)));
    for (size_t i = 0; i < matchBoxes.size(); ++i) {
        matchBoxes[i]->setAccessibleName(inScript(u"Par %1"_s.arg(i + 1)));
        matchBoxes[i]->view()->setAccessibleName(inScript(u"Izbor para %1"_s.arg(i + 1)));
    }
    trueButton->setAccessibleName(inScript(u"Tačno"_s));
    falseButton->setAccessibleName(inScript(u"Netačno"_s));
    answerField->setPlaceholderText(inScript(u"upiši odgovor, pa "_s) + u"Enter"_s);
    answerField->setAccessibleName(inScript(u"Tvoj odgovor"_s));
    checkButton->setText(inScript(u"&Proveri"_s));
    checkButton->setAccessibleName(inScript(u"Proveri odgovor"_s));
    checkPairsButton->setText(inScript(u"&Proveri parove"_s));
    checkPairsButton->setAccessibleName(inScript(u"Proveri parove"_s));
    showAnswerButton->setText(inScript(u"&Prikaži odgovor"_s));
    showAnswerButton->setAccessibleName(inScript(u"Prikaži odgovor"_s));
    endButton->setText(inScript(u"&Završi vežbanje"_s));
    endButton->setAccessibleName(inScript(u"Završi vežbanje"_s));
    showInTextButton->setText(inScript(u"Pogledaj u &tekstu"_s));
    showInTextButton->setAccessibleName(inScript(u"Pogledaj u tekstu"_s));
    verdictLabel->setAccessibleName(inScript(u"Ocena odgovora"_s));
    feedbackLabel->setAccessibleName(inScript(u"Objašnjenje"_s));
    rightAnswerLabel->setAccessibleName(inScript(u"Tačan odgovor"_s));
    for (size_t i = 0; i < gradeButtons.size(); ++i)
        gradeButtons[i]->setAccessibleName(inScript(gradeNames()[i]));
}

void PracticeWindow::showQuestionTexts()
{
    if (!m_question)
        return;
    const Question &q = *m_question;
    const QString id = m_session.current();
    QString progress = u"%1 · pitanje %2 od %3"_s.arg(m_sittingCaption)
                           .arg(m_session.answered() + 1)
                           .arg(m_session.answered() + m_session.left());
    if (m_session.isNew(id) && !m_data.cards(this).value(id).seen)
        progress += u" · novo"_s;
    progressLabel->setText(inScript(progress));
    questionLabel->setText(inScript(questionText(q)));
    questionLabel->setAccessibleDescription(inScript(questionText(q)));

    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        QPushButton *b = choiceButtons[i];
        const bool used = q.kind == Kind::MultipleChoice && qsizetype(i) < m_choiceOrder.size();
        b->setVisible(used);
        if (!used)
            continue;
        const QString text = inScript(q.answers[m_choiceOrder[qsizetype(i)]].text);
        b->setText(u"%1    %2"_s.arg(i + 1).arg(text));
        b->setAccessibleName(inScript(u"Odgovor %1: "_s.arg(i + 1)) + text);
    }
    trueButton->setText(inScript(u"Tačno (T)"_s));
    falseButton->setText(inScript(u"Netačno (N)"_s));

    qsizetype row = 0;
    for (const Pair &p : q.pairs) {
        if (p.left.isEmpty() || row >= qsizetype(matchBoxes.size()))
            continue;
        QComboBox *box = matchBoxes[size_t(row)];
        const int chosen = box->currentIndex();
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(inScript(u"— izaberi —"_s));
        for (const QString &right : std::as_const(m_matchRights))
            box->addItem(inScript(right));
        box->setCurrentIndex(std::max(chosen, 0));
        const QString left = inScript(p.left);
        matchLabels[size_t(row)]->setText(left);
        box->setAccessibleName(inScript(u"Par za: "_s) + left);
        box->view()->setAccessibleName(inScript(u"Izbor para za: "_s) + left);
        ++row;
    }
    for (size_t i = 0; i < matchBoxes.size(); ++i) {
        const bool used = q.kind == Kind::Matching && qsizetype(i) < row;
        matchBoxes[i]->setVisible(used);
        matchLabels[i]->setVisible(used);
    }
    updateGradeButtons();
}

void PracticeWindow::choose(int index)
{
    if (m_stage != Stage::Asking || !m_question || m_question->kind != Kind::MultipleChoice ||
        index < 0 || index >= m_choiceOrder.size())
        return;
    const qsizetype answer = m_choiceOrder[index];
    const grading::Verdict v = grading::choice(*m_question, answer);
    m_given = m_question->answers[answer].text;
    for (QPushButton *b : choiceButtons)
        b->setEnabled(false);
    answered(v.right, v.feedback, true);
}

void PracticeWindow::sayTrue(bool saidTrue)
{
    if (m_stage != Stage::Asking || !m_question || m_question->kind != Kind::TrueFalse)
        return;
    const grading::Verdict v = grading::trueFalse(*m_question, saidTrue);
    m_given = saidTrue ? u"tačno"_s : u"netačno"_s;
    trueButton->setEnabled(false);
    falseButton->setEnabled(false);
    answered(v.right, v.feedback, true);
}

void PracticeWindow::checkTyped()
{
    if (m_stage != Stage::Asking || !m_question ||
        (m_question->kind != Kind::ShortAnswer && m_question->kind != Kind::MissingWord))
        return;
    m_given = answerField->text().trimmed();
    const grading::Verdict v = grading::typed(*m_question, m_given);
    answerField->setReadOnly(true);
    answered(v.right, v.feedback, true);
}

void PracticeWindow::checkMatching()
{
    if (m_stage != Stage::Asking || !m_question || m_question->kind != Kind::Matching)
        return;
    QStringList chosen;
    for (QComboBox *box : matchBoxes) {
        if (!box->isVisibleTo(this))
            break;
        const int i = box->currentIndex();
        chosen << (i > 0 ? m_matchRights.value(i - 1) : QString());
        box->setEnabled(false);
    }
    const grading::MatchVerdict v = grading::matching(*m_question, chosen);
    m_given = chosen.join(QString()).isEmpty() ? QString() : chosen.join(u"; "_s);
    for (qsizetype i = 0; i < v.pairs.size() && i < qsizetype(matchLabels.size()); ++i) {
        QPalette pal = matchLabels[size_t(i)]->palette();
        pal.setColor(QPalette::WindowText, v.pairs[i] ? RightColour : WrongColour);
        matchLabels[size_t(i)]->setPalette(pal);
    }
    answered(v.right, {}, true);
}

void PracticeWindow::showModelAnswer()
{
    if (m_stage != Stage::Asking || !m_question || m_question->kind != Kind::Open)
        return;
    answered(false, {}, false);
}

void PracticeWindow::answered(bool right, const QString &feedback, bool automatic)
{
    m_stage = Stage::Answered;
    m_right = right;
    m_feedback = feedback;
    m_automatic = automatic;
    m_tookMs = std::max<qint64>(0, m_shownAt.msecsTo(m_data.now()));
    checkButton->setEnabled(false);
    checkPairsButton->setEnabled(false);
    showResultTexts();
    m_resultPanel->show();
    m_gradeRow->show();
    updateGradeButtons();
    // Enter and Space give the grade the answer earned: "Ponovo" for a wrong one, else "Dobro".
    gradeButtons[automatic && !right ? 0 : 2]->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::showResultTexts()
{
    if (!m_question)
        return;
    const Question &q = *m_question;
    QString verdict;
    QString answer;
    if (!m_automatic) {
        verdict = u"Uporedi svoj odgovor s ovim, pa se oceni:"_s;
        answer =
            q.generalFeedback.isEmpty() ? u"(zbirka nema primer odgovora)"_s : q.generalFeedback;
    } else {
        verdict = m_right
                      ? u"Tačno!"_s
                      : (m_given.isEmpty() ? u"Nisi odgovorio; evo odgovora."_s : u"Netačno."_s);
        switch (q.kind) {
        case Kind::TrueFalse:
            answer = u"Tačan odgovor: "_s + (q.truth ? u"tačno"_s : u"netačno"_s);
            break;
        case Kind::Matching: {
            QStringList pairs;
            for (const Pair &p : q.pairs)
                if (!p.left.isEmpty())
                    pairs << p.left + u" → "_s + p.right;
            answer = u"Parovi: "_s + pairs.join(u"; "_s);
            break;
        }
        default:
            answer = (q.rightAnswers().size() > 1 ? u"Tačni odgovori: "_s : u"Tačan odgovor: "_s) +
                     q.rightAnswers().join(u" / "_s);
            break;
        }
    }
    // The options say which was right and which was chosen.
    if (m_automatic && q.kind == Kind::MultipleChoice) {
        for (qsizetype i = 0; i < m_choiceOrder.size() && i < qsizetype(choiceButtons.size());
             ++i) {
            const Answer &a = q.answers[m_choiceOrder[i]];
            const QString mark = a.right ? u"✓ "_s : (a.text == m_given ? u"✗ "_s : QString());
            QPushButton *b = choiceButtons[size_t(i)];
            b->setText(u"%1    %2%3"_s.arg(i + 1).arg(mark, inScript(a.text)));
            if (!mark.isEmpty()) {
                QPalette pal = b->palette();
                pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                             a.right ? RightColour : WrongColour);
                b->setPalette(pal);
            }
        }
    }
    if (m_automatic && q.kind == Kind::TrueFalse) {
        trueButton->setText(inScript((q.truth ? u"✓ "_s : QString()) + u"Tačno (T)"_s));
        falseButton->setText(inScript((q.truth ? QString() : u"✓ "_s) + u"Netačno (N)"_s));
    }
    verdictLabel->setText(inScript(verdict));
    QPalette pal = verdictLabel->palette();
    pal.setColor(QPalette::WindowText, !m_automatic ? palette().color(QPalette::WindowText)
                                       : m_right    ? RightColour
                                                    : WrongColour);
    verdictLabel->setPalette(pal);
    rightAnswerLabel->setText(inScript(answer));
    rightAnswerLabel->setAccessibleName(
        inScript(m_automatic ? u"Tačan odgovor"_s : u"Primer odgovora"_s));
    QStringList notes;
    if (!m_feedback.isEmpty())
        notes << m_feedback;
    if (m_automatic && !q.generalFeedback.isEmpty())
        notes << q.generalFeedback;
    feedbackLabel->setText(inScript(notes.join(u'\n')));
    feedbackLabel->setVisible(!notes.isEmpty());
    showInTextButton->setEnabled(!q.source.isEmpty() && m_showInText);
}

void PracticeWindow::updateGradeButtons()
{
    if (!m_question)
        return;
    const QString id = m_session.current();
    const auto next = m_data.scheduler().preview(m_data.cards(this).value(id), m_data.today());
    const bool onlyAgain = m_stage == Stage::Answered && m_automatic && !m_right;
    for (size_t i = 0; i < gradeButtons.size(); ++i) {
        const QString when = wording::interval(next[i].interval());
        gradeButtons[i]->setText(inScript(u"%1  %2\n%3"_s.arg(i + 1).arg(gradeNames()[i], when)));
        gradeButtons[i]->setAccessibleName(inScript(gradeNames()[i]));
        gradeButtons[i]->setAccessibleDescription(
            inScript(u"Taster %1; pitanje se vraća %2"_s.arg(i + 1).arg(when)));
        gradeButtons[i]->setEnabled(!onlyAgain || i == 0);
    }
}

void PracticeWindow::gradeAnswer(fsrs::Grade grade)
{
    if (m_stage != Stage::Answered || !m_question)
        return;
    // The program's verdict stands: a wrong answer is asked again soon.
    if (m_automatic && !m_right)
        grade = fsrs::Grade::Again;
    const QString id = m_session.current();
    const ProgressStore::Recorded recorded = m_data.grade(this, id, grade, m_tookMs);
    const bool right = m_automatic ? m_right : grade != fsrs::Grade::Again;
    m_rightCount += right;
    m_rightHistory.append(right);
    m_session.graded(grade, recorded.at);
    askCurrent();
}

void PracticeWindow::takeBackGrade()
{
    if (!m_session.canUndo())
        return;
    const Session::Undone undone = m_session.undo();
    m_data.takeBack(this, undone.question, undone.loggedAt);
    if (!m_rightHistory.isEmpty())
        m_rightCount -= m_rightHistory.takeLast();
    m_pages->setCurrentWidget(m_questionPage);
    askCurrent();
}

void PracticeWindow::showInText()
{
    if (!m_question || m_question->source.isEmpty() || !m_showInText)
        return;
    m_showInText(m_data.bank().fileOf(m_question->id) + u".nuv"_s, m_question->source);
}

void PracticeWindow::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const QString text = event->text().toLower();
    bool handled = false;
    errors::guard([&] {
        if (m_stage == Stage::Asking && m_question) {
            if (m_question->kind == Kind::MultipleChoice && key >= Qt::Key_1 && key <= Qt::Key_5) {
                choose(key - Qt::Key_1);
                handled = true;
            } else if (m_question->kind == Kind::TrueFalse &&
                       (text == u"t"_s || text == u"т"_s || text == u"n"_s || text == u"н"_s)) {
                sayTrue(text == u"t"_s || text == u"т"_s);
                handled = true;
            }
        } else if (m_stage == Stage::Answered && key >= Qt::Key_1 && key <= Qt::Key_4) {
            if (gradeButtons[size_t(key - Qt::Key_1)]->isEnabled())
                gradeAnswer(fsrs::Grade(key - Qt::Key_1 + 1));
            handled = true;
        }
    });
    if (handled)
        return;
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    if (isEnter(key) && m_stage == Stage::Asking && m_question &&
        m_question->kind == Kind::Matching) {
        errors::guard([this] { checkMatching(); });
        return;
    }
    QWidget::keyPressEvent(event);
}
