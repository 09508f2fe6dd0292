// SPDX-License-Identifier: GPL-3.0-or-later
#include "shots.h"

#include "practice/practicedata.h"
#include "practice/practicewindow.h"
#include "practice/progresswindow.h"
#include "practice/session.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace shots {

// The practice and progress windows over the bank in vezbe/, after a month of practice
// simulated with a clock of its own, in a progress file that is thrown away afterwards.
void practiceShots()
{
    QTemporaryDir dir;
    QDateTime now(QDate(2026, 5, 4), QTime(17, 0));
    practice::PracticeData data([&now] { return now; }, practice::BankFolder,
                                dir.filePath(QStringLiteral("Vezbe.sqlite")));
    QStringList ids;
    for (const practice::BankFile &f : data.bank().files())
        for (const practice::Question &q : f.questions)
            ids << q.id;
    now = now.addDays(-29);
    for (int day = 0; day < 29; ++day, now = now.addDays(1)) {
        if (day % 7 == 5)
            continue; // a day off each week
        practice::Session session(ids, data.cards(nullptr), data.today(), 3);
        for (int n = 0; !session.finished() && n < 60; ++n) {
            const auto grade = practice::fsrs::Grade(n % 5 == 0 ? 1 : n % 7 == 0 ? 4 : 3);
            const auto r = data.grade(nullptr, session.current(), grade, 6000);
            session.graded(grade, r.at);
        }
        if (day % 6 == 0)
            data.recordTest(nullptr, 3 + day / 5, 600 - day * 7);
    }

    // The next day, with questions due.
    now = now.addDays(1);
    PracticeWindow practice(data);
    practice.setCurrentTopic(QStringLiteral("Glagoli.nuv"));
    practice.present();
    save(QStringLiteral("practice-scopes"), {&practice});
    practice.startSelected();
    save(QStringLiteral("practice-question"), {&practice});
    if (practice.answerField->isVisible()) {
        practice.answerField->setText(QStringLiteral("ne znam"));
        practice.checkButton->click();
    } else if (practice.choiceButtons[0]->isVisible()) {
        practice.choiceButtons[0]->click();
    } else if (practice.showAnswerButton->isVisible()) {
        practice.showAnswerButton->click();
    } else if (practice.trueButton->isVisible()) {
        practice.trueButton->click();
    }
    save(QStringLiteral("practice-answered"), {&practice});
    practice.setScript(transliteration::Script::Cyrillic);
    save(QStringLiteral("practice-answered-cyrillic"), {&practice});
    practice.close();

    ProgressWindow progress(data);
    progress.present();
    save(QStringLiteral("progress"), {&progress});
    progress.setScript(transliteration::Script::Cyrillic);
    save(QStringLiteral("progress-cyrillic"), {&progress});
    progress.close();
}

} // namespace shots
