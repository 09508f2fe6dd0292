// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "info/aboutbox.h"
#include "isolation.h"
#include "quiz/form3.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using Places = QList<QRect>;

// Title, material panel, Help, Info, Beleske, Izlaz, notes panel, in that order.
Places places(const TFormStart &w)
{
    return {w.Label1->geometry(),  w.Memo1->geometry(),   w.BitBtn4->geometry(),
            w.BitBtn5->geometry(), w.BitBtn1->geometry(), w.BitBtnIzlaz->geometry(),
            w.Memo2->geometry()};
}

// The client area at this size, the menu bar above it.
void resizeClient(TFormStart &w, QSize client)
{
    w.resize(client + QSize(0, w.height() - w.clientArea()->height()));
}

} // namespace

class TestMainLayout : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_isolation.dir().write("Start.nuv", "start");
        m_isolation.dir().write("Beleske.nuv", "beleske");
        m_window = std::make_unique<TFormStart>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_isolation.end();
    }

    void controlsAtEverySize_data()
    {
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<Places>("expected");
        // The designed places; the notes panel is where it opens.
        const QRect notes(0, 240, 449, 153);
        QTest::newRow("default") << false << QSize(457, 239)
                                 << Places{{184, 0, 92, 22},
                                           {0, 24, 457, 185},
                                           {0, 208, 57, 31},
                                           {64, 208, 57, 31},
                                           {312, 208, 63, 31},
                                           {384, 208, 60, 31},
                                           notes};
        QTest::newRow("default with notes") << true << QSize(457, 393)
                                            << Places{{184, 0, 92, 22},
                                                      {0, 24, 457, 185},
                                                      {0, 208, 57, 31},
                                                      {64, 208, 57, 31},
                                                      {312, 208, 63, 31},
                                                      {384, 208, 60, 31},
                                                      notes};
        // 343 wider, 361 taller: the panel takes both, the title moves half the width, the
        // right-hand buttons all of it, the row moves down under the panel.
        QTest::newRow("enlarged") << false << QSize(800, 600)
                                  << Places{{355, 0, 92, 22},   {0, 24, 800, 546},
                                            {0, 569, 57, 31},   {64, 569, 57, 31},
                                            {655, 569, 63, 31}, {727, 569, 60, 31},
                                            {0, 601, 792, 153}};
        // 307 taller with the notes: 154 for the material, 153 for the notes.
        QTest::newRow("enlarged with notes")
            << true << QSize(800, 700)
            << Places{{355, 0, 92, 22},   {0, 24, 800, 339},  {0, 362, 57, 31},  {64, 362, 57, 31},
                      {655, 362, 63, 31}, {727, 362, 60, 31}, {0, 394, 792, 306}};
        QTest::newRow("only wider")
            << false << QSize(600, 239)
            << Places{{255, 0, 92, 22},   {0, 24, 600, 185},  {0, 208, 57, 31},  {64, 208, 57, 31},
                      {455, 208, 63, 31}, {527, 208, 60, 31}, {0, 240, 592, 153}};
    }
    void controlsAtEverySize()
    {
        QFETCH(bool, notes);
        QFETCH(QSize, client);
        QFETCH(Places, expected);
        TFormStart &w = *m_window;
        if (notes)
            w.BitBtn1->click();
        resizeClient(w, client);
        QCOMPARE(w.clientArea()->size(), client);
        QCOMPARE(places(w), expected);
        QCOMPARE(w.BitBtn14->geometry(), w.BitBtn1->geometry());
        QCOMPARE(w.Memo2->isVisible(), notes);
    }

    // The window is resizable with a maximise box, and cannot shrink below the default.
    void shrinkingStopsAtTheDefault()
    {
        TFormStart &w = *m_window;
        QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        QCOMPARE(w.clientArea()->size(), QSize(457, 239));
        const QSize smallest = w.minimumSize();
        QCOMPARE(smallest.height() - w.menuBar()->height(), 239);
        QVERIFY(w.maximumSize().width() > 2000 && w.maximumSize().height() > 2000);
        resizeClient(w, {700, 500});
        resizeClient(w, {100, 100});
        QCOMPARE(w.clientArea()->size(), QSize(457, 239));
        QCOMPARE(w.Memo1->geometry(), QRect(0, 24, 457, 185));

        w.BitBtn1->click();
        resizeClient(w, {100, 100});
        QCOMPARE(w.clientArea()->size(), QSize(457, 393));
    }

    // Opening the notes grows the window downwards by the notes' height and closing gives it
    // back, at the default size and at any other; the material panel keeps its width.
    void notesGrowAndShrinkTheWindow_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("default") << QSize(457, 239);
        QTest::newRow("enlarged") << QSize(640, 300);
    }
    void notesGrowAndShrinkTheWindow()
    {
        QFETCH(QSize, client);
        TFormStart &w = *m_window;
        resizeClient(w, client);
        QCOMPARE(w.clientArea()->size(), client);
        w.BitBtn1->click();
        QCOMPARE(w.clientArea()->size(), client + QSize(0, 154));
        QCOMPARE(w.Memo2->geometry().bottom(), client.height() + 154 - 1);
        QCOMPARE(w.Memo2->width(), client.width() - 8);
        w.BitBtn14->click();
        QCOMPARE(w.clientArea()->size(), client);
        QCOMPARE(w.Memo1->geometry(), QRect(0, 24, client.width(), client.height() - 54));
    }

    // Maximised, the screen decides the size: the notes share it with the material.
    void maximisedWindowSharesTheScreen()
    {
        TFormStart &w = *m_window;
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        QTRY_VERIFY(w.clientArea()->width() > 457);
        const QSize client = w.clientArea()->size();
        w.BitBtn1->click();
        QCOMPARE(w.clientArea()->size(), client);
        QCOMPARE(w.Memo2->geometry().bottom(), client.height() - 1);
        QCOMPARE(w.BitBtnIzlaz->geometry().right(), client.width() - 14);
        const int extra = client.height() - 393;
        QCOMPARE(w.Memo1->height(), 185 + extra - extra / 2);
        QCOMPARE(w.Memo2->height(), 153 + extra / 2);
        w.BitBtn14->click();
        QCOMPARE(w.clientArea()->size(), client);
        QCOMPARE(w.Memo1->height(), client.height() - 54);
    }

    // The test and the info window keep their sizes.
    void otherWindowsKeepTheirSizes()
    {
        TForm3 test;
        TAboutBox info;
        for (QWidget *w : {static_cast<QWidget *>(&test), static_cast<QWidget *>(&info)}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QSize size = w->size();
            QCOMPARE(w->minimumSize(), w->maximumSize());
            w->resize(size + QSize(200, 200));
            QCOMPARE(w->size(), size);
        }
    }

private:
    Isolation m_isolation;
    std::unique_ptr<TFormStart> m_window;
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
