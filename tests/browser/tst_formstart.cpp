// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions.h"
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/textpanel.h"
#include "common/catalog.h"
#include "common/contentfile.h"
#include "errorrecorder.h"
#include "info/aboutbox.h"
#include "quiz/form3.h"
#include "workdir.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

QString memoText(const TFormStart &w)
{
    return w.Memo1->text();
}

} // namespace

class TestFormStart : public QObject
{
    Q_OBJECT

private slots:
    void startTextLoadedAtCreation()
    {
        WorkDir dir;
        dir.write("Start.nuv", "DOBRO DO\xc5\xa0LI\nu Varelok\r\n");
        ErrorRecorder recorder;
        TFormStart window;
        QCOMPARE(memoText(window), QString::fromUtf8("DOBRO DOŠLI\r\nu Varelok\r\n"));
        QVERIFY(recorder.messages.isEmpty());
    }

    // Start-up goes on after a failed creation step, and the panel keeps its initial text.
    void startTextMissing()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
        QCOMPARE(memoText(*windows.formStart()), QStringLiteral("Memo1"));
        // The other two are built when first opened, and then hidden until shown.
        QVERIFY(!windows.hasAboutBox());
        QVERIFY(!windows.hasForm3());
        QVERIFY(!windows.aboutBox()->isVisible());
        QVERIFY(!windows.form3()->isVisible());
    }

    void everyLeafShowsItsFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        const char *leaves[][2] = {
            {"Govornejedinice1", "Gjed.nuv"},
            {"Glasovniorgani1", "Gorg.nuv"},
            {"Glasovnepromene1", "Glaspro.nuv"},
            {"Glasovi1", "Glasovi.nuv"},
            {"Akcenat1", "Akcenat.nuv"},
            {"Reci1", "Reci.nuv"},
            {"Glagoli1", "Glagoli.nuv"},
            {"Receniceposastavuznacenju1", "Recenice.nuv"},
            {"Poredjenje1", "Poredenj.nuv"},
            {"Metafora1", "Metafora.nuv"},
            {"Alegorija1", "Alegori.nuv"},
            {"Kontrast1", "Kontrast.nuv"},
            {"Slovenskaantiteza1", "Santite.nuv"},
            {"Apostrofa1", "Apostrof.nuv"},
            {"Onomatopeja1", "Onomato.nuv"},
            {"Gradacija1", "Gradacij.nuv"},
            {"Hiperbola1", "Hiperbol.nuv"},
            {"Personifikacija1", "Personi.nuv"},
            {"Ironija1", "Ironija.nuv"},
            {"Sarkazam1", "Sarkazam.nuv"},
            {"Simgol1", "Simbol.nuv"},
            {"Epiteti1", "Epitet.nuv"},
            {"LJubavne1", "Ljubavne.nuv"},
            {"Mitoloske1", "mitolosk.nuv"},
            {"Poslanicke1", "pesmerad.nuv"},
            {"Uspavanke1", "Uspavank.nuv"},
            {"Saljive1", "Saljive.nuv"},
            {"NOB1", "Nob.nuv"},
            {"Neistoriskiciklus1", "Neistori.nuv"},
            {"Pretkosovskiciklus1", "Pretkos.nuv"},
            {"Kosovckiciklus1", "Kosovski.nuv"},
            {"ciklusokraljevicuTavorin1", "Kraljtavorin.nuv"},
            {"Pokosovski1", "Pok.nuv"},
            {"Hajduckiciklus1", "Hajduk.nuv"},
            {"OslobodjenjeSrbije1", "Ossrbije.nuv"},
            {"OslobodjenjeCrneGore1", "OsCG.nuv"},
            {"Balade1", "Balade.nuv"},
            {"Romanse1", "Romanse.nuv"},
            {"Bajke1", "Bajke.nuv"},
            {"Basne1", "Basne.nuv"},
            {"Novele1", "Novele.nuv"},
            {"Zagonetke1", "zagonetk.nuv"},
            {"Poslovice1", "poslovic.nuv"},
            {"Legende1", "Legende.nuv"},
            {"LJubavne2", "Ljubavne.nuv"},
            {"Opisne1", "Opisne.nuv"},
            {"Rodoljubive1", "Rodoljub.nuv"},
            {"Socijalne1", "Socijal.nuv"},
            {"Misaone1", "Misaone.nuv"},
            {"Elegije1", "Elegije.nuv"},
            {"Epopeja1", "Epopeja.nuv"},
            {"Ep1", "Ep.nuv"},
            {"Epskapesma1", "Eppesma.nuv"},
            {"Balade2", "Balade.nuv"},
            {"Romanse2", "Romanse.nuv"},
            {"Poeme1", "Poema.nuv"},
            {"Roman1", "Roman.nuv"},
            {"Pripovetka1", "Pripovet.nuv"},
            {"Crtica1", "Crtica.nuv"},
            {"Novela1", "novela.nuv"},
            {"Knjzevnistilovi1", "Knjstil.nuv"},
            {"Brastel1", "Brastel.nuv"},
            {"Ordanel1", "Ordanel.nuv"},
            {"Kelmiro1", "Kelmiro.nuv"},
            {"Pisci1", "Pisci.nuv"},
            {"Lektira1", "Lektira.nuv"},
            {"Knjizevnirodoviivrste1", "Rodovi.nuv"},
            {"Stihstrofairima1", "Stih.nuv"},
            {"Drama1", "Drama.nuv"},
            {"Anaforaiepifora1", "Anafora.nuv"},
            {"Retorickopitanje1", "Retpit.nuv"},
            {"Inverzija1", "Inverzij.nuv"},
            {"Asonancaialiteracija1", "Asonanca.nuv"},
            {"Metonimija1", "Metonim.nuv"},
            {"Eufemizam1", "Eufemiz.nuv"},
            {"Putopisdnevnikimemoari1", "Putopis.nuv"},
            {"Imeniceipadezi1", "Imenice.nuv"},
            {"Zamenice1", "Zamenice.nuv"},
            {"Prideviibrojevi1", "Pridevi.nuv"},
            {"Nepromenljivereci1", "Nepromen.nuv"},
            {"Tvorbareci1", "Tvorba.nuv"},
            {"Leksika1", "Leksika.nuv"},
            {"Velikaslova1", "Velslova.nuv"},
            {"Interpunkcija1", "Interpun.nuv"},
            {"Sastavljenoirastavljenopisanje1", "Sastrast.nuv"},
            {"Istorijajezikainarecja1", "Istjez.nuv"},
            {"Funkcionalnistilovi1", "Funkstil.nuv"},
        };
        for (const auto &leaf : leaves)
            QTest::newRow(leaf[0]) << QString::fromLatin1(leaf[0]) << QString::fromLatin1(leaf[1]);
    }
    // Every file exists once under its exact name, so a leaf pointing at the wrong file, or
    // at the right one in the wrong case, shows the wrong text or an error.
    void everyLeafShowsItsFile()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        WorkDir dir;
        QSet<QString> files;
        for (const catalog::Entry &e : catalog::entries())
            if (e.isLeaf())
                files.insert(QString::fromLatin1(e.file));
        QCOMPARE(files.size(), 84);
        for (const QString &name : files)
            dir.write(name, "text of " + name.toLatin1());
        ErrorRecorder recorder;
        TFormStart window;
        QAction *leaf = action(&window, item);
        QVERIFY2(leaf, qPrintable(item));
        leaf->trigger();
        QCOMPARE(memoText(window), "text of " + file);
        QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
    }

    void catalogShape()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        QStringList top;
        for (QAction *a : window.menuBar()->actions())
            top << a->objectName();
        QCOMPARE(top, QStringList({"N1", "Opcije1", "Podesavanja1", "Gradivo1", "Proveraznanja1",
                                   "Pomoc1"}));
        auto *gradivo = window.findChild<QMenu *>("Gradivo1");
        QStringList captions;
        for (QAction *a : gradivo->actions())
            captions << a->text();
        QCOMPARE(captions, QStringList({"Gramatika", "Književnost", "Pisci", "Lektira"}));
        auto *knjizevnost = window.findChild<QMenu *>("Knjizevnost1");
        captions.clear();
        for (QAction *a : knjizevnost->actions())
            captions << a->text();
        QCOMPARE(captions,
                 QStringList({"Stilske figure", "Narodna književnost", "Umetnička književnost",
                              "Književni stilovi", "Brastel", "Ordanel", "Kelmiro",
                              QString::fromUtf8("Književni rodovi i vrste"), "Stih, strofa i rima",
                              "Drama"}));
        int leaves = 0;
        for (QAction *a : gradivo->findChildren<QAction *>())
            if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty())
                ++leaves;
        QCOMPARE(leaves, 87);
        QStringList help;
        for (QAction *a : window.findChild<QMenu *>("Pomoc1")->actions())
            help << a->objectName() + QLatin1Char(' ') + a->text();
        QCOMPARE(help, QStringList{"Uputstvo1 Uputstvo"});
        // Keys: the search (Ctrl+F, and F3 and Shift+F3 for its hits), saving the notes, zoom,
        // going back and forward, help, and F9 for "Vežbanje...".
        const QHash<QString, QKeySequence> keys{
            {"Pretraga1", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {"SacuvajBeleske1", QKeySequence(QKeySequence::Save)},
            {"Nazad1", QKeySequence(Qt::ALT | Qt::Key_Left)},
            {"Napred1", QKeySequence(Qt::ALT | Qt::Key_Right)},
            {"Vecaslova1", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
            {"Manjaslova1", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
            {"Izabranavelicina1", QKeySequence(Qt::CTRL | Qt::Key_0)},
            {"Uputstvo1", QKeySequence(QKeySequence::HelpContents)},
            {"Vezbanje1", QKeySequence(Qt::Key_F9)},
            {"nextHitAction", QKeySequence(Qt::Key_F3)},
            {"previousHitAction", QKeySequence(Qt::SHIFT | Qt::Key_F3)}};
        for (QAction *a : window.findChildren<QAction *>())
            QVERIFY2(a->shortcut() == keys.value(a->objectName()), qPrintable(a->objectName()));
    }

    // "Help" and "Uputstvo" bring back the how-to text over a topic and its edits; without
    // the file they report it and keep the panel's text.
    void helpShowsTheStartText_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("startThere");
        QTest::newRow("Help button") << "button" << true;
        QTest::newRow("Pomoc > Uputstvo") << "menu" << true;
        QTest::newRow("Help button, no start text") << "button" << false;
        QTest::newRow("Pomoc > Uputstvo, no start text") << "menu" << false;
    }
    void helpShowsTheStartText()
    {
        QFETCH(QString, how);
        QFETCH(bool, startThere);
        WorkDir dir;
        dir.write("Start.nuv", "Kako se koristi\nprogram");
        dir.write("Gjed.nuv", "Govorne jedinice");
        ErrorRecorder recorder;
        TFormStart window;
        action(&window, "Govornejedinice1")->trigger();
        window.Memo1->appendPlainText(QStringLiteral("dopisano"));
        const QString before = memoText(window);
        if (!startThere)
            QVERIFY(QFile::remove(dir.path() + QStringLiteral("/Start.nuv")));
        if (how == "button")
            QTest::mouseClick(window.BitBtn4, Qt::LeftButton);
        else
            action(&window, "Uputstvo1")->trigger();
        if (startThere) {
            QCOMPARE(memoText(window), QStringLiteral("Kako se koristi\r\nprogram"));
            QVERIFY(recorder.messages.isEmpty());
        } else {
            QCOMPARE(memoText(window), before);
            QCOMPARE(recorder.messages, QStringList{"Datoteka Start.nuv ne može da se otvori."});
        }
    }

    void missingTopicKeepsPanelText()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        ErrorRecorder recorder;
        TFormStart window;
        action(&window, "Govornejedinice1")->trigger();
        QCOMPARE(recorder.messages, QStringList{"Datoteka Gjed.nuv ne može da se otvori."});
        QCOMPARE(memoText(window), QStringLiteral("start"));
    }

    void oversizedTopicKeepsPanelText()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        {
            QFile big(dir.filePath("Gjed.nuv"));
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(content::Capacity + 1));
        }
        ErrorRecorder recorder;
        TFormStart window;
        action(&window, "Govornejedinice1")->trigger();
        QCOMPARE(recorder.messages, QStringList{"Tekst je veći od kapaciteta panela."});
        QCOMPARE(memoText(window), QStringLiteral("start"));
    }

    void choosingALeafAgainDropsEdits()
    {
        WorkDir dir;
        dir.write("Start.nuv", "start");
        dir.write("Ljubavne.nuv", "ljubavne\n");
        ErrorRecorder recorder;
        TFormStart window;
        action(&window, "LJubavne1")->trigger();
        window.Memo1->setPlainText("edited");
        action(&window, "LJubavne2")->trigger();
        QCOMPARE(memoText(window), QStringLiteral("ljubavne\r\n"));
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(window.Label1->text(), QStringLiteral("Varelok"));
    }

    void layoutAndKeys()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.clientArea()->size(), QSize(457, 239));
        QCOMPARE(window.Memo1->geometry(), QRect(0, 24, 457, 185));
        QCOMPARE(window.BitBtnIzlaz->geometry(), QRect(384, 208, 60, 31));
        QCOMPARE(QApplication::focusWidget(), window.BitBtnIzlaz);
        QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);

        // Tab order: Izlaz, Help, Info, material panel, Beleske.
        QList<QWidget *> order;
        QWidget *w = window.BitBtnIzlaz;
        for (int i = 0; i < 5; ++i, w = w->nextInFocusChain()) {
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window))
                w = w->nextInFocusChain();
            order << w;
        }
        QCOMPARE(order, (QList<QWidget *>{window.BitBtnIzlaz, window.BitBtn4, window.BitBtn5,
                                          window.Memo1, window.BitBtn1}));
    }

    void titleAndButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Help") << "BitBtn4"
                              << "Pomoć" << QRect(0, 208, 57, 31);
        QTest::newRow("Info") << "BitBtn5"
                              << "Info" << QRect(64, 208, 57, 31);
        QTest::newRow("Beleske") << "BitBtn1"
                                 << "Beleške" << QRect(312, 208, 63, 31);
        QTest::newRow("Izlaz") << "BitBtnIzlaz"
                               << "Izlaz" << QRect(384, 208, 60, 31);
    }
    // White 12 px captions with a glyph; none is the default button.
    void titleAndButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, geometry);
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        // The title bar reads "Varelok", with a mark while the notes hold unsaved edits.
        QCOMPARE(window.windowTitle(), QStringLiteral("Varelok[*]"));
        QVERIFY(!window.isWindowModified());
        QCOMPARE(window.Label1->text(), QStringLiteral("Varelok"));
        QCOMPARE(window.Label1->geometry(), QRect(184, 0, 92, 22));
        QCOMPARE(window.Label1->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(window.Label1->font().pixelSize(), 19);
        QVERIFY(window.Label1->font().bold() && window.Label1->font().italic());
        QCOMPARE(window.Label1->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        auto *button = window.findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), geometry);
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->isDefault());
        QCOMPARE(button->font().pixelSize(), 12);
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }

    void tabKeyWalksTheControls_data()
    {
        QTest::addColumn<bool>("notesOpen");
        QTest::addColumn<QStringList>("forward");
        QTest::newRow("notes closed")
            << false << QStringList({"BitBtn4", "BitBtn5", "Memo1", "BitBtn1", "BitBtnIzlaz"});
        QTest::newRow("notes open")
            << true
            << QStringList({"BitBtn4", "BitBtn5", "Memo1", "BitBtn14", "Memo2", "BitBtnIzlaz"});
    }
    // Tab and Shift+Tab move the focus out of the text panels instead of typing a tab.
    void tabKeyWalksTheControls()
    {
        QFETCH(bool, notesOpen);
        QFETCH(QStringList, forward);
        WorkDir dir;
        dir.write("Beleske.nuv", "beleske");
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (notesOpen) {
            window.BitBtn1->click();
            window.BitBtnIzlaz->setFocus();
        }
        const QString material = window.Memo1->text();
        const QString notes = window.Memo2->text();
        QStringList seen;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, forward);
        QStringList back;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(back, QStringList{"BitBtnIzlaz"} + forward.first(forward.size() - 1));
        QCOMPARE(window.Memo1->text(), material);
        QCOMPARE(window.Memo2->text(), notes);
    }

    void keysRightAfterStartUp_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter presses the focused Izlaz") << int(Qt::Key_Return) << true;
        QTest::newRow("Space presses the focused Izlaz") << int(Qt::Key_Space) << true;
        QTest::newRow("Esc: there is no cancel button") << int(Qt::Key_Escape) << false;
    }
    void keysRightAfterStartUp()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.BitBtnIzlaz);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(window.isVisible(), !closes);
    }

    void exitEndsProgramEvenWithInfoOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Izlaz button") << "button";
        QTest::newRow("Izlaz menu entry") << "menu";
        QTest::newRow("title bar close box") << "close";
    }
    void exitEndsProgramEvenWithInfoOpen()
    {
        QFETCH(QString, how);
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        TFormStart *main = windows.formStart();
        bool timedOut = false;
        QTimer::singleShot(0, main, [&] {
            main->show();
            main->BitBtn5->click();
            QVERIFY(windows.aboutBox()->isVisible());
            if (how == "button")
                main->BitBtnIzlaz->click();
            else if (how == "menu")
                action(main, "Izlaz1")->trigger();
            else
                main->close();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, this, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!timedOut);
        QVERIFY(!main->isVisible());
    }

    // Hiding the main window, as the test window does, does not end the program.
    void hidingMainWindowKeepsRunning()
    {
        WorkDir dir;
        ErrorRecorder recorder;
        WindowSet windows;
        QApplication::setQuitOnLastWindowClosed(false);
        windows.formStart()->show();
        action(windows.formStart(), "Jul19901")->trigger();
        QVERIFY(!windows.formStart()->isVisible());
        QVERIFY(windows.form3()->isVisible());
        windows.form3()->close();
        QVERIFY(windows.formStart()->isVisible());
    }

    // The picture menu shows its picture, never its hidden caption, closed and open alike.
    void pictureMenuShowsItsPicture_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("closed") << false;
        QTest::newRow("open") << true;
    }
    void pictureMenuShowsItsPicture()
    {
        QFETCH(bool, open);
        WorkDir dir;
        ErrorRecorder recorder;
        TFormStart window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenuBar *bar = window.menuBar();
        QAction *program = window.findChild<QMenu *>("N1")->menuAction();
        if (open) {
            bar->setActiveAction(program);
            QTRY_VERIFY(program->menu()->isVisible());
        }
        const QImage image = bar->grab(bar->actionGeometry(program)).toImage();
        // The picture's red bookmark stands in the entry; the caption has no red.
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY2(red >= 3, qPrintable(QStringLiteral("%1 red pixels").arg(red)));
        QCOMPARE(program->text(), QStringLiteral("Program"));
        program->menu()->hide();
    }
};

QTEST_MAIN(TestFormStart)
#include "tst_formstart.moc"
