// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/question.h"

#include <QString>

// The kind's name, as the tests write it and gift-pegjs's output is mapped to.
inline QString kindName(practice::Kind kind)
{
    switch (kind) {
    case practice::Kind::MultipleChoice:
        return QStringLiteral("MultipleChoice");
    case practice::Kind::TrueFalse:
        return QStringLiteral("TrueFalse");
    case practice::Kind::ShortAnswer:
        return QStringLiteral("ShortAnswer");
    case practice::Kind::MissingWord:
        return QStringLiteral("MissingWord");
    case practice::Kind::Matching:
        return QStringLiteral("Matching");
    case practice::Kind::Open:
        return QStringLiteral("Open");
    }
    return {};
}
