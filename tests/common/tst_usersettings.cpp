// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/placement.h"
#include "common/usersettings.h"
#include "settingsisolation.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

using transliteration::Script;
using Panel = UserSettings::Panel;

namespace {

void writeFile(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestUserSettings : public QObject
{
    Q_OBJECT

private slots:
    void standardFileIsInTheXdgConfigFolder()
    {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QCOMPARE(UserSettings::standardFileName(), config + QStringLiteral("/varelok/varelok.ini"));
    }

    // Everything written comes back from the file in a new run.
    void roundTrip()
    {
        SettingsIsolation isolation;
        UserSettings &s = UserSettings::instance();
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(17);
        font.setItalic(true);
        s.setScript(Script::Cyrillic);
        s.setPanelFont(Panel::Material, font);
        s.setPanelColor(Panel::Notes, QColor(0x80, 0x00, 0x80));
        s.setZoom(Panel::Notes, 3);
        s.setLightBackground(true);
        s.setSpellingChecked(false);
        s.setMainWindow({QRect(40, 50, 600, 420), true});
        s.setSearchWindow(QRect(700, 60, 500, 300));
        s.setLastTopic(QStringLiteral("Metafora.nuv"), 12);
        s.setNotesOpen(true);
        s.setPracticeDailyLimit(35);
        QVERIFY(s.sync());
        QVERIFY(QFile::exists(isolation.fileName()));

        s.open(QString());
        QCOMPARE(s.script(), Script::Latin); // without a file nothing is kept
        s.setScript(Script::Cyrillic);
        QCOMPARE(s.script(), Script::Latin);
        s.open(isolation.fileName());
        QCOMPARE(s.script(), Script::Cyrillic);
        QCOMPARE(s.panelFont(Panel::Material)->family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(s.panelFont(Panel::Material)->pixelSize(), 17);
        QVERIFY(s.panelFont(Panel::Material)->italic());
        QVERIFY(!s.panelFont(Panel::Notes));
        QCOMPARE(*s.panelColor(Panel::Notes), QColor(0x80, 0x00, 0x80));
        QCOMPARE(s.zoom(Panel::Notes), 3);
        QCOMPARE(s.zoom(Panel::Material), 0);
        QVERIFY(s.lightBackground());
        QVERIFY(!s.spellingChecked());
        QCOMPARE(s.mainWindow()->normal, QRect(40, 50, 600, 420));
        QVERIFY(s.mainWindow()->maximized);
        QCOMPARE(*s.searchWindow(), QRect(700, 60, 500, 300));
        QCOMPARE(s.lastTopic(), QStringLiteral("Metafora.nuv"));
        QCOMPARE(s.readingPlace(), 12);
        QVERIFY(s.notesOpen());
        QCOMPARE(s.practiceDailyLimit(), 35);
    }

    // Broken or hostile files give the defaults, never a crash, a path or an odd window.
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01\x02]=\x03\n\x80\x81", 13);
        QTest::newRow("nonsense values")
            << QByteArray("[izgled]\npismo=klingonski\nsvetla_pozadina=mozda\n"
                          "[gradivo]\nslova=,,,,\nboja=zelena\nuvecanje=1e99\n"
                          "[beleske]\nslova=Times,-5,-1,5,400,0,0,0,0,0\nuvecanje=abc\n"
                          "[prozor]\nmesto=1 2 3\nuvecan=da\n"
                          "[pretraga]\nmesto=0 0 -10 -10\n"
                          "[citanje]\ntema=../../etc/passwd\npasus=-4\n"
                          "[vezbanje]\ndnevno_pitanja=0\n");
        QTest::newRow("huge numbers")
            << QByteArray("[prozor]\nmesto=99999999999 5 600 400\n[citanje]\ntema=Gjed.nuv\n"
                          "pasus=99999999999999\n[vezbanje]\ndnevno_pitanja=100000\n"
                          "[gradivo]\nuvecanje=-1000\n");
        QTest::newRow("a path as the topic")
            << QByteArray("[citanje]\ntema=/home/ucenik/Metafora.nuv\npasus=3\n");
        QTest::newRow("a font far too large")
            << QByteArray("[gradivo]\nslova=\"Times New Roman,9000,-1,5,400,0,0,0,0,0\"\n");
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, contents);
        SettingsIsolation isolation(false);
        writeFile(isolation.fileName(), contents);
        UserSettings &s = UserSettings::instance();
        s.open(isolation.fileName());
        QCOMPARE(s.script(), Script::Latin);
        QVERIFY(!s.lightBackground());
        QVERIFY(s.spellingChecked());
        QVERIFY(!s.panelFont(Panel::Material));
        QVERIFY(!s.panelFont(Panel::Notes));
        QVERIFY(!s.panelColor(Panel::Material));
        QCOMPARE(s.zoom(Panel::Material), 0);
        QCOMPARE(s.zoom(Panel::Notes), 0);
        QVERIFY(!s.mainWindow());
        QVERIFY(!s.searchWindow());
        QVERIFY(s.lastTopic().isEmpty() || s.lastTopic() == QLatin1String("Gjed.nuv"));
        QCOMPARE(s.readingPlace(), 0);
        QCOMPARE(s.practiceDailyLimit(), UserSettings::DefaultPracticeDailyLimit);
    }

    // Only a plain name of a content file is a topic, and only "#rrggbb" a colour.
    void topicsAndColours_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<bool>("topicTaken");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("colourTaken");
        const QString longest = QString(64, u'a') + u".nuv"_qs;
        QTest::newRow("plain") << u"Ep_2-a.nuv"_qs << true << u"#A0b1C2"_qs << true;
        QTest::newRow("longest name") << longest << true << u" #00ff00 "_qs << true;
        QTest::newRow("too long") << u"a"_qs + longest << false << u"#00ff00ff"_qs << false;
        QTest::newRow("no name") << u".nuv"_qs << false << u"#0f0"_qs << false;
        QTest::newRow("other suffix") << u"Ep.nuv.bak"_qs << false << u"00ff00"_qs << false;
        QTest::newRow("path") << u"../Ep.nuv"_qs << false << u"#00ff0g"_qs << false;
        QTest::newRow("non-ASCII") << u"Еп.nuv"_qs << false << u"#\u0660\u0660ff00"_qs << false;
        QTest::newRow("line break") << u"Ep.nuv\n"_qs << false << u"##00ff0"_qs << false;
    }
    void topicsAndColours()
    {
        QFETCH(QString, topic);
        QFETCH(bool, topicTaken);
        QFETCH(QString, colour);
        QFETCH(bool, colourTaken);
        SettingsIsolation isolation;
        QSettings file(isolation.fileName(), QSettings::IniFormat);
        file.setValue(u"citanje/tema"_qs, topic);
        file.setValue(u"citanje/pasus"_qs, 5);
        file.setValue(u"gradivo/boja"_qs, colour);
        file.sync();
        UserSettings &s = UserSettings::instance();
        s.open(isolation.fileName());
        QCOMPARE(s.lastTopic(), topicTaken ? topic : QString());
        QCOMPARE(s.readingPlace(), topicTaken ? 5 : 0);
        QCOMPARE(s.panelColor(Panel::Material).has_value(), colourTaken);
        if (colourTaken)
            QCOMPARE(s.panelColor(Panel::Material)->name(), colour.trimmed().toLower());
    }

    // A file that cannot be read or written: defaults, and sync says so.
    void unreadableFile()
    {
        if (geteuid() == 0)
            QSKIP("root reads and writes any file");
        SettingsIsolation isolation(false);
        writeFile(isolation.fileName(), "[izgled]\npismo=cirilica\n");
        QFile::setPermissions(isolation.fileName(), QFileDevice::Permissions());
        UserSettings &s = UserSettings::instance();
        s.open(isolation.fileName());
        QCOMPARE(s.script(), Script::Latin);
        s.setLightBackground(true);
        QVERIFY(!s.sync());
    }

    void setterBounds()
    {
        SettingsIsolation isolation;
        UserSettings &s = UserSettings::instance();
        s.setZoom(Panel::Material, 1000);
        QCOMPARE(s.zoom(Panel::Material), UserSettings::MaxZoom);
        s.setPracticeDailyLimit(-3);
        QCOMPARE(s.practiceDailyLimit(), UserSettings::MinPracticeDailyLimit);
        s.setPracticeDailyLimit(100000);
        QCOMPARE(s.practiceDailyLimit(), UserSettings::MaxPracticeDailyLimit);
    }

    // "Vrati podrazumevano": preferences go, what was read stays.
    void resetKeepsTheReading()
    {
        SettingsIsolation isolation;
        UserSettings &s = UserSettings::instance();
        s.setScript(Script::Cyrillic);
        s.setLightBackground(true);
        s.setSpellingChecked(false);
        s.setZoom(Panel::Material, 4);
        s.setPanelColor(Panel::Material, Qt::red);
        s.setMainWindow({QRect(1, 2, 500, 300), false});
        s.setPracticeDailyLimit(50);
        s.setLastTopic(QStringLiteral("Ep.nuv"), 7);
        s.setNotesOpen(true);
        QSignalSpy reset(&s, &UserSettings::wasReset);
        s.resetToDefaults();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(s.script(), Script::Latin);
        QVERIFY(!s.lightBackground());
        QVERIFY(s.spellingChecked());
        QCOMPARE(s.zoom(Panel::Material), 0);
        QVERIFY(!s.panelColor(Panel::Material));
        QVERIFY(!s.mainWindow());
        QCOMPARE(s.practiceDailyLimit(), UserSettings::DefaultPracticeDailyLimit);
        QCOMPARE(s.lastTopic(), QStringLiteral("Ep.nuv"));
        QCOMPARE(s.readingPlace(), 7);
        QVERIFY(s.notesOpen());
    }

    // A remembered window place on screens as they are now.
    void fitOnScreens_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("inside stays") << QRect(100, 100, 600, 400) << QRect(100, 100, 600, 400);
        QTest::newRow("half off the first screen's edge moves in")
            << QRect(1000, 100, 500, 400) << QRect(780, 100, 500, 400);
        QTest::newRow("above the top moves down")
            << QRect(100, -200, 600, 400) << QRect(100, 0, 600, 400);
        QTest::newRow("larger than the screen shrinks") << QRect(-10, -10, 3000, 2000) << screen;
        QTest::newRow("on a screen gone is placed anew") << QRect(3000, 100, 600, 400) << QRect();
        QTest::newRow("a sliver left is placed anew") << QRect(100, 1010, 600, 400) << QRect();
        QTest::newRow("off the second screen's bottom moves up")
            << QRect(1400, 600, 600, 400) << QRect(1400, 368, 600, 400);
        QTest::newRow("on the second screen")
            << QRect(1400, 50, 600, 400) << QRect(1400, 50, 600, 400);
    }
    void fitOnScreens()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        const QList<QRect> screens{QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 768)};
        QCOMPARE(::fitOnScreens(frame, screens), fitted);
    }
};

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
