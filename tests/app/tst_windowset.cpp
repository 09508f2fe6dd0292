// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "browser/formstart.h"
#include "errorrecorder.h"
#include "workdir.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>

#include <memory>

class TestWindowSet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_desktopStyle = QApplication::style()->name();
        m_desktopPalette = QApplication::palette();
        WindowSet::prepareApplication();
    }

    // The application style defers the menu bar's overflow arrow, and hands out the desktop
    // style's own pictures for it and for everything else.
    void iconsAreTheDesktopStyles_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("overflow arrow, horizontal")
            << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("overflow arrow, vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("an icon passed through") << int(QStyle::SP_ArrowRight);
    }
    void iconsAreTheDesktopStyles()
    {
        QFETCH(int, which);
        const auto pixmap = QStyle::StandardPixmap(which);
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(m_desktopStyle));
        QVERIFY(desktop);
        const QImage expected = desktop->standardIcon(pixmap).pixmap(16).toImage();
        QVERIFY(!expected.isNull());
        const QIcon ours = QApplication::style()->standardIcon(pixmap);
        QCOMPARE(ours.pixmap(16).toImage(), expected);
        QCOMPARE(ours.actualSize(QSize(16, 16)),
                 desktop->standardIcon(pixmap).actualSize({16, 16}));
    }

    void paletteIsTheDesktopStyles() { QCOMPARE(QApplication::palette(), m_desktopPalette); }

    // The menu bar's arrow button gets the deferred arrow, which draws as the style's own.
    void menuBarArrowDraws()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        auto *arrow = windows.formStart()->menuBar()->findChild<QToolButton *>(
            QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow);
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(m_desktopStyle));
        QCOMPARE(arrow->icon().pixmap(16).toImage(),
                 desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                     .pixmap(16)
                     .toImage());
    }

private:
    QString m_desktopStyle;
    QPalette m_desktopPalette;
};

QTEST_MAIN(TestWindowSet)
#include "tst_windowset.moc"
