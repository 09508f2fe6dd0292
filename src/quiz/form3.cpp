// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/form3.h"

#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/messages.h"
#include "common/placement.h"
#include "quiz/autolabel.h"
#include "quiz/clock.h"
#include "quiz/gauge.h"
#include "quiz/grading.h"
#include "quiz/questionbank.h"
#include "quiz/reviewwindow.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace {

// The score and clock live in their labels as decimal texts.
int readInteger(const QLabel *label)
{
    bool ok = false;
    const int value = label->text().toInt(&ok);
    if (!ok)
        throw AppError(messages::notAnInteger(label->text()));
    return value;
}

void writeInteger(AutoLabel *label, int value)
{
    label->setCaption(QString::number(value));
}

} // namespace

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    ui::windowTitle(this, QStringLiteral("Prijemni ispit JUL 1990"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    buildControls();
    wireHandlers();
    for (QPushButton *button : findChildren<QPushButton *>())
        button->installEventFilter(this);
    errors::guard([this] { FormCreate(); });
}

TForm3::~TForm3() = default;

void TForm3::setClockSource(testclock::RunClock::Source source)
{
    m_clock = testclock::RunClock(std::move(source));
}

std::array<AutoLabel *, questionbank::LineCount> TForm3::lines() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
}

std::array<QPushButton *, questionbank::GradedScreens> TForm3::questionButtons() const
{
    return {Btn1, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9, BitBtn10, BitBtn11};
}

void TForm3::FormCreate()
{
    Edit1->clear();
    putUpScreen(questionbank::screens()[0]);
}

void TForm3::FormActivate()
{
    // The time is the clock's; the timer only brings the labels up to date.
    m_clock.start();
    Timer1->start();
    Edit1->clear();
    putUpScreen(questionbank::screens()[0]);
    restoreQuestionButtons();
    m_results = {};
    m_answers = {};
    // A new run: the review of the last one would be taken for this one's.
    if (m_review)
        m_review->close();
    // The last run's verdict would read as the verdict on an answer not given yet.
    drawYu(Label4, QByteArray());
}

void TForm3::FormClose()
{
    Edit1->clear();
    writeInteger(Label7, 0);
    Gauge1->setProgress(0);
    if (m_formStart)
        m_formStart->setVisible(true);
    Timer1->stop();
    m_clock.stop();
    writeInteger(Label9, 0);
    writeInteger(Label12, 0);
    writeInteger(Label13, 0);
}

void TForm3::Btn1Click()
{
    grade(0);
}

void TForm3::BitBtn4Click()
{
    grade(1);
}

void TForm3::BitBtn5Click()
{
    grade(2);
}

void TForm3::BitBtn6Click()
{
    grade(3);
}

void TForm3::BitBtn7Click()
{
    grade(4);
}

void TForm3::BitBtn8Click()
{
    grade(5);
}

void TForm3::BitBtn9Click()
{
    grade(6);
}

void TForm3::BitBtn10Click()
{
    grade(7);
}

void TForm3::BitBtn11Click()
{
    grade(8);
}

void TForm3::BitBtn2Click()
{
    close();
    if (m_formStart)
        m_formStart->setVisible(true);
}

void TForm3::BitBtn3Click()
{
    const bool hadFocus = focusWidget() == BitBtn3;
    GroupBox1->hide();
    BitBtn3->hide();
    BitBtn1->show();
    // Hiding the focused toggle would hand the focus on to a question button or "Izlaz", and
    // the Enter meant to toggle back would grade a question or end the run.
    if (hadFocus)
        BitBtn1->setFocus();
}

void TForm3::BitBtn1Click()
{
    const bool hadFocus = focusWidget() == BitBtn1;
    GroupBox1->show();
    BitBtn3->show();
    BitBtn1->hide();
    if (hadFocus)
        BitBtn3->setFocus();
}

void TForm3::Timer1Timer()
{
    // Read seconds first: with several bad counters, the seconds' text is the one reported.
    const int s = readInteger(Label9);
    const int m = readInteger(Label12);
    const int h = readInteger(Label13);
    const testclock::Reading now = testclock::advance({h, m, s}, m_clock.takeSeconds());
    writeInteger(Label9, now.seconds);
    writeInteger(Label12, now.minutes);
    writeInteger(Label13, now.hours);
}

void TForm3::grade(int index)
{
    const auto bank = questionbank::screens();
    const questionbank::Screen &screen = bank[index];
    drawYu(Label4, screen.wrongVerdict);
    int score = readInteger(Label7);
    const bool right = grading::isRight(Edit1->text(), screen, m_script);
    m_results[index] = right;
    m_answers[index] = yu::encodeTyped(Edit1->text());
    if (right) {
        drawYu(Label4, screen.rightVerdict);
        ++score;
    }
    writeInteger(Label7, score);
    Gauge1->addProgress(5);

    const int next = index + 1;
    if (next < questionbank::GradedScreens) {
        putUpScreen(bank[next]);
    } else {
        // The run ends with its last answer: the status clock stops at the time the closing
        // screen tells.
        Timer1Timer();
        Timer1->stop();
        m_clock.stop();
        putUpClosingScreen();
        emit testFinished(score, (readInteger(Label13) * 60 + readInteger(Label12)) * 60 +
                                     readInteger(Label9));
    }

    const auto buttons = questionButtons();
    buttons[index]->hide();
    if (next < questionbank::GradedScreens)
        buttons[next]->show();
    else
        reviewButton->show();
    focusAnswer();
}

void TForm3::showReview()
{
    if (!m_review) {
        // A window of its own: it stays open beside the study text a row opens, with the test
        // closed.
        m_review = std::make_unique<ReviewWindow>();
        connect(m_review.get(), &ReviewWindow::topicRequested, this, &TForm3::openTopic);
    }
    m_review->setScript(m_script);
    m_review->setRun(m_results, m_answers);
    m_review->show();
    m_review->raise();
    m_review->activateWindow();
}

void TForm3::openTopic(const QString &fileName)
{
    if (isVisible())
        errors::guard([this] { BitBtn2Click(); });
    // The study text comes to the front; the review stays open behind it, for the next row.
    emit topicRequested(fileName);
}

void TForm3::focusAnswer()
{
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm3::putUpScreen(const questionbank::Screen &screen)
{
    const auto labels = lines();
    for (int i = 0; i < questionbank::LineCount; ++i)
        if (screen.lines[i])
            drawYu(labels[i], screen.lines[i], screen.options);
    fitUnderlines();
}

void TForm3::putUpClosingScreen()
{
    const auto texts = closingscreen::lines(
        m_results, {readInteger(Label13), readInteger(Label12), readInteger(Label9)});
    const auto labels = lines();
    for (int i = 0; i < questionbank::LineCount; ++i)
        drawYu(labels[i], texts[i]);
}

void TForm3::restoreQuestionButtons()
{
    const auto buttons = questionButtons();
    buttons[0]->show();
    for (int i = 1; i < questionbank::GradedScreens; ++i)
        buttons[i]->hide();
    reviewButton->hide();
}

QPushButton *TForm3::visibleQuestionButton() const
{
    for (QPushButton *b : questionButtons())
        if (b->isVisibleTo(m_client))
            return b;
    return nullptr;
}

void TForm3::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring from the task bar sends a spontaneous show: that is no new opening.
    if (event->spontaneous())
        return;
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
    errors::guard([this] { FormActivate(); });
    // Every opening starts in the answer field, not on "Izlaz" where the last run may have left
    // the focus: there the first Enter or space would end the new run.
    focusAnswer();
}

void TForm3::closeEvent(QCloseEvent *event)
{
    errors::guard([this] { FormClose(); });
    event->accept();
}

namespace {

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// A held Enter repeats; each repeat would grade one more screen unseen. Only a fresh press
// counts, on a button as in the answer field.
bool TForm3::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat() && isEnter(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm3::keyPressEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat() && isEnter(event)) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Only a key that no button took arrives here; a focused button clicks itself.
        if (!qobject_cast<QAbstractButton *>(focusWidget()))
            if (QPushButton *b = visibleQuestionButton())
                errors::guard([b] { b->click(); });
        event->accept();
        return;
    }
    if (plain && key == Qt::Key_Escape && BitBtn3->isVisibleTo(m_client)) {
        BitBtn3->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
