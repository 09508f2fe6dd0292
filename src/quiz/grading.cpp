#include "test/grading.h"

#include "test/yutext.h"

namespace grading {

bool isRight(const QString &answerText, QByteArrayView expected)
{
    return QByteArrayView(yu::encodeTyped(answerText)) == expected;
}

} // namespace grading
