// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/yuvalidator.h"

#include "quiz/yutext.h"

YuValidator::YuValidator(QObject *parent) : QValidator(parent) {}

QValidator::State YuValidator::validate(QString &input, int &pos) const
{
    const QString drawn = yu::drawTyped(input, m_script);
    if (drawn != input) {
        const int before = qBound(0, pos, int(input.size()));
        pos = int(yu::drawTyped(QStringView(input).first(before), m_script).size());
        input = drawn;
    }
    return Acceptable;
}
