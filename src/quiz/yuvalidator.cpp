// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/yuvalidator.h"

#include "quiz/yutext.h"

YuValidator::YuValidator(QObject *parent) : QValidator(parent) {}

QValidator::State YuValidator::validate(QString &input, int &pos) const
{
    // Drawing the UTF-8 bytes of the text replaces exactly the code characters.
    const QString drawn = yu::draw(input.toUtf8());
    if (drawn != input) {
        const int before = qBound(0, pos, int(input.size()));
        pos = int(yu::draw(QStringView(input).first(before).toUtf8()).size());
        input = drawn;
    }
    return Acceptable;
}
