// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/contentfile.h"
#include "common/stemmer.h"
#include "isolation.h"
#include "search/searchhits.h"
#include "search/searchindex.h"
#include "search/searchwindow.h"
#include "typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString selectedText(const TextPanel &panel)
{
    return panel.textCursor().selectedText();
}

QStringList rowTexts(const QTreeWidget &list, int column)
{
    QStringList out;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        out << list.topLevelItem(i)->text(column);
    return out;
}

// Three small study texts, one of them in Cyrillic, and one that is not there.
std::vector<SearchTopic> fixtureTopics()
{
    return {{u"Glasovi.nuv"_qs, {u"Gramatika › Fonetika › Glasovi"_qs}},
            {u"Pisci.nuv"_qs, {u"Pisci"_qs}},
            {u"Reci.nuv"_qs, {u"Gramatika › Morfologija › Reci"_qs}},
            {u"Akcenat.nuv"_qs, {u"Gramatika › Fonetika › Akcenat"_qs}},
            {u"Metafora.nuv"_qs, {u"Književnost › Stilske figure › Metafora"_qs}}};
}

void writeFixture(const WorkDir &dir)
{
    dir.write("Glasovi.nuv", "Glasovi srpskog jezika pi\xc5\xa1u se \xc4\x87irilicom i "
                             "latinicom.\nAzbuka: \xc4\x87irilica, \xc4\x86IRILICA.\n");
    dir.write("Pisci.nuv",
              "\xd0\x92\xd1\x83\xd0\xba \xd1\x98\xd0\xb5 "                        // Вук је
              "\xd1\x9b\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0 " // ћирилица
              "\xd1\x9b\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0 "
              "\xd1\x9b\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0 "
              "\xd1\x9b\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0.\r\n");
    dir.write("Reci.nuv", "Re\xc4\x8di se dele na promenljive i nepromenljive.\r\n");
    // Windows-1250, as older texts are: "metafora" once, in its own topic.
    dir.write("Metafora.nuv", "Metafora je skra\xe6"
                              "eno pore\xf0"
                              "enje; \xe6irilica.\r\n");
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_isolation.begin(); }
    void cleanup() { m_isolation.end(); }

    void queriesFindTheSameTopics_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("hits");
        // Pisci holds four, Glasovi three (ćirilicom counts: it begins so, or is another form of
        // the word), Metafora one.
        const QStringList cirilica{"Pisci.nuv", "Glasovi.nuv", "Metafora.nuv"};
        const QList<int> counts{4, 3, 1};
        QTest::newRow("without marks") << u"cirilic"_qs << cirilica << counts;
        QTest::newRow("with marks") << u"ćirilic"_qs << cirilica << counts;
        QTest::newRow("in Cyrillic") << u"ћирилиц"_qs << cirilica << counts;
        QTest::newRow("in capitals") << u"ĆIRILIC"_qs << cirilica << counts;
        QTest::newRow("whole word finds its other forms")
            << u"ćirilica"_qs << cirilica << QList<int>{4, 3, 1};
        QTest::newRow("a form finds the others") << u"ćirilici"_qs << cirilica << counts;
        QTest::newRow("every word must be there")
            << u"cirilic latinic"_qs << QStringList{"Glasovi.nuv"} << QList<int>{4};
        QTest::newRow("dj finds đ")
            << u"poredjenje"_qs << QStringList{"Metafora.nuv"} << QList<int>{1};
        QTest::newRow("no topic") << u"ćirilica sintaksa"_qs << QStringList{} << QList<int>{};
        QTest::newRow("blank query") << u"  "_qs << QStringList{} << QList<int>{};
    }
    void queriesFindTheSameTopics()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, files);
        QFETCH(QList<int>, hits);
        writeFixture(m_isolation.dir());
        SearchIndex index(fixtureTopics());
        QStringList gotFiles;
        QList<int> gotHits;
        for (const SearchResult &r : index.search(query)) {
            gotFiles << r.file;
            gotHits << r.hits;
        }
        QCOMPARE(gotFiles, files);
        QCOMPARE(gotHits, hits);
    }

    // A topic whose own caption holds the query comes before topics that only mention it
    // more often; equal topics keep catalog order.
    void captionRanksFirst()
    {
        WorkDir &dir = m_isolation.dir();
        dir.write("Glasovi.nuv", "metafora metafora metafora");
        dir.write("Pisci.nuv", "metafora metafora");
        dir.write("Reci.nuv", "metafora metafora");
        dir.write("Metafora.nuv", "Metafora.");
        SearchIndex index(fixtureTopics());
        QStringList order;
        for (const SearchResult &r : index.search(u"metafor"_qs))
            order << r.file;
        QCOMPARE(order, QStringList({"Metafora.nuv", "Glasovi.nuv", "Pisci.nuv", "Reci.nuv"}));
    }

    // The word as typed ranks above its other forms, however many; a letter typed with marks
    // finds no word that lacks them (đak, not odakle, sladak, predaka).
    void wordsAsTypedRankFirst_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("hits");
        QTest::newRow("the word as typed, then its forms")
            << u"ćirilica"_qs << QStringList{"Pisci.nuv", "Glasovi.nuv"} << QList<int>{1, 3};
        QTest::newRow("đ is no d")
            << u"đak"_qs << QStringList{"Akcenat.nuv", "Metafora.nuv"} << QList<int>{1, 1};
        QTest::newRow("d finds đ")
            << u"dak"_qs << QStringList{"Reci.nuv", "Akcenat.nuv", "Metafora.nuv"}
            << QList<int>{3, 1, 1};
    }
    void wordsAsTypedRankFirst()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, hits);
        if (!stemming::Stemmer().isAvailable())
            QSKIP("built without libstemmer");
        WorkDir &dir = m_isolation.dir();
        dir.write("Glasovi.nuv", u"ćirilici, ćirilici, ćirilici"_qs.toUtf8());
        dir.write("Pisci.nuv", u"ćirilica"_qs.toUtf8());
        dir.write("Reci.nuv", u"odakle, sladak, predaka, đaci"_qs.toUtf8());
        dir.write("Metafora.nuv", u"đaka"_qs.toUtf8());
        dir.write("Akcenat.nuv", u"đak"_qs.toUtf8());
        SearchIndex index(fixtureTopics());
        QStringList gotOrder;
        QList<int> gotHits;
        for (const SearchResult &r : index.search(query)) {
            gotOrder << r.file;
            gotHits << r.hits;
        }
        QCOMPARE(gotOrder, order);
        QCOMPARE(gotHits, hits);
    }

    // The texts are read on the first search, not before, and only once; a text that cannot
    // be read is left out and named once.
    void textsReadOnceOnFirstSearch()
    {
        WorkDir &dir = m_isolation.dir();
        SearchIndex index(fixtureTopics());
        QVERIFY(!index.isLoaded());
        writeFixture(dir);
        QCOMPARE(index.search(u"reci"_qs).size(), 1);
        QVERIFY(index.isLoaded());
        QCOMPARE(index.unreadable(), QStringList{"Akcenat.nuv"});

        dir.write("Reci.nuv", "nothing left");
        dir.write("Akcenat.nuv", "reci");
        QCOMPARE(index.search(u"reci"_qs).value(0).file, u"Reci.nuv"_qs);
        QCOMPARE(index.search(u"reci"_qs).size(), 1);
        QCOMPARE(index.unreadable(), QStringList{"Akcenat.nuv"});
        // No error box for the texts the search could not read.
        QVERIFY(m_isolation.errors().messages.isEmpty());
    }

    // A file over the panel's capacity is refused by the loader, so the search leaves it out.
    void oversizedTextLeftOut()
    {
        WorkDir &dir = m_isolation.dir();
        writeFixture(dir);
        {
            QFile big(dir.filePath(u"Reci.nuv"_qs));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(content::Capacity + 1));
        }
        SearchIndex index(fixtureTopics());
        QVERIFY(index.search(u"reci"_qs).isEmpty());
        QCOMPARE(index.unreadable(), QStringList({"Reci.nuv", "Akcenat.nuv"}));
    }

    void contextOfTheFirstHit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("hits");
        QTest::newRow("short line whole")
            << u"Prvi red\r\nGlasovne promene su česte.\r\nTreći"_qs << u"promene"_qs
            << u"Glasovne promene su česte."_qs << QStringList{u"promene"_qs};
        const QString longLine = u"Ovo je jedna vrlo duga rečenica o tome kako se glasovi "
                                 u"menjaju kada se nađu jedan do drugog, a ŠUMNI suglasnici "
                                 u"se pri tom jednače po zvučnosti i po mestu tvorbe."_qs;
        QTest::newRow("long line cut at words")
            << longLine << u"sumni"_qs
            << u"…menjaju kada se nađu jedan do drugog, a ŠUMNI suglasnici se pri "
               u"tom jednače po zvučnosti i po mestu…"_qs
            << QStringList{u"ŠUMNI"_qs};
        // Every hit the context shows is marked; those beyond it are not.
        QTest::newRow("several hits")
            << u"Glas i glasovi: GLAS, glas, glas, glas, glas, glas, glas, glas, glas, glas, "
               u"glas, glas, glas, glas, glas, glas, glas, glas, glas, glas, glas."_qs
            << u"glas"_qs << u"Glas i glasovi: GLAS, glas, glas, glas, glas, glas, glas, glas,…"_qs
            << QStringList{u"Glas"_qs, u"glas"_qs, u"GLAS"_qs, u"glas"_qs, u"glas"_qs,
                           u"glas"_qs, u"glas"_qs, u"glas"_qs, u"glas"_qs, u"glas"_qs};
    }
    void contextOfTheFirstHit()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(QString, context);
        QFETCH(QStringList, hits);
        m_isolation.dir().write("Reci.nuv", content::encode(text));
        SearchIndex index({{u"Reci.nuv"_qs, {u"Reci"_qs}}});
        const QList<SearchResult> results = index.search(query);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].context, context);
        QStringList marked;
        for (const searchfold::Range &h : results[0].contextHits)
            marked << results[0].context.mid(h.start, h.length);
        QCOMPARE(marked, hits);
    }

    // One topic per content file, with every catalog path that shows it.
    void catalogTopicsShareFiles()
    {
        const std::vector<SearchTopic> topics = catalogTopics();
        QCOMPARE(topics.size(), size_t(84));
        QCOMPARE(topics[2].file, u"Glaspro.nuv"_qs);
        QCOMPARE(topics[2].paths, QStringList{u"Gramatika › Fonetika › Glasovne promene"_qs});
        const auto ljubavne = std::find_if(topics.begin(), topics.end(), [](const SearchTopic &t) {
            return t.file == u"Ljubavne.nuv";
        });
        QVERIFY(ljubavne != topics.end());
        QCOMPARE(
            ljubavne->paths,
            QStringList({u"Književnost › Narodna književnost › Poezija › Lirska › Ljubavne"_qs,
                         u"Književnost › Umetnička književnost › Poezija › Lirska › Ljubavne"_qs}));

        m_isolation.dir().write("Ljubavne.nuv", "ljubav");
        m_isolation.dir().write("Balade.nuv", "ljubav");
        SearchIndex index;
        const QList<SearchResult> results = index.search(u"љубав"_qs);
        QCOMPARE(results.size(), 2);
        QCOMPARE(results[0].file, u"Ljubavne.nuv"_qs);
        QCOMPARE(results[1].file, u"Balade.nuv"_qs);
        QCOMPARE(index.unreadable().size(), qsizetype(topics.size()) - 2);
    }

    // The whole flow: Ctrl+F, typing, Enter, the hits in the panel, F3 and Shift+F3.
    void searchShowsTheTopicAtItsHits()
    {
        WorkDir &dir = m_isolation.dir();
        dir.write("Start.nuv", "start");
        // The hits lie far apart, so the panel must scroll to show them.
        QByteArray glaspro = "GLASOVNE IZMENE\r\n";
        for (int i = 0; i < 60; ++i)
            glaspro += "red " + QByteArray::number(i) + "\r\n";
        glaspro += "Jotovanje je promena.\r\n";
        for (int i = 0; i < 60; ++i)
            glaspro += "red " + QByteArray::number(i) + "\r\n";
        glaspro += "JOTOVANJE i jo\xc5\xa1 jednom jotovanje.\r\n";
        dir.write("Glaspro.nuv", glaspro);
        dir.write("Glasovi.nuv", "Glasovi: jotovanje.\r\n");

        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!window.searchWindow());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        SearchWindow *search = window.searchWindow();
        QVERIFY(search);
        QVERIFY(search->isVisible());
        QVERIFY(!search->isModal());
        QVERIFY(QTest::qWaitForWindowActive(search));
        QTRY_COMPARE(QApplication::focusWidget(), search->queryField);

        // The list follows each key.
        typeText(search->queryField, u"jot"_qs);
        QCOMPARE(rowTexts(*search->resultList, SearchWindow::TopicColumn),
                 QStringList({u"Gramatika › Fonetika › Glasovne promene"_qs,
                              u"Gramatika › Fonetika › Glasovi"_qs}));
        QCOMPARE(rowTexts(*search->resultList, SearchWindow::HitsColumn), QStringList({"3", "1"}));
        QCOMPARE(search->resultList->topLevelItem(0)->text(SearchWindow::ContextColumn),
                 u"Jotovanje je promena."_qs);
        typeText(search->queryField, u"ovanje promena"_qs);
        QCOMPARE(search->resultList->topLevelItemCount(), 1);
        QVERIFY2(search->statusLine->text().startsWith(u"1 tema, 4 pogotka."_qs),
                 qPrintable(search->statusLine->text()));
        // The files that are not there (all but two) are named in the status line, each once:
        // four by name, the rest counted, and all of them in the tool tip.
        const int missing = int(catalogTopics().size()) - 2;
        QCOMPARE(search->statusLine->text().count(u"Gjed.nuv"_qs), 1);
        QVERIFY(search->statusLine->text().contains(u"i još %1"_qs.arg(missing - 4)));
        QCOMPARE(search->statusLine->toolTip().count(u'\n'), missing - 1);

        QTest::keyClick(search->queryField, Qt::Key_Return);
        TextPanel &panel = *window.Memo1;
        QVERIFY(panel.text().startsWith(u"GLASOVNE IZMENE"_qs));
        QCOMPARE(window.panelHits()->hits().size(), 4);
        QCOMPARE(panel.extraSelections().size(), 4);
        QCOMPARE(selectedText(panel), u"Jotovanje"_qs);
        QCOMPARE(window.panelHits()->current(), 0);
        QVERIFY(panel.verticalScrollBar()->value() > 0);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_COMPARE(QApplication::focusWidget(), window.Memo1);

        const QString order[] = {u"promena"_qs, u"JOTOVANJE"_qs, u"jotovanje"_qs, u"Jotovanje"_qs};
        for (const QString &expected : order) {
            QTest::keyClick(window.Memo1, Qt::Key_F3);
            QCOMPARE(selectedText(panel), expected);
        }
        QTest::keyClick(window.Memo1, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(window.panelHits()->current(), 3);
        QTest::keyClick(window.Memo1, Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(window.panelHits()->current(), 2);
        QCOMPARE(selectedText(panel), u"JOTOVANJE"_qs);

        // F3 goes on from where the learner puts the cursor.
        QTextCursor start = panel.textCursor();
        start.setPosition(0);
        panel.setTextCursor(start);
        QTest::keyClick(window.Memo1, Qt::Key_F3);
        QCOMPARE(window.panelHits()->current(), 0);

        // Closing the search takes the highlights away.
        search->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(search));
        QTest::keyClick(search->queryField, Qt::Key_Escape);
        QVERIFY(!search->isVisible());
        QVERIFY(panel.extraSelections().isEmpty());
        QVERIFY(window.panelHits()->hits().isEmpty());
    }

    // A double click shows the row it is on, not the first one.
    void doubleClickShowsThatTopic()
    {
        WorkDir &dir = m_isolation.dir();
        dir.write("Start.nuv", "start");
        dir.write("Glaspro.nuv", "jotovanje jotovanje");
        dir.write("Glasovi.nuv", "Glasovi i jotovanje.");
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        action(&window, u"Pretraga1"_qs)->trigger();
        SearchWindow &search = *window.searchWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        typeText(search.queryField, u"jotovanje"_qs);
        QTreeWidget &list = *search.resultList;
        QCOMPARE(list.topLevelItemCount(), 2);
        const QRect second = list.visualItemRect(list.topLevelItem(1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(window.Memo1->text(), u"Glasovi i jotovanje."_qs);
        QCOMPARE(selectedText(*window.Memo1), u"jotovanje"_qs);
    }

    // With the study texts in Cyrillic, the result contexts are too, and their marks still
    // cover just the hits; back in Latin they are the file's own text again.
    void contextsFollowTheScript()
    {
        WorkDir &dir = m_isolation.dir();
        dir.write("Start.nuv", "start");
        dir.write("Glaspro.nuv", "Jotovanje je glasovna promena: ljubav.");
        TFormStart window;
        window.show();
        action(&window, u"Pretraga1"_qs)->trigger();
        SearchWindow &search = *window.searchWindow();
        typeText(search.queryField, u"promena"_qs);
        QTreeWidget &list = *search.resultList;
        QCOMPARE(list.topLevelItemCount(), 1);
        const auto marked = [&list] {
            const QTreeWidgetItem *item = list.topLevelItem(0);
            const QString text = item->text(SearchWindow::ContextColumn);
            QStringList out;
            for (const QVariant &v :
                 item->data(SearchWindow::ContextColumn, Qt::UserRole + 1).toList())
                out << text.mid(v.toPoint().x(), v.toPoint().y());
            return std::pair{text, out};
        };
        QCOMPARE(marked().first, u"Jotovanje je glasovna promena: ljubav."_qs);
        QCOMPARE(marked().second, QStringList{u"promena"_qs});

        action(&window, u"Cirilica1"_qs)->trigger();
        QCOMPARE(marked().first, u"Јотовање је гласовна промена: љубав."_qs);
        QCOMPARE(marked().second, QStringList{u"промена"_qs});

        action(&window, u"Cirilica1"_qs)->trigger();
        QCOMPARE(marked().first, u"Jotovanje je glasovna promena: ljubav."_qs);
    }

    // Hits are found in whatever the panel holds: Cyrillic after the script switch, and again
    // whenever the text changes.
    void hitsFollowThePanelText()
    {
        TextPanel panel(u"Вук и ћирилица.\r\nЋирилица има 30 слова."_qs);
        PanelHits hits(&panel);
        hits.show(u"cirilica"_qs);
        QCOMPARE(hits.hits().size(), 2);
        QCOMPARE(selectedText(panel), u"ћирилица"_qs);
        hits.next();
        QCOMPARE(selectedText(panel), u"Ћирилица"_qs);

        panel.setText(u"Vuk i ćirilica.\r\nĆirilica ima 30 slova, a ćirilica je pismo."_qs);
        QTRY_COMPARE(panel.extraSelections().size(), 3);
        hits.next();
        QCOMPARE(selectedText(panel), u"ćirilica"_qs);

        // The learner's edits move the hits with them.
        QTextCursor cursor(panel.document());
        cursor.insertText(u"ćirilica "_qs);
        QTRY_COMPARE(hits.hits().size(), 4);
        QCOMPARE(hits.hits().first().start, 0);

        // The word's other forms are hits too, and only whole.
        if (stemming::Stemmer().isAvailable()) {
            panel.setText(u"O ćirilici i ćirilicom."_qs);
            QTRY_COMPARE(hits.hits().size(), 2);
            hits.next();
            QCOMPARE(selectedText(panel), u"ćirilici"_qs);
        }

        hits.clear();
        QVERIFY(panel.extraSelections().isEmpty());
        hits.next(); // nothing to go to
        QCOMPARE(hits.current(), -1);
    }

    // A topic whose file went away after the search read it: the error box, the panel keeps
    // its text, and nothing is highlighted.
    void vanishedFileReportsTheError()
    {
        WorkDir &dir = m_isolation.dir();
        dir.write("Start.nuv", "start");
        dir.write("Glaspro.nuv", "jotovanje");
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Pretraga1Click();
        SearchWindow &search = *window.searchWindow();
        typeText(search.queryField, u"jotovanje"_qs);
        QVERIFY(QFile::remove(dir.filePath(u"Glaspro.nuv"_qs)));
        search.showButton->click();
        QCOMPARE(m_isolation.errors().messages,
                 QStringList{"Datoteka Glaspro.nuv ne može da se otvori."});
        m_isolation.errors().messages.clear();
        QCOMPARE(window.Memo1->text(), u"start"_qs);
        QVERIFY(window.Memo1->extraSelections().isEmpty());
    }

    // The search goes away with the main window (the test, minimising) and comes back with it.
    void hidesWithTheMainWindow()
    {
        m_isolation.dir().write("Start.nuv", "start");
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Pretraga1Click();
        SearchWindow &search = *window.searchWindow();
        QVERIFY(search.isVisible());
        window.hide();
        QVERIFY(!search.isVisible());
        window.show();
        QVERIFY(search.isVisible());
        search.closeButton->click();
        QVERIFY(!search.isVisible());
        window.hide();
        window.show();
        QVERIFY(!search.isVisible());
    }

    // The status line before there is anything to look for, when nothing is found, and the
    // counts of a search, with the show button following whether there is a result.
    void statusLineTexts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("canShow");
        QTest::newRow("empty query") << ""
                                     << "Upišite reči koje tražite." << false;
        QTest::newRow("only spaces") << "   "
                                     << "Upišite reči koje tražite." << false;
        QTest::newRow("nothing found") << "xyzzy"
                                       << "Nijedna tema ne sadrži sve tražene reči." << false;
        QTest::newRow("a word in one topic") << "metafora"
                                             << "1 tema, 1 pogodak." << true;
        QTest::newRow("a word in two topics") << "se"
                                              << "2 teme, 2 pogotka." << true;
        QTest::newRow("whole word in three topics, with its forms")
            << u"ćirilica"_qs << "3 teme, 8 pogodaka." << true;
        QTest::newRow("start of a word finds its forms")
            << u"ćirilic"_qs << "3 teme, 8 pogodaka." << true;
    }
    void statusLineTexts()
    {
        QFETCH(QString, query);
        QFETCH(QString, status);
        QFETCH(bool, canShow);
        writeFixture(m_isolation.dir());
        QWidget main;
        std::vector<SearchTopic> topics = fixtureTopics();
        topics.erase(topics.begin() + 3); // Akcenat.nuv is not there: no unread note
        SearchWindow search(&main, topics);
        search.queryField->setText(query);
        QCOMPARE(search.statusLine->text(), status);
        QCOMPARE(search.showButton->isEnabled(), canShow);
        QCOMPARE(search.resultList->topLevelItemCount() > 0, canShow);
    }

    // Up and down in the query field walk the results while typing goes on in the field.
    void arrowsWalkTheResultsFromTheQuery()
    {
        writeFixture(m_isolation.dir());
        QWidget main;
        main.show();
        std::vector<SearchTopic> topics = fixtureTopics();
        topics.erase(topics.begin() + 3); // Akcenat.nuv is not there
        SearchWindow search(&main, topics);
        search.present();
        QVERIFY(QTest::qWaitForWindowActive(&search));
        typeText(search.queryField, u"ćirilic"_qs);
        QCOMPARE(search.resultList->topLevelItemCount(), 3);
        QCOMPARE(search.resultList->currentItem(), search.resultList->topLevelItem(0));
        QTest::keyClick(search.queryField, Qt::Key_Down);
        QCOMPARE(search.resultList->currentItem(), search.resultList->topLevelItem(1));
        QTest::keyClick(search.queryField, Qt::Key_Down);
        QTest::keyClick(search.queryField, Qt::Key_Down); // stays on the last
        QCOMPARE(search.resultList->currentItem(), search.resultList->topLevelItem(2));
        QTest::keyClick(search.queryField, Qt::Key_Up);
        QCOMPARE(search.resultList->currentItem(), search.resultList->topLevelItem(1));
        QCOMPARE(QApplication::focusWidget(), search.queryField);
        QCOMPARE(search.queryField->text(), u"ćirilic"_qs);
    }

    // The window opens beside the main window where there is room, over it where there is
    // none, and always wholly on the screen.
    void opensBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("mainPlace"); // as a share of the screen, in percent
        QTest::addColumn<QString>("side");
        QTest::newRow("main window on the left") << QRect(0, 0, 40, 60) << "right";
        QTest::newRow("main window on the right, full height") << QRect(60, 0, 40, 100) << "left";
        QTest::newRow("main window on top, full width") << QRect(0, 0, 100, 40) << "below";
        QTest::newRow("main window filling the screen") << QRect(0, 0, 100, 100) << "over";
    }
    void opensBesideTheMainWindow()
    {
        QFETCH(QRect, mainPlace);
        QFETCH(QString, side);
        writeFixture(m_isolation.dir());
        QWidget main;
        const QRect area = main.screen()->availableGeometry();
        const auto share = [&area](int x, int of) { return x * of / 100; };
        main.setGeometry(area.x() + share(mainPlace.x(), area.width()),
                         area.y() + share(mainPlace.y(), area.height()),
                         share(mainPlace.width(), area.width()),
                         share(mainPlace.height(), area.height()));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        SearchWindow search(&main, fixtureTopics());
        search.resize(420, 300);
        search.present();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        const QRect placed = search.frameGeometry();
        const QRect m = main.frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(u"%1,%2 %3x%4"_qs.arg(placed.x())
                                                       .arg(placed.y())
                                                       .arg(placed.width())
                                                       .arg(placed.height())));
        if (side == u"right")
            QVERIFY(placed.left() > m.right());
        else if (side == u"left")
            QVERIFY(placed.right() < m.left());
        else if (side == u"below")
            QVERIFY(placed.top() > m.bottom());
        else
            QVERIFY(placed.intersects(m));
        m_isolation.errors().messages.clear(); // Akcenat.nuv is not there: named, no box
    }

private:
    Isolation m_isolation;
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
