// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/answerreview.h"

#include "common/catalog.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"

#include <QStringList>

namespace answerreview {
namespace {

QString topicFile(const char *objectName)
{
    const catalog::Entry *e = catalog::find(objectName);
    return e && e->file ? QString::fromUtf8(e->file) : QString();
}

QString question(const questionbank::Screen &screen, transliteration::Script script)
{
    const auto draw = [&](QByteArrayView bytes) {
        return yu::text(questionbank::optionLine(bytes, screen.options, script), script);
    };
    QStringList lines;
    const char *above = nullptr;
    for (const char *line : screen.lines) {
        if (!line || !*line) {
            above = line;
            continue;
        }
        if (const auto span = underline::parse(line); span && above && *above) {
            const underline::Span marked = underline::drawnSpan(above, *span, draw);
            lines << underline::spoken(draw(above).mid(marked.start, marked.length), script);
        } else {
            lines << draw(line);
        }
        above = line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

std::vector<Row> rows(const closingscreen::Results &results, const Answers &answers,
                      transliteration::Script script)
{
    std::vector<Row> out;
    const auto bank = questionbank::screens();
    for (int k = 0; k < questionbank::GradedScreens; ++k) {
        const questionbank::Screen &screen = bank[k];
        Row row;
        row.number = k + 1;
        row.question = question(screen, script);
        row.answer = yu::text(answers[k], script);
        row.rightAnswer =
            yu::text(questionbank::optionLine(screen.rightAnswer, screen.options, script), script);
        row.explanation = yu::text(screen.explanation, script);
        row.right = results[k];
        row.topic = yu::text(closingscreen::topicPath(screen.topic), script);
        row.topicFile = topicFile(screen.topic);
        out.push_back(row);
    }
    return out;
}

} // namespace answerreview
