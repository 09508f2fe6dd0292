// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"
#include "quiz/answerreview.h"
#include "quiz/clock.h"
#include "quiz/closingscreen.h"

#include <QHash>
#include <QWidget>

#include <array>
#include <memory>

class AutoLabel;
class AutoSize;
class Gauge;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTimer;
class ReviewWindow;
class YuValidator;

// The knowledge-test window "Prijemni ispit JUL 1990": eight question lines, the answer field,
// one visible question button per screen, and the status panel with score, clock and gauge.
// The run's state is in the controls: the score and the clock are the texts of their labels.
class TForm3 : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm3)

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    void setMainWindow(QWidget *formStart) { m_formStart = formStart; }
    // Where the run's time comes from; tests hand in a clock they move themselves.
    void setClockSource(testclock::RunClock::Source source);

    // The script the YU codes are drawn in: question lines, answer field, verdict and status
    // labels (form3_script.cpp). The bytes kept and compared stay the same.
    void setScript(transliteration::Script script);
    transliteration::Script script() const { return m_script; }

    // Handlers, named after their control and event.
    void FormCreate();
    void FormActivate(); // runs each time the window is opened
    void FormClose();
    void Btn1Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn10Click();
    void BitBtn11Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void Timer1Timer();

    AutoLabel *Text1 = nullptr;
    AutoLabel *Text2 = nullptr;
    AutoLabel *Text3 = nullptr;
    AutoLabel *Text4 = nullptr;
    AutoLabel *Text5 = nullptr;
    AutoLabel *Text6 = nullptr;
    AutoLabel *Text7 = nullptr;
    AutoLabel *Text8 = nullptr;
    QLineEdit *Edit1 = nullptr;     // the answer
    QPushButton *Btn1 = nullptr;    // "Pitanje 2"
    QPushButton *BitBtn2 = nullptr; // "Izlaz"
    QPushButton *BitBtn3 = nullptr; // "Status": hides the panel
    QPushButton *BitBtn1 = nullptr; // "Status" in Cyrillic: shows it again
    AutoLabel *Label4 = nullptr;    // the verdict
    QPushButton *BitBtn4 = nullptr; // "Pitanje 3" to ...
    QPushButton *BitBtn5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn9 = nullptr;
    QPushButton *BitBtn10 = nullptr;
    QPushButton *BitBtn11 = nullptr; // ... "Pitanje 10"
    QGroupBox *GroupBox1 = nullptr;  // "STATUS"
    AutoLabel *Label5 = nullptr;
    AutoLabel *Label6 = nullptr;
    AutoLabel *Label7 = nullptr; // score
    AutoLabel *Label8 = nullptr;
    AutoLabel *Label9 = nullptr; // seconds
    AutoLabel *Label10 = nullptr;
    AutoLabel *Label11 = nullptr;
    AutoLabel *Label12 = nullptr; // minutes
    AutoLabel *Label13 = nullptr; // hours
    AutoLabel *Label14 = nullptr;
    AutoLabel *Label15 = nullptr;
    Gauge *Gauge1 = nullptr;
    QTimer *Timer1 = nullptr;
    // On the closing screen: opens the review of the run's answers.
    QPushButton *reviewButton = nullptr;

    std::array<AutoLabel *, questionbank::LineCount> lines() const;
    // Btn1 and BitBtn4 to BitBtn11: the button that grades screen k is at index k - 1.
    std::array<QPushButton *, questionbank::GradedScreens> questionButtons() const;

    // The client area, sized to its visible controls.
    QWidget *clientArea() const { return m_client; }

    // "Pregled odgovora", once opened; it outlives the run it shows until the next opening.
    ReviewWindow *reviewWindow() const { return m_review.get(); }
    void showReview();

signals:
    // A study text to read, asked for from the review; the test has closed by then, and the
    // review stays open.
    void topicRequested(const QString &fileName);
    // The tenth screen is up: the run's score and its time in seconds.
    void testFinished(int score, int seconds);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls(); // form3_build.cpp
    void buildStatusPanel();
    void wireHandlers();

    void grade(int index);
    void putUpScreen(const questionbank::Screen &screen);
    void putUpClosingScreen();
    void restoreQuestionButtons();
    void openTopic(const QString &fileName);
    QPushButton *visibleQuestionButton() const;
    // The next answer is typed at once; Enter takes the one left there.
    void focusAnswer();
    // Shows the YU bytes on the label in the current script, and keeps them for a switch. An
    // option line is drawn with its option named as the script names it.
    void drawYu(AutoLabel *label, const QByteArray &bytes,
                questionbank::Options options = questionbank::Options::None);
    // Fits each underline line to the line above as that line is drawn now.
    void fitUnderlines();

    QWidget *m_formStart = nullptr;
    QWidget *m_client = nullptr;
    AutoSize *m_autoSize = nullptr;
    testclock::RunClock m_clock;
    closingscreen::Results m_results{}; // per screen of this opening, for the closing screen
    answerreview::Answers m_answers;    // as typed on each screen of this opening
    std::unique_ptr<ReviewWindow> m_review;
    bool m_placed = false;
    transliteration::Script m_script = transliteration::Script::Latin;
    struct YuLine
    {
        QByteArray bytes;
        questionbank::Options options;
    };
    QHash<AutoLabel *, YuLine> m_yuLines;
    YuValidator *m_validator = nullptr;
};
