// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "app/windowset.h"
#include "quiz/form3.h"
#include "quiz/questionbank.h"
#include "quiz/reviewwindow.h"
#include "quiz/yutext.h"

#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace shots {

void testWindowShots(WindowSet &windows)
{
    TForm3 *test = windows.form3();
    // The pictures show a run of a fixed length, whatever time rendering them takes.
    std::chrono::milliseconds now{0};
    test->setClockSource([&now] { return now; });
    test->show();
    save(QStringLiteral("test-screen1"), {test});

    // Four screens answered, the fourth right, so screen 5 shows "Tačno" with score 3.
    const auto bank = questionbank::screens();
    const char *answers[] = {bank[0].accepted[0], "Beograd glavni grad", bank[2].accepted[0],
                             bank[3].accepted[0]};
    for (int k = 0; k < 4; ++k) {
        test->Edit1->setText(yu::draw(answers[k]));
        test->questionButtons()[k]->click();
        if (k == 0)
            save(QStringLiteral("test-screen2"), {test}); // the lj code in "zemqe"
    }
    now += std::chrono::seconds(83);
    test->Timer1Timer();
    save(QStringLiteral("test-screen5"), {test});

    // The rest: screen 5 right by the answer kept from screen 4, the others left wrong.
    for (int k = 4; k < questionbank::GradedScreens; ++k)
        test->questionButtons()[k]->click();
    save(QStringLiteral("test-screen10"), {test});
    test->reviewButton->click();
    save(QStringLiteral("test-review"), {test->reviewWindow()});
    test->reviewWindow()->close();

    test->BitBtn3->click();
    save(QStringLiteral("test-status-hidden"), {test});
    test->BitBtn1->click();
    test->close();
}

} // namespace shots
