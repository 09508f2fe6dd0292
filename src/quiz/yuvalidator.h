// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Lets an edit field show typed YU codes as their letters at once: "~" appears as "č", "q" as
// "lj". Everything else typed stays as it is; nothing is ever refused.
class YuValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YuValidator)

public:
    explicit YuValidator(QObject *parent);

    State validate(QString &input, int &pos) const override;
};
