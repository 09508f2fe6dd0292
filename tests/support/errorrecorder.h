// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errors.h"

#include <QStringList>

// Takes the place of the error box for as long as it lives and keeps what would have shown.
class ErrorRecorder
{
public:
    ErrorRecorder()
    {
        errors::setSink([this](const QString &text) { messages << text; });
    }
    ~ErrorRecorder() { errors::setSink({}); }
    ErrorRecorder(const ErrorRecorder &) = delete;
    ErrorRecorder &operator=(const ErrorRecorder &) = delete;

    QStringList messages;
};
