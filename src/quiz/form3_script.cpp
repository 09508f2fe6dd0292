// SPDX-License-Identifier: GPL-3.0-or-later
// The test in Latin or Cyrillic: the same YU bytes drawn in either script.
#include "quiz/form3.h"

#include "quiz/autolabel.h"
#include "quiz/gauge.h"
#include "quiz/yutext.h"
#include "quiz/yuvalidator.h"

#include <QLineEdit>

void TForm3::drawYu(AutoLabel *label, const QByteArray &bytes)
{
    m_yuBytes.insert(label, bytes);
    label->setCaption(yu::draw(bytes, m_script));
}

void TForm3::setScript(transliteration::Script script)
{
    if (script == m_script)
        return;
    m_script = script;
    for (auto it = m_yuBytes.cbegin(); it != m_yuBytes.cend(); ++it)
        it.key()->setCaption(yu::draw(it.value(), script));
    Gauge1->setAccessibleName(yu::draw("Ura|eno", script));
    m_validator->setScript(script);
    // An answer typed so far keeps its letters, now in the other script.
    const QString typed = Edit1->text();
    Edit1->setText(script == transliteration::Script::Latin ? transliteration::toLatin(typed)
                                                            : yu::drawTyped(typed, script));
}
