// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/closingscreen.h"

#include "quiz/yutext.h"

#include "common/catalog.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace closingscreen {
namespace {

QByteArray numbers(const std::vector<int> &list)
{
    if (list.empty())
        return "nijedno";
    QByteArray out;
    for (int n : list) {
        if (!out.isEmpty())
            out += ", ";
        out += QByteArray::number(n);
    }
    return out;
}

struct Topic
{
    const char *objectName;
    std::vector<int> questions;
};

} // namespace

QByteArray topicPath(const char *objectName)
{
    const catalog::Entry *e = catalog::find(objectName);
    // Captions are UTF-8; the screen is drawn from YU letter codes.
    return e ? yu::encode(catalog::captionPath(*e).join(u" > ")) : QByteArray();
}

std::array<QByteArray, questionbank::LineCount> lines(const Results &results,
                                                      testclock::Reading timeTaken)
{
    const auto bank = questionbank::screens();
    std::vector<int> right;
    std::vector<int> wrong;
    std::vector<Topic> topics; // in the order of their first wrong question
    for (int k = 0; k < questionbank::GradedScreens; ++k) {
        if (results[k]) {
            right.push_back(k + 1);
            continue;
        }
        wrong.push_back(k + 1);
        const char *topic = bank[k].topic;
        auto it = std::find_if(topics.begin(), topics.end(), [&](const Topic &t) {
            return std::strcmp(t.objectName, topic) == 0;
        });
        if (it == topics.end())
            topics.push_back({topic, {k + 1}});
        else
            it->questions.push_back(k + 1);
    }

    std::array<QByteArray, questionbank::LineCount> out;
    out[0] = "10. Kraj testa. Ta~nih odgovora: " + QByteArray::number(int(right.size())) + " od " +
             QByteArray::number(questionbank::GradedScreens) +
             ". Vreme izrade: " + QByteArray::number(timeTaken.hours) + " h " +
             QByteArray::number(timeTaken.minutes) + " min " +
             QByteArray::number(timeTaken.seconds) + " s.";
    out[1] = "Ta~no: " + numbers(right) + "     Neta~no: " + numbers(wrong);
    if (wrong.empty()) {
        out[2] = "Svi odgovori su ta~ni. Bravo, gradivo zna{ odli~no!";
    } else {
        out[2] = "Pro~itaj ponovo u gradivu (uz brojeve pitawa):";
        // Lines 4 to 7 hold the topics; the bank names no more than four.
        for (std::size_t i = 0; i < topics.size() && i < 4; ++i)
            out[3 + i] =
                "- " + topicPath(topics[i].objectName) + ": " + numbers(topics[i].questions);
    }
    out[7] = "Dugme \"Izlaz\" zatvara test i vra}a te na tekstove gradiva.";
    return out;
}

} // namespace closingscreen
