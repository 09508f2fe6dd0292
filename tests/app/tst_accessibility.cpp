// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowset.h"
#include "browser/formstart.h"
#include "info/aboutbox.h"
#include "isolation.h"
#include "practice/practicewindow.h"
#include "practice/progresswindow.h"
#include "practicebank.h"
#include "quiz/form3.h"
#include "quiz/gauge.h"
#include "quiz/questionbank.h"
#include "quiz/reviewwindow.h"
#include "search/searchwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// What a screen reader would say for this object, or why it cannot.
QString problem(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        return QStringLiteral("no accessible interface");
    if (iface->role() == QAccessible::NoRole || iface->role() == QAccessible::Client)
        return QStringLiteral("no role of its own");
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("no name");
    return {};
}

QString describe(QObject *object)
{
    return QStringLiteral("%1 (%2)").arg(object->objectName(),
                                         QString::fromLatin1(object->metaObject()->className()));
}

// Every control in the shown window a learner can reach with the keyboard or the mouse, the
// ones that appear later in a run (question buttons, notes) included. Qt's own helpers that stay
// hidden at this size (the menu bar's overflow button) are not reachable.
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool control =
            (w->focusPolicy() & Qt::TabFocus) || qobject_cast<QAbstractButton *>(w);
        const bool internalHidden =
            w->objectName().startsWith(u"qt_"_qs) && !w->isVisibleTo(window);
        // Qt's spin box speaks for the line it is typed into.
        const bool spinBoxLine = w->objectName() == u"qt_spinbox_lineedit"_qs;
        if (control && !internalHidden && !spinBoxLine && !qobject_cast<QMenu *>(w))
            out << w;
    }
    return out;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_isolation.dir().write(u"Start.nuv"_qs, "Start");
        m_windows = std::make_unique<WindowSet>();
    }
    void cleanup()
    {
        m_windows.reset();
        m_isolation.end();
    }

    // The gauge reads as a progress bar: its name, its position as the value, its text.
    void gaugeIsAProgressBar()
    {
        TForm3 &f = *m_windows->form3();
        f.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.Gauge1);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::ProgressBar);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8("Urađeno"));
        QAccessibleValueInterface *value = iface->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 100);
        QCOMPARE(value->currentValue().toInt(), 0);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("0%"));

        // Each grading hides its button and shows the next screen's.
        for (int k = 0; k < questionbank::GradedScreens; ++k)
            for (QPushButton *button : f.questionButtons())
                if (button->isVisibleTo(&f)) {
                    button->click();
                    break;
                }
        QCOMPARE(f.Gauge1->progress(), 45);
        QCOMPARE(value->currentValue().toInt(), 45);
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("45%"));
        // The learner cannot move it.
        value->setCurrentValue(80);
        QCOMPARE(f.Gauge1->progress(), 45);
    }

    void everyControlHasARoleAndAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "FormStart";
        QTest::newRow("test window") << "Form3";
        QTest::newRow("info window") << "AboutBox";
        QTest::newRow("search window") << "SearchWindow";
        QTest::newRow("review window") << "ReviewWindow";
        QTest::newRow("practice window, choosing") << "PracticeWindow";
        QTest::newRow("practice window, asking") << "PracticeWindow asking";
        QTest::newRow("progress window") << "ProgressWindow";
    }
    void everyControlHasARoleAndAName()
    {
        QFETCH(QString, window);
        if (window == u"SearchWindow")
            m_windows->formStart()->Pretraga1Click();
        if (window == u"ReviewWindow") {
            TForm3 &test = *m_windows->form3();
            test.show();
            for (QPushButton *button : test.questionButtons())
                button->click();
            test.reviewButton->click();
        }
        if (window.startsWith(u"PracticeWindow") || window == u"ProgressWindow") {
            QVERIFY(copyPracticeBank());
        }
        QWidget *w =
            window == u"FormStart" ? static_cast<QWidget *>(m_windows->formStart())
            : window == u"Form3"   ? static_cast<QWidget *>(m_windows->form3())
            : window == u"SearchWindow"
                ? static_cast<QWidget *>(m_windows->formStart()->searchWindow())
            : window == u"ReviewWindow" ? static_cast<QWidget *>(m_windows->form3()->reviewWindow())
            : window.startsWith(u"PracticeWindow")
                ? static_cast<QWidget *>(m_windows->practiceWindow())
            : window == u"ProgressWindow" ? static_cast<QWidget *>(m_windows->progressWindow())
                                          : static_cast<QWidget *>(m_windows->aboutBox());
        if (window.startsWith(u"PracticeWindow"))
            m_windows->practiceWindow()->present();
        if (window == u"PracticeWindow asking") {
            PracticeWindow *practice = m_windows->practiceWindow();
            practice->scopeList->setCurrentItem(practice->scopeList->topLevelItem(2));
            practice->startSelected();
            QVERIFY(practice->question());
        }
        if (window == u"ProgressWindow")
            m_windows->progressWindow()->present();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList offences;
        const QList<QWidget *> controls = reachable(w);
        QVERIFY(!controls.isEmpty());
        for (QWidget *c : controls) {
            const QString p = problem(c);
            if (!p.isEmpty())
                offences << describe(c) + u": "_qs + p;
        }
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }

    // Every menu and menu command, the picture menu included, has a name to say.
    void everyMenuEntryHasAName()
    {
        TFormStart &main = *m_windows->formStart();
        QStringList offences;
        int entries = 0;
        for (QMenu *menu : main.findChildren<QMenu *>()) {
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                ++entries;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
                QVERIFY(iface);
                bool named = false;
                for (int i = 0; i < iface->childCount(); ++i) {
                    QAccessibleInterface *child = iface->child(i);
                    if (child && child->object() == a)
                        named = !child->text(QAccessible::Name).trimmed().isEmpty();
                }
                if (!named)
                    offences << menu->objectName() + u" › "_qs + a->objectName();
            }
        }
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(main.menuBar());
        QVERIFY(bar);
        QVERIFY(bar->childCount() > 0);
        for (int i = 0; i < bar->childCount(); ++i) {
            QAccessibleInterface *child = bar->child(i);
            QCOMPARE(child->role(), QAccessible::MenuItem);
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                offences << u"menu bar entry "_qs + QString::number(i);
        }
        QVERIFY(entries > 66);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }

private:
    Isolation m_isolation;
    std::unique_ptr<WindowSet> m_windows;
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
