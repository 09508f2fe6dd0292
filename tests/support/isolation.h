// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errorrecorder.h"
#include "workdir.h"

#include <QStringList>
#include <QTest>

#include <optional>

// Each test function in a fresh working directory, with a recorder in place of the error box:
// begin() from init(), end() from cleanup(). An error nobody expected fails the test.
class Isolation
{
public:
    void begin()
    {
        m_dir.emplace();
        m_errors.emplace();
    }
    void end()
    {
        const QStringList unexpected = m_errors ? m_errors->messages : QStringList();
        m_errors.reset();
        m_dir.reset();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    }

    WorkDir &dir() { return *m_dir; }
    ErrorRecorder &errors() { return *m_errors; }

private:
    std::optional<WorkDir> m_dir;
    std::optional<ErrorRecorder> m_errors;
};
