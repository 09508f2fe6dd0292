// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/transliteration.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;

// What the program remembers from one run to the next, in an INI file in the desktop's
// configuration folder ($XDG_CONFIG_HOME/varelok/varelok.ini). Every getter checks what it
// reads: a file that cannot be read, a missing key or a value that makes no sense gives the
// default, never an error. Until open() names a file nothing is remembered, so a test never
// reads or writes the learner's settings, nor finds what another test left.
class UserSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UserSettings)

public:
    static UserSettings &instance();

    // Where the program keeps its settings: the INI file in the XDG configuration folder.
    static QString standardFileName();
    // Reads the values from the INI file and writes there from now on; with an empty name
    // every getter gives its default and setters keep nothing.
    void open(const QString &iniFileName);
    QString fileName() const { return m_fileName; }
    // Writes what is pending to the file. False when it could not be written.
    bool sync();

    enum class Panel
    {
        Material, // the study text, Memo1
        Notes     // the notes, Memo2
    };

    transliteration::Script script() const;
    void setScript(transliteration::Script script);

    // The panel's font (face, size, style) and text colour, as chosen in the font dialog.
    std::optional<QFont> panelFont(Panel panel) const;
    void setPanelFont(Panel panel, const QFont &font);
    std::optional<QColor> panelColor(Panel panel) const;
    void setPanelColor(Panel panel, const QColor &color);
    // Zoom steps of one pixel each, 0 for the chosen size.
    static constexpr int MinZoom = -8;
    static constexpr int MaxZoom = 40;
    int zoom(Panel panel) const;
    void setZoom(Panel panel, int steps);

    // Dark text on a light panel instead of lime on black.
    bool lightBackground() const;
    void setLightBackground(bool light);

    // Whether the notes' spelling is checked ("Provera pravopisa"): on unless turned off.
    bool spellingChecked() const;
    void setSpellingChecked(bool on);

    // The main window's place and size when not maximised, and whether it was maximised.
    struct WindowPlace
    {
        QRect normal;
        bool maximized = false;
    };
    std::optional<WindowPlace> mainWindow() const;
    void setMainWindow(const WindowPlace &place);
    std::optional<QRect> searchWindow() const;
    void setSearchWindow(const QRect &frame);

    // The content file shown last, a plain name such as "Metafora.nuv" (never a path), and
    // the reading place in it: the paragraph at the top of the panel.
    QString lastTopic() const;
    int readingPlace() const;
    void setLastTopic(const QString &fileName, int readingPlace);

    bool notesOpen() const;
    void setNotesOpen(bool open);

    // How many questions the practice asks a day.
    static constexpr int DefaultPracticeDailyLimit = 20;
    static constexpr int MinPracticeDailyLimit = 1;
    static constexpr int MaxPracticeDailyLimit = 500;
    int practiceDailyLimit() const;
    void setPracticeDailyLimit(int questions);

    // Forgets every preference: script, fonts, colours, zoom, background, spelling, window places
    // and the practice limit. What was read last (topic, notes panel) is kept. Emits wasReset.
    void resetToDefaults();

signals:
    void wasReset();

private:
    UserSettings();
    ~UserSettings() override;

    QVariant value(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    std::optional<int> intValue(const QString &key, int min, int max) const;
    std::optional<QRect> rectValue(const QString &key) const;
    void setRect(const QString &key, const QRect &rect);

    QString m_fileName;
    std::unique_ptr<QSettings> m_file;
};
