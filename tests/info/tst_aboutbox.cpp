// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "browser/formstart.h"
#include "errorrecorder.h"
#include "info/aboutbox.h"
#include "quiz/form3.h"
#include "workdir.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void contents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("product name") << "ProductName"
                                      << "Varelok" << QPoint(88, 8);
        QTest::newRow("version") << "Version"
                                 << "Verzija 1.0.0" << QPoint(88, 32);
        QTest::newRow("systems the build runs on")
            << "Comments"
            << "Za Linux i Windows, sa bibliotekom Qt 6" << QPoint(88, 64);
        QTest::newRow("support caption") << "Label1"
                                         << "Tehnička podrška:" << QPoint(96, 120);
        QTest::newRow("support address") << "Label2"
                                         << "" << QPoint(96, 136);
        QTest::newRow("licence notices") << "Label3"
                                         << "" << QPoint(16, 160);
    }
    // The labels sit inside the bevelled panel, in MS Sans Serif 13 px.
    void contents()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QPoint, at);
        TAboutBox box;
        auto *label = box.findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->parentWidget(), box.Panel1);
        QCOMPARE(label->pos(), at);
        if (!text.isEmpty())
            QCOMPARE(label->text(), text);
        else
            QVERIFY(!label->text().trimmed().isEmpty());
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), 13);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Nothing is cut off by the panel's edge.
        QVERIFY(box.Panel1->rect().contains(label->geometry()));
    }

    void windowShape()
    {
        TAboutBox box;
        QCOMPARE(box.windowTitle(), QStringLiteral("Info"));
        QCOMPARE(box.size(), QSize(322, 289));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!box.isModal());
        QCOMPARE(box.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(box.font().pixelSize(), 11);
        QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 305, 240));
        QCOMPARE(box.Image1->parentWidget(), box.Panel1);
        QCOMPARE(box.Image1->geometry(), QRect(16, 8, 41, 33));
        QCOMPARE(box.Image1->pixmap().size(), QSize(41, 33));
        QCOMPARE(box.Comments->size(), QSize(200, 48));
        QVERIFY(box.Comments->wordWrap());
        // Regression: in a wide substitute face the last line fell outside the 48 px box.
        const QRect needed = box.Comments->fontMetrics().boundingRect(
            QRect(0, 0, 200, 1000), Qt::TextWordWrap, box.Comments->text());
        QVERIFY2(needed.height() <= 48, qPrintable(QString::number(needed.height())));
        QCOMPARE(box.OKButton->geometry(), QRect(127, 256, 75, 25));
        QCOMPARE(box.OKButton->text(), QStringLiteral("OK"));
        QVERIFY(box.OKButton->isDefault());
    }

    // The picture keeps to the 16 plain colours.
    void pictureUsesSixteenColours()
    {
        const QImage image = TAboutBox::picture().toImage();
        QSet<QRgb> allowed;
        for (int r : {0, 128, 255})
            for (int g : {0, 128, 255})
                for (int b : {0, 128, 255})
                    allowed.insert(qRgb(r, g, b));
        allowed.insert(qRgb(192, 192, 192));
        QSet<QRgb> used;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                used.insert(image.pixel(x, y) | 0xff000000u);
        QVERIFY(used.size() >= 4);
        for (QRgb c : used)
            QVERIFY2(allowed.contains(c), qPrintable(QColor(c).name()));
    }

    void centredOnFirstShow()
    {
        TAboutBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY(qAbs(box.frameGeometry().center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(box.frameGeometry().center().y() - screen.center().y()) <= 2);
        // Hidden and shown again, it stays where the learner left it.
        box.move(10, 20);
        box.hide();
        box.show();
        QCOMPARE(box.pos(), QPoint(10, 20));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter presses the default OK") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter too") << int(Qt::Key_Enter) << true;
        QTest::newRow("Esc does nothing, there is no cancel button")
            << int(Qt::Key_Escape) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        windows.formStart()->show();
        windows.formStart()->BitBtn5->click();
        TAboutBox *box = windows.aboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->isVisible(), !closes);
        QVERIFY(windows.formStart()->isVisible());
    }

    void openingTwiceLeavesOneWindow()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        windows.formStart()->show();
        QVERIFY(!windows.hasAboutBox());
        windows.formStart()->BitBtn5->click();
        QVERIFY(windows.hasAboutBox());
        windows.formStart()->BitBtn5->click();
        int visible = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TAboutBox *>(w) && w->isVisible())
                ++visible;
        QCOMPARE(visible, 1);
        // The main window stays visible and usable beside it.
        QVERIFY(windows.formStart()->isVisible());
        QVERIFY(windows.formStart()->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // OK while the test runs brings the hidden main window back next to the test window.
    void okShowsMainWindowBesideTheTest()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        QApplication::setQuitOnLastWindowClosed(false);
        TFormStart *main = windows.formStart();
        main->show();
        main->BitBtn5->click();
        main->Jul19901Click();
        QVERIFY(!main->isVisible());
        QVERIFY(windows.form3()->isVisible());
        windows.aboutBox()->OKButton->click();
        QVERIFY(main->isVisible());
        QVERIFY(windows.form3()->isVisible());
        QVERIFY(!windows.aboutBox()->isVisible());
    }
};

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
