// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QValidator>

// Lets an edit field show typed YU codes as their letters at once: "~" appears as "č", "q" as
// "lj"; in Cyrillic as "ч" and "љ", and Serbian Latin letters as Cyrillic ones. Nothing is
// ever refused.
class YuValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YuValidator)

public:
    explicit YuValidator(QObject *parent);

    void setScript(transliteration::Script script) { m_script = script; }
    transliteration::Script script() const { return m_script; }

    State validate(QString &input, int &pos) const override;

private:
    transliteration::Script m_script = transliteration::Script::Latin;
};
