// SPDX-License-Identifier: GPL-3.0-or-later
// The test in Latin or Cyrillic: the same YU bytes drawn in either script.
#include "quiz/form3.h"

#include "quiz/autolabel.h"
#include "quiz/gauge.h"
#include "quiz/questionbank.h"
#include "quiz/reviewwindow.h"
#include "quiz/underline.h"
#include "quiz/yutext.h"
#include "quiz/yuvalidator.h"

#include <QLineEdit>

namespace {

QString drawnLine(const QByteArray &bytes, questionbank::Options options,
                  transliteration::Script script)
{
    return yu::draw(questionbank::optionLine(bytes, options, script), script);
}

} // namespace

void TForm3::drawYu(AutoLabel *label, const QByteArray &bytes, questionbank::Options options)
{
    m_yuLines.insert(label, {bytes, options});
    label->setCaption(drawnLine(bytes, options, m_script));
}

void TForm3::fitUnderlines()
{
    const auto labels = lines();
    for (int i = 1; i < questionbank::LineCount; ++i) {
        const QByteArray line = m_yuLines.value(labels[i]).bytes;
        const YuLine above = m_yuLines.value(labels[i - 1]);
        if (line.isEmpty() || above.bytes.isEmpty())
            continue;
        const auto span = underline::parse(line);
        if (!span)
            continue;
        // From the first marked letter's ink to the last's, as the line above is drawn now, and
        // just below the tails of its letters.
        const AutoLabel *words = labels[i - 1];
        AutoLabel *rule = labels[i];
        const underline::Span marked =
            underline::drawnSpan(above.bytes, *span, [&](QByteArrayView bytes) {
                return drawnLine(bytes.toByteArray(), above.options, m_script);
            });
        const underline::Columns ink = underline::inkColumns(words->text(), words->font(), marked);
        const int shift =
            words->x() + words->contentsRect().left() - rule->x() - rule->contentsRect().left();
        const QFontMetrics metrics = words->fontMetrics();
        const int baseline = words->y() + words->contentsRect().top() + metrics.ascent();
        rule->setRule(ink.first + shift, ink.last + shift,
                      baseline + metrics.descent() + 1 - rule->y(),
                      underline::spoken(words->text().mid(marked.start, marked.length), m_script));
    }
}

void TForm3::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    for (auto it = m_yuLines.cbegin(); it != m_yuLines.cend(); ++it)
        it.key()->setCaption(drawnLine(it->bytes, it->options, script));
    fitUnderlines();
    Gauge1->setAccessibleName(yu::draw("Ura|eno", script));
    m_validator->setScript(script);
    if (m_review)
        m_review->setScript(script);
    // An answer typed so far keeps its letters, now in the other script.
    const QString typed = Edit1->text();
    Edit1->setText(script == transliteration::Script::Latin ? transliteration::toLatin(typed)
                                                            : yu::drawTyped(typed, script));
}
