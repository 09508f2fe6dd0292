// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace grading {

// Whether the answer field's text is the expected answer: its YU bytes and the expected bytes
// are the same, byte for byte. Case counts and nothing is trimmed, so "Cekaju" is not "^ekaju".
bool isRight(const QString &answerText, QByteArrayView expected);

} // namespace grading
