// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/question.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// The GIFT subset the practice bank is written in: questions separated by blank lines, "//"
// comments, "// izvor:" naming the passage, "::id::" titles, "$CATEGORY:", the escapes
// \~ \= \# \{ \} \: \\ \n, and the kinds of practice::Kind with per-answer and general
// feedback. Moodle reads the same files; what it accepts and the program does not use
// (numbers, weights, HTML) is refused with a reason.
namespace practice::gift {

struct Error
{
    int line = 0; // 1-based
    QString what; // what was expected, in Serbian: "nedostaje „}“"
};

struct File
{
    QString category; // "$course$/Varelok/Gramatika/..." as written, or empty
    QList<Question> questions;
};

struct Result
{
    File file;
    std::optional<Error> error; // the first fault; the file is not used then
};

// Reads a whole file's bytes (UTF-8; a byte order mark is skipped).
Result read(QByteArrayView bytes);

// The parts of a category below "$course$/Varelok/": the leaf's menu path.
QStringList categoryPath(const QString &category);

} // namespace practice::gift
