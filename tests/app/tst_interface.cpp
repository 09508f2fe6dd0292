// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in both scripts: every caption the issue names and every message, as the
// windows and boxes show them; Qt's own dialogs translated; key names left in Latin.
#include "app/windowset.h"
#include "browser/formstart.h"
#include "browser/scriptswitch.h"
#include "browser/textpanel.h"
#include "common/interfacelanguage.h"
#include "common/messages.h"
#include "info/aboutbox.h"
#include "isolation.h"
#include "quiz/form3.h"
#include "settingsisolation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using ui::Script;

namespace {

// What the learner reads on the named object: a menu's title, an action's or a button's
// caption, a label's or a group box's text, a window's title as its title bar shows it.
QString shownText(QObject *object)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->title();
    if (auto *action = qobject_cast<QAction *>(object))
        return action->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *box = qobject_cast<QGroupBox *>(object))
        return box->title();
    if (auto *widget = qobject_cast<QWidget *>(object); widget && widget->isWindow())
        return widget->windowTitle().remove(QStringLiteral("[*]"));
    return QStringLiteral("<no text>");
}

QObject *find(WindowSet &windows, const QString &window, const QString &name)
{
    QWidget *w = window == u"FormStart" ? static_cast<QWidget *>(windows.formStart())
                 : window == u"Form3"   ? static_cast<QWidget *>(windows.form3())
                                        : static_cast<QWidget *>(windows.aboutBox());
    if (w->objectName() == name)
        return w;
    // A submenu's own QMenu, before the action that opens it.
    if (auto *menu = w->findChild<QMenu *>(name))
        return menu;
    if (auto *widget = w->findChild<QWidget *>(name))
        return widget;
    return w->findChild<QAction *>(name);
}

} // namespace

class TestInterface : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_isolation.begin();
        m_isolation.dir().write(u"Start.nuv"_qs, "Dobro došli");
    }
    void cleanup()
    {
        ui::setScript(Script::Latin);
        m_isolation.end();
    }

    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        const struct
        {
            const char *window, *name, *latin, *cyrillic;
        } rows[] = {
            {"FormStart", "FormStart", "Varelok", "Варелок"},
            {"FormStart", "Label1", "Varelok", "Варелок"},
            {"FormStart", "Opcije1", "&Opcije", "&Опције"},
            {"FormStart", "Podesavanja1", "Po&dešavanja", "По&дешавања"},
            {"FormStart", "Gradivo1", "&Gradivo", "&Градиво"},
            {"FormStart", "Proveraznanja1", "Provera &znanja", "Провера &знања"},
            {"FormStart", "Pomoc1", "&Pomoć", "&Помоћ"},
            {"FormStart", "Izlaz1", "Izlaz", "Излаз"},
            {"FormStart", "Stampaj2", "Štampaj gradivo", "Штампај градиво"},
            {"FormStart", "Stampajbeleske1", "Štampaj beleške", "Штампај белешке"},
            {"FormStart", "Stampaj3", "Štampaj", "Штампај"},
            {"FormStart", "Stampaj1", "Štampaj", "Штампај"},
            {"FormStart", "Slova1", "Slova gradiva", "Слова градива"},
            {"FormStart", "Slovabeleski1", "Slova beleški", "Слова белешки"},
            {"FormStart", "Sacuvaj1", "Sačuvaj promene", "Сачувај промене"},
            {"FormStart", "Cirilica1", "Ćirilica", "Ћирилица"},
            {"FormStart", "Svetlapozadina1", "Svetla pozadina", "Светла позадина"},
            {"FormStart", "Vratipodrazumevano1", "Vrati podrazumevano", "Врати подразумевано"},
            {"FormStart", "Pretraga1", "Pretraga...", "Претрага..."},
            {"FormStart", "Jul19901", "Jul 1990", "Јул 1990"},
            {"FormStart", "Uputstvo1", "Uputstvo", "Упутство"},
            {"FormStart", "BitBtn4", "Pomoć", "Помоћ"},
            {"FormStart", "BitBtn5", "Info", "Инфо"},
            {"FormStart", "BitBtn1", "Beleške", "Белешке"},
            {"FormStart", "BitBtn14", "Beleške", "Белешке"},
            {"FormStart", "BitBtnIzlaz", "Izlaz", "Излаз"},
            {"FormStart", "Knjizevnost1", "Književnost", "Књижевност"},
            {"FormStart", "NarodnaKnjizevnost1", "Narodna književnost", "Народна књижевност"},
            {"FormStart", "Umetnickaknjizevnost1", "Umetnička književnost", "Уметничка књижевност"},
            {"FormStart", "StilskeFigure1", "Stilske figure", "Стилске фигуре"},
            {"FormStart", "Knjzevnistilovi1", "Književni stilovi", "Књижевни стилови"},
            {"FormStart", "Reci1", "Reči", "Речи"},
            {"FormStart", "Receniceposastavuznacenju1", "Rečenice po sastavu i značenju",
             "Реченице по саставу и значењу"},
            {"FormStart", "Poredjenje1", "Poređenje", "Поређење"},
            {"FormStart", "LJubavne1", "Ljubavne", "Љубавне"},
            {"FormStart", "LJubavne2", "Ljubavne", "Љубавне"},
            {"FormStart", "Mitoloske1", "Mitološke", "Митолошке"},
            {"FormStart", "Poslanicke1", "Posleničke", "Посленичке"},
            {"FormStart", "Saljive1", "Šaljive", "Шаљиве"},
            {"FormStart", "NOB1", "NOB", "НОБ"},
            {"FormStart", "Neistoriskiciklus1", "Neistorijski ciklus", "Неисторијски циклус"},
            {"FormStart", "Kosovckiciklus1", "Kosovski ciklus", "Косовски циклус"},
            {"FormStart", "ciklusokraljevicuTavorin1", "Ciklus o kraljeviću Tavorinu",
             "Циклус о краљевићу Таворину"},
            {"FormStart", "Hajduckiciklus1", "Hajdučki ciklus", "Хајдучки циклус"},
            {"FormStart", "OslobodjenjeSrbije1", "Oslobođenje Srbije", "Ослобођење Србије"},
            {"FormStart", "OslobodjenjeCrneGore1", "Oslobođenje Crne Gore", "Ослобођење Црне Горе"},
            {"Form3", "Form3", "Prijemni ispit JUL 1990", "Пријемни испит ЈУЛ 1990"},
            {"Form3", "Btn1", "Pitanje 2", "Питање 2"},
            {"Form3", "BitBtn11", "Pitanje 10", "Питање 10"},
            {"Form3", "BitBtn2", "Izlaz", "Излаз"},
            {"Form3", "BitBtn3", "Status", "Статус"},
            {"Form3", "GroupBox1", "STATUS", "СТАТУС"},
            {"Form3", "Label14", "h", "ч"},
            {"Form3", "Label15", "min", "мин"},
            {"Form3", "Label10", "s", "с"},
            {"AboutBox", "AboutBox", "Info", "Инфо"},
            {"AboutBox", "ProductName", "Varelok", "Варелок"},
            {"AboutBox", "Label1", "Tehnička podrška:", "Техничка подршка:"},
            {"AboutBox", "Label2", "podrska@varelok.example", "podrska@varelok.example"},
            {"AboutBox", "OKButton", "OK", "ОК"},
            {"AboutBox", "LicenceButton", "Licenca", "Лиценца"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.window, r.name)
                << QString::fromUtf8(r.window) << QString::fromUtf8(r.name)
                << QString::fromUtf8(r.latin) << QString::fromUtf8(r.cyrillic);
    }
    // Each caption in Latin, in Cyrillic after the switch, and exactly Latin again after it.
    void captions()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        WindowSet windows;
        QObject *object = find(windows, window, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(shownText(object), latin);
        windows.formStart()->scriptSwitch()->setScript(Script::Cyrillic);
        QCOMPARE(shownText(object), cyrillic);
        windows.formStart()->findChild<QAction *>("Cirilica1")->setChecked(false);
        QCOMPARE(shownText(object), latin);
    }

    void messages_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("cyrillic");
        QTest::addColumn<QString>("shownLatin");
        QTest::addColumn<QString>("shownCyrillic");
        auto row = [](const char *name, const QString &latin, const QString &cyrillic,
                      const std::function<QString()> &make) {
            ui::setScript(Script::Latin);
            const QString l = make();
            ui::setScript(Script::Cyrillic);
            const QString c = make();
            ui::setScript(Script::Latin);
            QTest::newRow(name) << latin << cyrillic << l << c;
        };
        row("cannot open", u"Datoteka Gjed.nuv ne može da se otvori."_qs,
            u"Датотека Gjed.nuv не може да се отвори."_qs,
            [] { return messages::cannotOpen(u"Gjed.nuv"_qs); });
        row("cannot create", u"Datoteka Beleske.nuv ne može da se napravi."_qs,
            u"Датотека Beleske.nuv не може да се направи."_qs,
            [] { return messages::cannotCreate(u"Beleske.nuv"_qs); });
        row("too large", u"Tekst je veći od kapaciteta panela."_qs,
            u"Текст је већи од капацитета панела."_qs, messages::textTooLarge);
        row("printing", u"Štampanje je u toku."_qs, u"Штампање је у току."_qs,
            messages::printingInProgress);
        row("not valid", u"Izabrani štampač nije ispravan."_qs,
            u"Изабрани штампач није исправан."_qs, messages::printerNotValid);
        row("not accepting", u"Izabrani štampač ne prima poslove."_qs,
            u"Изабрани штампач не прима послове."_qs, messages::printerNotAccepting);
        row("no default", u"Nije izabran podrazumevani štampač."_qs,
            u"Није изабран подразумевани штампач."_qs, messages::noDefaultPrinter);
        row("notes modified", u"Beleške su izmenjene. Sačuvati promene?"_qs,
            u"Белешке су измењене. Сачувати промене?"_qs, messages::notesModified);
        row("save", u"Sačuvaj"_qs, u"Сачувај"_qs, messages::saveAnswer);
        row("discard", u"Odbaci"_qs, u"Одбаци"_qs, messages::discardAnswer);
        row("cancel", u"Otkaži"_qs, u"Откажи"_qs, messages::cancelAnswer);
        row("yes", u"Da"_qs, u"Да"_qs, messages::yesAnswer);
        row("no", u"Ne"_qs, u"Не"_qs, messages::noAnswer);
        // File names, unit symbols and the variable's name stay Latin in Cyrillic.
        row("not saved, full disk", u"Datoteka Beleske.nuv nije sačuvana: nema mesta na disku."_qs,
            u"Датотека Beleske.nuv није сачувана: нема места на диску."_qs,
            [] { return messages::notSaved(u"Beleske.nuv"_qs, messages::noSpaceLeft()); });
        row("not saved, read-only",
            u"Datoteka Beleske.nuv nije sačuvana: datoteka je samo za čitanje."_qs,
            u"Датотека Beleske.nuv није сачувана: датотека је само за читање."_qs,
            [] { return messages::notSaved(u"Beleske.nuv"_qs, messages::fileReadOnly()); });
        row("notes full", u"Beleške ne mogu biti veće od 4 MiB; ovaj unos nije dodat."_qs,
            u"Белешке не могу бити веће од 4 MiB; овај унос није додат."_qs, messages::notesFull);
        row("open elsewhere", u"Beleške su otvorene u drugom prozoru programa."_qs,
            u"Белешке су отворене у другом прозору програма."_qs, messages::notesOpenElsewhere);
        row("no home",
            u"Varelok ne može da se pokrene: fascikla za tekstove i beleške ne može da se pripremi "
            "(kućna fascikla nije poznata, jer HOME nije zadat).\n\nFascikla: nepoznata"_qs,
            u"Варелок не може да се покрене: фасцикла за текстове и белешке не може да се припреми "
            "(кућна фасцикла није позната, јер HOME није задат).\n\nФасцикла: непозната"_qs,
            [] {
                return messages::cannotStart(messages::startNoHome(), messages::unknownFolder());
            });
        row("changed on disk",
            u"Beleske.nuv je u međuvremenu promenjena na disku. Zameniti je tekstom iz panela?"_qs,
            u"Beleske.nuv је у међувремену промењена на диску. Заменити је текстом из панела?"_qs,
            [] { return messages::notesChangedReplace(u"Beleske.nuv"_qs); });
    }
    void messages()
    {
        QFETCH(QString, latin);
        QFETCH(QString, cyrillic);
        QFETCH(QString, shownLatin);
        QFETCH(QString, shownCyrillic);
        QCOMPARE(shownLatin, latin);
        QCOMPARE(shownCyrillic, cyrillic);
    }

    // Every message of the table is Serbian: none of the English words it replaced is left.
    void noEnglishMessageLeft()
    {
        for (const messages::Template &t : messages::templates()) {
            const QString text = QString::fromUtf8(t.latin);
            for (const char *english :
                 {"Cannot", "file", "Printer", "printing", "exceeds", "memory", "error", "valid"})
                QVERIFY2(!text.contains(QLatin1String(english)), t.latin);
        }
    }

    // The error box gets the message in the script the interface shows.
    void errorBoxFollowsTheScript_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Latin") << int(Script::Latin)
                               << u"Datoteka Nema.nuv ne može da se otvori."_qs;
        QTest::newRow("Cyrillic") << int(Script::Cyrillic)
                                  << u"Датотека Nema.nuv не може да се отвори."_qs;
    }
    void errorBoxFollowsTheScript()
    {
        QFETCH(int, script);
        QFETCH(QString, expected);
        WindowSet windows;
        ui::setScript(Script(script));
        errors::guard([&] { windows.formStart()->showTopic(u"Nema.nuv"_qs); });
        QCOMPARE(m_isolation.errors().messages, QStringList{expected});
        m_isolation.errors().messages.clear();
    }

    // Closing with unsaved notes asks in the standard box, in the interface's script.
    void notesQuestionBox_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("Latin") << int(Script::Latin)
                               << u"Beleške su izmenjene. Sačuvati promene?"_qs
                               << QStringList{u"Sačuvaj"_qs, u"Odbaci"_qs, u"Otkaži"_qs};
        QTest::newRow("Cyrillic") << int(Script::Cyrillic)
                                  << u"Белешке су измењене. Сачувати промене?"_qs
                                  << QStringList{u"Сачувај"_qs, u"Одбаци"_qs, u"Откажи"_qs};
    }
    void notesQuestionBox()
    {
        QFETCH(int, script);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        WindowSet windows;
        TFormStart *main = windows.formStart();
        ui::setScript(Script(script));
        main->show();
        main->BitBtn1Click();
        m_isolation.errors().messages.clear(); // no notes file yet
        main->Memo2->insertPlainText(u"nove beleške"_qs);
        QVERIFY(main->isWindowModified()); // the title's mark
        QString seenText;
        QStringList seenButtons;
        QTimer::singleShot(0, main, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenText = box->text();
            for (QAbstractButton *b : box->buttons())
                seenButtons << b->text();
            // "Otkaži" keeps the window open with the notes.
            for (QAbstractButton *b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::RejectRole)
                    b->click();
        });
        QVERIFY(!main->close());
        QCOMPARE(seenText, text);
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        main->Memo2->document()->setModified(false);
    }

    // Qt's dialogs speak Serbian through the translator, in the script chosen.
    void qtDialogsTranslated_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("fontTitle");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("printTitle");
        QTest::addColumn<QString>("printButton");
        QTest::newRow("Latin") << int(Script::Latin) << u"Izbor slova"_qs << u"U redu"_qs
                               << u"Otkaži"_qs << u"Štampanje"_qs << u"Š&tampaj"_qs;
        QTest::newRow("Cyrillic") << int(Script::Cyrillic) << u"Избор слова"_qs << u"У реду"_qs
                                  << u"Откажи"_qs << u"Штампање"_qs << u"Ш&тампај"_qs;
    }
    void qtDialogsTranslated()
    {
        QFETCH(int, script);
        QFETCH(QString, fontTitle);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QFETCH(QString, printTitle);
        QFETCH(QString, printButton);
        ui::InterfaceLanguage::instance().installQtTranslation();
        ui::setScript(Script(script));

        QFontDialog font;
        font.setOption(QFontDialog::DontUseNativeDialog);
        QCOMPARE(font.windowTitle(), fontTitle);
        auto *buttons = font.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), ok);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), cancel);
        QStringList labels;
        for (QLabel *label : font.findChildren<QLabel *>())
            labels << label->text();
        for (const char *english : {"&Font", "Font st&yle", "&Size", "Sample"})
            QVERIFY2(!labels.contains(QLatin1String(english)), english);

        QPrinter printer;
        QPrintDialog print(&printer);
        QCOMPARE(print.windowTitle(), printTitle);
        auto *printButtons = print.findChild<QDialogButtonBox *>();
        QVERIFY(printButtons);
        QCOMPARE(printButtons->button(QDialogButtonBox::Ok)->text(), printButton);
        QCOMPARE(printButtons->button(QDialogButtonBox::Cancel)->text(), cancel);

        // Key names stay as on the keyboard.
        QCOMPARE(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText), u"Ctrl+S"_qs);
        QCOMPARE(QKeySequence(Qt::ALT | Qt::Key_Left).toString(QKeySequence::NativeText),
                 u"Alt+Left"_qs);
    }

    // The Info window's lines and its licence.
    void infoWindow_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("systems");
        QTest::addColumn<QString>("licence");
        QTest::newRow("Latin") << int(Script::Latin) << u"Verzija 1.0.0"_qs
                               << u"Za Linux i Windows, sa bibliotekom Qt 6"_qs
                               << u"bez ikakve garancije"_qs;
        QTest::newRow("Cyrillic") << int(Script::Cyrillic) << u"Верзија 1.0.0"_qs
                                  << u"За Linux и Windows, са библиотеком Qt 6"_qs
                                  << u"без икакве гаранције"_qs;
    }
    void infoWindow()
    {
        QFETCH(int, script);
        QFETCH(QString, version);
        QFETCH(QString, systems);
        QFETCH(QString, licence);
        ui::setScript(Script(script));
        TAboutBox box;
        QCOMPARE(box.Version->text(), version);
        QCOMPARE(box.Comments->text(), systems);
        QVERIFY2(box.Label3->text().contains(licence), qPrintable(box.Label3->text()));
        QVERIFY(box.Label3->text().contains(u"©"_qs));
        QVERIFY(box.Label3->text().contains(u"GPL-3.0-or-later"_qs));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (QLabel *label : box.Panel1->findChildren<QLabel *>()) {
            // Nothing is cut off: each text fits its label and each label the panel.
            QVERIFY(box.Panel1->rect().contains(label->geometry()));
            const QRect needed = label->fontMetrics().boundingRect(
                QRect(0, 0, label->width(), 10000), label->wordWrap() ? int(Qt::TextWordWrap) : 0,
                label->text());
            QVERIFY2(needed.height() <= label->height() && needed.width() <= label->width(),
                     qPrintable(label->objectName()));
        }
        box.LicenceButton->click();
        QVERIFY(box.licenceWindow() && box.licenceWindow()->isVisible());
        auto *text = box.licenceWindow()->findChild<QPlainTextEdit *>();
        QVERIFY(text && text->isReadOnly());
        QVERIFY(text->toPlainText().contains(u"GNU GENERAL PUBLIC LICENSE"_qs));
        QVERIFY(text->toPlainText().contains(u"Version 3, 29 June 2007"_qs));
    }

private:
    Isolation m_isolation;
};

QTEST_MAIN(TestInterface)
#include "tst_interface.moc"
