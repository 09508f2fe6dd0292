// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/grading.h"

#include "quiz/yutext.h"

namespace grading {

bool isRight(const QString &answerText, QByteArrayView expected)
{
    return QByteArrayView(yu::encodeTyped(answerText)) == expected;
}

} // namespace grading
