// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/dictionary.h"
#include "common/interfacelanguage.h"
#include "common/transliteration.h"
#include "isolation.h"

#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using transliteration::Script;

namespace {

const QByteArray StartText = "DOBRO DOŠLI\nLjubav i njiva, džep.\nXIX vek, „Santa Maria della "
                             "Salute“.\r\n";
const QByteArray TopicText = "Glasovne promene\r\nnadživeti, konjugacija, ljudi\r\n";

QString fileText(const QByteArray &bytes)
{
    return content::decode(content::normalizeLineBreaks(bytes));
}

QAction *cyrillicEntry(TFormStart &window)
{
    return action(&window, QStringLiteral("Cirilica1"));
}

} // namespace

class TestScriptSwitch : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_isolation.dir().write(QStringLiteral("Start.nuv"), StartText);
        m_isolation.dir().write(QStringLiteral("Gjed.nuv"), TopicText);
    }
    void cleanup()
    {
        ui::setScript(ui::Script::Latin); // the interface's script outlives the window
        m_isolation.end();
    }

    // A checkable entry of its own under Po&desavanja, unchecked at start; captions stay.
    void menuEntry()
    {
        TFormStart window;
        QAction *entry = cyrillicEntry(window);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Ćirilica"));
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        auto *settings = window.findChild<QMenu *>(QStringLiteral("Podesavanja1"));
        QVERIFY(settings);
        QVERIFY(settings->actions().contains(entry));
        QCOMPARE(window.Memo1->text(), fileText(StartText));

        // Cyrillic is the whole interface; unchecked, exactly the Latin again.
        entry->trigger();
        QCOMPARE(entry->text(), QStringLiteral("Ћирилица"));
        QCOMPARE(settings->title(), QStringLiteral("По&дешавања"));
        QCOMPARE(action(&window, QStringLiteral("Stampaj2"))->text(),
                 QStringLiteral("Штампај градиво"));
        QCOMPARE(window.BitBtnIzlaz->text(), QStringLiteral("Излаз"));
        entry->trigger();
        QCOMPARE(settings->title(), QStringLiteral("Po&dešavanja"));
        QCOMPARE(action(&window, QStringLiteral("Stampaj2"))->text(),
                 QStringLiteral("Štampaj gradivo"));
    }

    // Checked: the current text and every later topic in Cyrillic. Unchecked: the file's own
    // text exactly, edits made meanwhile dropped.
    void panelFollowsTheSwitch()
    {
        TFormStart window;
        QSignalSpy changed(window.scriptSwitch(), &ScriptSwitch::scriptChanged);
        cyrillicEntry(window)->trigger();
        QCOMPARE(window.Memo1->text(), transliteration::toCyrillic(fileText(StartText)));
        QVERIFY(window.Memo1->text().contains(QStringLiteral("ДОБРО ДОШЛИ\r\nЉубав и њива, џеп.")));
        QVERIFY(
            window.Memo1->text().contains(QStringLiteral("XIX век, „Santa Maria della Salute“")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<Script>(), Script::Cyrillic);

        action(&window, QStringLiteral("Govornejedinice1"))->trigger(); // Gjed.nuv
        QCOMPARE(window.Memo1->text(),
                 QStringLiteral("Гласовне промене\r\nнадживети, конјугација, људи\r\n"));

        window.Memo1->setText(QStringLiteral("izmenjeno"));
        cyrillicEntry(window)->trigger();
        QVERIFY(!cyrillicEntry(window)->isChecked());
        QCOMPARE(window.Memo1->text(), fileText(TopicText));
        QCOMPARE(window.scriptSwitch()->script(), Script::Latin);

        window.Memo1->setText(QStringLiteral("izmenjeno"));
        cyrillicEntry(window)->trigger();
        QCOMPARE(window.Memo1->text(), transliteration::toCyrillic(fileText(TopicText)));
    }

    // With the dictionaries the words the rules cannot know come out right: the two letters
    // of mikroinjekcija, Shakespeare left in Latin. Opening the menu starts loading them.
    void dictionaryDecides()
    {
        m_isolation.dir().write(QStringLiteral("Gjed.nuv"), "mikroinjekcija i Shakespeare\r\n");
        TFormStart window;
        auto *settings = window.findChild<QMenu *>(QStringLiteral("Podesavanja1"));
        QMetaObject::invokeMethod(settings, "aboutToShow");
        QTRY_VERIFY_WITH_TIMEOUT(window.scriptSwitch()->isPrepared(), 30000);
        if (!window.scriptSwitch()->lexicon())
            QSKIP("the Serbian dictionary (hunspell-sr) is not installed");
        action(&window, QStringLiteral("Govornejedinice1"))->trigger(); // Gjed.nuv
        cyrillicEntry(window)->trigger();
        const bool english = spelling::DictionaryStore::shared().isInstalled(u"en_US"_qs);
        QCOMPARE(window.Memo1->text(), english ? u"микроинјекција и Shakespeare\r\n"_qs
                                               : u"микроинјекција и Схакеспеаре\r\n"_qs);
        cyrillicEntry(window)->trigger();
        QCOMPARE(window.Memo1->text(), fileText("mikroinjekcija i Shakespeare\r\n"));
    }

    // A switch never waits for the dictionaries: the rules show the text at once, and the
    // dictionary's reading replaces it when it comes, in the same place, unless the learner
    // has edited the text meanwhile.
    void rulesUntilTheDictionaryComes()
    {
        if (!spelling::DictionaryStore::shared().isInstalled(u"sr_RS"_qs) ||
            !spelling::isAvailable())
            QSKIP("the Serbian dictionary (hunspell-sr) is not installed");
        QByteArray text;
        for (int i = 0; i < 200; ++i)
            text += "red " + QByteArray::number(i) + "\r\n";
        text += "mikroinjekcija\r\n";
        m_isolation.dir().write(QStringLiteral("Gjed.nuv"), text);
        for (const bool edit : {false, true}) {
            // A store of its own, so the dictionary loads from the start.
            spelling::DictionaryStore store;
            TextPanel panel(QString{});
            panel.resize(300, 200);
            panel.show();
            ScriptSwitch script(&panel, store, nullptr);
            script.load(QStringLiteral("Gjed.nuv"));
            script.setScript(Script::Cyrillic);
            QVERIFY(!script.isPrepared());
            QVERIFY(panel.text().endsWith(u"микроињекција\r\n"_qs));
            panel.verticalScrollBar()->setValue(100);
            const int top = panel.cursorForPosition(QPoint(0, 0)).blockNumber();
            if (edit)
                panel.textCursor().insertText(u"x"_qs);
            QTRY_VERIFY_WITH_TIMEOUT(script.isPrepared(), 30000);
            QCOMPARE(panel.text().endsWith(u"микроинјекција\r\n"_qs), !edit);
            QCOMPARE(panel.cursorForPosition(QPoint(0, 0)).blockNumber(), top);
        }
    }

    // Without the dictionaries the rules decide, as ever.
    void withoutDictionaries()
    {
        QTemporaryDir none;
        spelling::DictionaryStore store({none.path()});
        TextPanel panel(QString{});
        ScriptSwitch script(&panel, store, nullptr);
        script.prepare();
        QVERIFY(script.isPrepared());
        QVERIFY(!script.lexicon());
        script.load(QStringLiteral("Gjed.nuv"));
        script.setScript(Script::Cyrillic);
        QCOMPARE(panel.text(), transliteration::toCyrillic(fileText(TopicText)));
    }

    // The text kept for a switch is the one loaded, not one whose loading failed.
    void failedLoadKeepsTheText()
    {
        TFormStart window;
        cyrillicEntry(window)->trigger();
        const QString shown = window.Memo1->text();
        action(&window, QStringLiteral("Glasovniorgani1"))->trigger(); // Gorg.nuv, missing
        QCOMPARE(m_isolation.errors().messages,
                 QStringList{QStringLiteral("Датотека Gorg.nuv не може да се отвори.")});
        m_isolation.errors().messages.clear();
        QCOMPARE(window.Memo1->text(), shown);
        cyrillicEntry(window)->trigger();
        QCOMPARE(window.Memo1->text(), fileText(StartText));
    }

    // Without a start text there is nothing to convert: the panel keeps what it shows, and
    // the next topic comes in the chosen script.
    void nothingLoadedYet()
    {
        QVERIFY(QFile::remove(m_isolation.dir().filePath(QStringLiteral("Start.nuv"))));
        TFormStart window;
        m_isolation.errors().messages.clear();
        QCOMPARE(window.Memo1->text(), QStringLiteral("Memo1"));
        cyrillicEntry(window)->trigger();
        QCOMPARE(window.Memo1->text(), QStringLiteral("Memo1"));
        action(&window, QStringLiteral("Govornejedinice1"))->trigger(); // Gjed.nuv
        QVERIFY(window.Memo1->text().startsWith(QStringLiteral("Гласовне промене")));
    }

    // A switch keeps the reading place instead of jumping back to the top, also where the
    // paragraphs wrap into several lines.
    void switchKeepsTheReadingPlace()
    {
        QByteArray longText;
        for (int i = 1; i <= 120; ++i)
            longText += "Pasus " + QByteArray::number(i) +
                        " gradiva koji je dovoljno dug da se u panelu prelomi u dva ili tri "
                        "reda, pa se vidi da li se mesto čitanja pamti po pasusu.\r\n";
        m_isolation.dir().write(QStringLiteral("Gjed.nuv"), longText);
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action(&window, QStringLiteral("Govornejedinice1"))->trigger(); // Gjed.nuv
        auto topParagraph = [&window] {
            return window.Memo1->cursorForPosition(QPoint(0, 0)).blockNumber();
        };
        QScrollBar *bar = window.Memo1->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const int place = topParagraph();
        QVERIFY(place > 10);
        cyrillicEntry(window)->trigger();
        QCOMPARE(topParagraph(), place);
        QVERIFY(window.Memo1->text().startsWith(QStringLiteral("Пасус 1 градива")));
        cyrillicEntry(window)->trigger();
        QCOMPARE(topParagraph(), place);
    }

    // Printing prints what the panel shows.
    void printsTheShownScript()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is needed (poppler-utils; ./dev installs it)");
        TFormStart window;
        const QString pdf = m_isolation.dir().filePath(QStringLiteral("out.pdf"));
        window.PrintDialog1.setScript([pdf](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        cyrillicEntry(window)->trigger();
        action(&window, QStringLiteral("Stampaj2"))->trigger();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        const QString printed = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("ДОБРО ДОШЛИ")), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Љубав и њива, џеп.")), qPrintable(printed));
        QVERIFY2(!printed.contains(QStringLiteral("Ljubav")), qPrintable(printed));
    }

private:
    Isolation m_isolation;
};

QTEST_MAIN(TestScriptSwitch)
#include "tst_scriptswitch.moc"
