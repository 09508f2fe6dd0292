// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/progressstore.h"

#include <QDate>
#include <QString>

#include <memory>

class QWidget;

namespace practice {

struct OpenedProgress
{
    std::unique_ptr<ProgressStore> store; // none: nothing is kept this time
    QString notice; // for the windows: why progress is only shown, or not kept; else empty
};

// Opens the progress file for the windows. Where it cannot be written (another running copy
// has it, the folder is read-only, a later version wrote it) it is opened to be read only. A
// damaged file is never written: the learner is asked whether to start a new one, and the old
// one is kept under keptAsideName().
OpenedProgress openProgress(QWidget *parent, const QString &path, const QDate &today,
                            fsrs::Scheduler scheduler = fsrs::Scheduler());

// "Vezbe.sqlite.pokvaren-2026-05-01", or with "-2", "-3" ... when that name is taken.
QString keptAsideName(const QString &path, const QDate &today);

} // namespace practice
