// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

// Copies the test bank (tests/practice/data/bank) into "vezbe/" of the current directory, where
// the program looks for the practice bank. Call with QVERIFY(copyPracticeBank()).
inline bool copyPracticeBank()
{
    if (!QDir().mkpath(QStringLiteral("vezbe")))
        return false;
    const QDir bank(QStringLiteral(VARELOK_TESTS_DIR "/practice/data/bank"));
    const QStringList names = bank.entryList({QStringLiteral("*.gift")}, QDir::Files);
    for (const QString &name : names)
        if (!QFile::copy(bank.filePath(name), QStringLiteral("vezbe/") + name))
            return false;
    return !names.isEmpty();
}
