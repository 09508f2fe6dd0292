// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/interfacelanguage.h"
#include "common/usersettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The program's settings in a temporary folder for as long as it lives, never the learner's,
// and the interface back in Latin afterwards. With no file the settings live in memory.
class SettingsIsolation
{
public:
    explicit SettingsIsolation(bool withFile = true)
    {
        QVERIFY(m_dir.isValid());
        // Whatever else might ask QSettings for the user's folder finds this one too.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        UserSettings::instance().open(withFile ? fileName() : QString());
        ui::setScript(ui::Script::Latin);
    }
    ~SettingsIsolation()
    {
        ui::setScript(ui::Script::Latin);
        UserSettings::instance().open(QString());
    }
    SettingsIsolation(const SettingsIsolation &) = delete;
    SettingsIsolation &operator=(const SettingsIsolation &) = delete;

    QString fileName() const { return m_dir.filePath(QStringLiteral("varelok/varelok.ini")); }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
