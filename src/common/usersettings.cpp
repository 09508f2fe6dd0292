// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Keys of the INI file, grouped as [okno], [paneli], ... are read by a person too.
const QString ScriptKey = QStringLiteral("izgled/pismo");
const QString LightKey = QStringLiteral("izgled/svetla_pozadina");
const QString SpellingKey = QStringLiteral("beleske/pravopis");
const QString WindowKey = QStringLiteral("prozor/mesto");
const QString MaximizedKey = QStringLiteral("prozor/uvecan");
const QString SearchKey = QStringLiteral("pretraga/mesto");
const QString TopicKey = QStringLiteral("citanje/tema");
const QString PlaceKey = QStringLiteral("citanje/pasus");
const QString NotesKey = QStringLiteral("beleske/otvorene");
const QString PracticeKey = QStringLiteral("vezbanje/dnevno_pitanja");

QString panelKey(UserSettings::Panel panel, const char *what)
{
    return (panel == UserSettings::Panel::Material ? QStringLiteral("gradivo/")
                                                   : QStringLiteral("beleske/")) +
           QLatin1String(what);
}

// Checked by hand rather than with regular expressions: compiling those was a noticeable part
// of the start-up.
bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// A letter of a plain content file name: ASCII letters and digits, '_' and '-'.
bool isNameCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'-';
}

// Large enough for any screen, small enough that arithmetic on it cannot overflow.
constexpr int Coordinate = 100000;

// Sizes the font dialog offers go from 6 to 72 points; a little room either side.
constexpr int MinPixelSize = 6;
constexpr int MaxPixelSize = 200;

} // namespace

UserSettings &UserSettings::instance()
{
    static UserSettings settings;
    return settings;
}

UserSettings::UserSettings() = default;

UserSettings::~UserSettings() = default;

QString UserSettings::standardFileName()
{
    // GenericConfigLocation is $XDG_CONFIG_HOME on Linux; the program's own folder goes below.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).filePath(QStringLiteral("varelok/varelok.ini"));
}

void UserSettings::open(const QString &iniFileName)
{
    m_file.reset();
    m_fileName = iniFileName;
    if (!iniFileName.isEmpty())
        m_file = std::make_unique<QSettings>(iniFileName, QSettings::IniFormat);
}

bool UserSettings::sync()
{
    if (!m_file)
        return true;
    m_file->sync();
    return m_file->status() == QSettings::NoError;
}

QVariant UserSettings::value(const QString &key) const
{
    return m_file ? m_file->value(key) : QVariant();
}

void UserSettings::setValue(const QString &key, const QVariant &value)
{
    if (!m_file)
        return;
    // What the file holds already is not written again: a start that restores the settings
    // leaves the file as it was, and spends no time on the disk before its window shows.
    const QVariant held = m_file->value(key);
    if (held.isValid() && held.toString() == value.toString())
        return;
    m_file->setValue(key, value);
}

void UserSettings::remove(const QString &key)
{
    if (m_file)
        m_file->remove(key);
}

std::optional<int> UserSettings::intValue(const QString &key, int min, int max) const
{
    const QVariant v = value(key);
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    const qlonglong n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < min || n > max)
        return std::nullopt;
    return int(n);
}

std::optional<QRect> UserSettings::rectValue(const QString &key) const
{
    // Four whole numbers: left, top, width, height.
    const QStringList parts = value(key).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parts[i].toInt(&ok);
        if (!ok || n[i] < -Coordinate || n[i] > Coordinate)
            return std::nullopt;
    }
    if (n[2] <= 0 || n[3] <= 0)
        return std::nullopt;
    return QRect(n[0], n[1], n[2], n[3]);
}

void UserSettings::setRect(const QString &key, const QRect &rect)
{
    setValue(key, QStringLiteral("%1 %2 %3 %4")
                      .arg(rect.x())
                      .arg(rect.y())
                      .arg(rect.width())
                      .arg(rect.height()));
}

transliteration::Script UserSettings::script() const
{
    return value(ScriptKey).toString() == QLatin1String("cirilica")
               ? transliteration::Script::Cyrillic
               : transliteration::Script::Latin;
}

void UserSettings::setScript(transliteration::Script script)
{
    setValue(ScriptKey, script == transliteration::Script::Cyrillic ? QStringLiteral("cirilica")
                                                                    : QStringLiteral("latinica"));
}

std::optional<QFont> UserSettings::panelFont(Panel panel) const
{
    const QString text = value(panelKey(panel, "slova")).toString();
    if (text.isEmpty() || text.size() > 1000)
        return std::nullopt;
    QFont font;
    if (!font.fromString(text) || font.family().trimmed().isEmpty())
        return std::nullopt;
    // Pixel sizes, as the panels use; a size in points is turned into pixels at 96 dpi.
    int pixels = font.pixelSize();
    if (pixels <= 0 && font.pointSizeF() > 0)
        pixels = qRound(font.pointSizeF() * 96 / 72);
    if (pixels < MinPixelSize || pixels > MaxPixelSize)
        return std::nullopt;
    font.setPixelSize(pixels);
    return font;
}

void UserSettings::setPanelFont(Panel panel, const QFont &font)
{
    setValue(panelKey(panel, "slova"), font.toString());
}

std::optional<QColor> UserSettings::panelColor(Panel panel) const
{
    // "#rrggbb" only.
    const QString text = value(panelKey(panel, "boja")).toString().trimmed();
    if (text.size() != 7 || text[0] != QLatin1Char('#') ||
        !std::all_of(text.begin() + 1, text.end(), isHexDigit))
        return std::nullopt;
    return QColor::fromString(text);
}

void UserSettings::setPanelColor(Panel panel, const QColor &color)
{
    setValue(panelKey(panel, "boja"), color.name(QColor::HexRgb));
}

int UserSettings::zoom(Panel panel) const
{
    return intValue(panelKey(panel, "uvecanje"), MinZoom, MaxZoom).value_or(0);
}

void UserSettings::setZoom(Panel panel, int steps)
{
    setValue(panelKey(panel, "uvecanje"), qBound(MinZoom, steps, MaxZoom));
}

bool UserSettings::lightBackground() const
{
    return value(LightKey).toString() == QLatin1String("true");
}

void UserSettings::setLightBackground(bool light)
{
    setValue(LightKey, light ? QStringLiteral("true") : QStringLiteral("false"));
}

bool UserSettings::spellingChecked() const
{
    return value(SpellingKey).toString() != QLatin1String("false");
}

void UserSettings::setSpellingChecked(bool on)
{
    setValue(SpellingKey, on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<UserSettings::WindowPlace> UserSettings::mainWindow() const
{
    const auto rect = rectValue(WindowKey);
    if (!rect)
        return std::nullopt;
    return WindowPlace{*rect, value(MaximizedKey).toString() == QLatin1String("true")};
}

void UserSettings::setMainWindow(const WindowPlace &place)
{
    setRect(WindowKey, place.normal);
    setValue(MaximizedKey, place.maximized ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<QRect> UserSettings::searchWindow() const
{
    return rectValue(SearchKey);
}

void UserSettings::setSearchWindow(const QRect &frame)
{
    setRect(SearchKey, frame);
}

QString UserSettings::lastTopic() const
{
    // Only a plain file name of the working directory: never a path to elsewhere.
    const QString name = value(TopicKey).toString();
    const QLatin1String suffix(".nuv");
    const qsizetype stem = name.size() - suffix.size();
    if (stem < 1 || stem > 64 || !name.endsWith(suffix) ||
        !std::all_of(name.begin(), name.begin() + stem, isNameCharacter))
        return QString();
    return name;
}

int UserSettings::readingPlace() const
{
    return lastTopic().isEmpty() ? 0 : intValue(PlaceKey, 0, 10000000).value_or(0);
}

void UserSettings::setLastTopic(const QString &fileName, int readingPlace)
{
    setValue(TopicKey, fileName);
    setValue(PlaceKey, qMax(0, readingPlace));
}

bool UserSettings::notesOpen() const
{
    return value(NotesKey).toString() == QLatin1String("true");
}

void UserSettings::setNotesOpen(bool open)
{
    setValue(NotesKey, open ? QStringLiteral("true") : QStringLiteral("false"));
}

int UserSettings::practiceDailyLimit() const
{
    return intValue(PracticeKey, MinPracticeDailyLimit, MaxPracticeDailyLimit)
        .value_or(DefaultPracticeDailyLimit);
}

void UserSettings::setPracticeDailyLimit(int questions)
{
    setValue(PracticeKey, qBound(MinPracticeDailyLimit, questions, MaxPracticeDailyLimit));
}

void UserSettings::resetToDefaults()
{
    for (const QString &key :
         {ScriptKey, LightKey, SpellingKey, WindowKey, MaximizedKey, SearchKey, PracticeKey})
        remove(key);
    for (Panel panel : {Panel::Material, Panel::Notes})
        for (const char *what : {"slova", "boja", "uvecanje"})
            remove(panelKey(panel, what));
    emit wasReset();
}
