// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in the notes panel, driven as a learner does: open the notes, type, right-click.
#include "actions.h"
#include "browser/formstart.h"
#include "browser/statusnote.h"
#include "browser/textpanel.h"
#include "common/dictionary.h"
#include "common/interfacelanguage.h"
#include "common/usersettings.h"
#include "isolation.h"
#include "settingsisolation.h"
#include "spelling/notesspelling.h"
#include "spelling/personalwords.h"
#include "spelling/spellmarks.h"
#include "typing.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// The words the panel underlines, in order.
QStringList underlined(const QPlainTextEdit &edit)
{
    QStringList out;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange &r : block.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::WaveUnderline &&
                r.format.underlineColor() == QColor(0xFF, 0x30, 0x30))
                out << block.text().mid(r.start, r.length);
    return out;
}

// The spelling entries a context menu got at the top, as their texts.
QStringList spellingEntries(QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions()) {
        if (a->objectName() == u"Sacuvaj1")
            break;
        out << (a->isSeparator() ? u"-"_qs : a->text());
    }
    return out;
}

QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A right-click on the panel at the word's first letter, as the mouse gives it.
void rightClickOn(TextPanel *panel, const QString &word)
{
    const int at = int(panel->toPlainText().indexOf(word));
    QVERIFY(at >= 0);
    QTextCursor cursor(panel->document());
    cursor.setPosition(at + 1);
    const QPoint pos = panel->cursorRect(cursor).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, panel->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(panel->viewport(), &event);
}

} // namespace

class TestNotesSpelling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        spelling::DictionaryStore &store = spelling::DictionaryStore::shared();
        m_installed = store.isInstalled(u"sr_Latn_RS"_qs) && store.isInstalled(u"sr_RS"_qs) &&
                      spelling::isAvailable();
    }
    void init()
    {
        m_isolation.begin();
        // The choice is remembered in the settings: the tests' own, not the learner's.
        m_settings.emplace();
        m_isolation.dir().write(u"Start.nuv"_qs, "Start");
        setRemembered(true);
    }
    void cleanup()
    {
        m_window.reset();
        spelling::DictionaryStore::shared().setSearchPaths(spelling::standardSearchPaths());
        m_settings.reset();
        m_isolation.end();
    }

    // The misspelled words of the notes are underlined once the notes are open, in either
    // script; what the learner types is checked once the word is done.
    void underlinesAsThePupilTypes()
    {
        requireDictionaries();
        openNotes("Jotovanje je glasovna promena. Gramtika.\r\nЋирилца и ћирилица.\r\n");
        TextPanel *notes = m_window->Memo2;
        QTRY_COMPARE(underlined(*notes), QStringList({u"Gramtika"_qs, u"Ћирилца"_qs}));
        QVERIFY(!notes->document()->isModified());

        QTextCursor end(notes->document());
        end.movePosition(QTextCursor::End);
        notes->setTextCursor(end);
        QSignalSpy passed(m_window->notesSpelling()->marks(), &SpellMarks::checked);
        typeText(notes, u"Srpsi"_qs);
        // Still being typed: the pass over the edit leaves it alone.
        QVERIFY(passed.wait());
        QCOMPARE(underlined(*notes).size(), 2);
        typeText(notes, u" jezik"_qs);
        QTRY_COMPARE(underlined(*notes), QStringList({u"Gramtika"_qs, u"Ћирилца"_qs, u"Srpsi"_qs}));
        // Mended, the line goes.
        QTextCursor mend(notes->document());
        mend.setPosition(int(notes->toPlainText().indexOf(u"Srpsi"_qs)) + 4);
        notes->setTextCursor(mend);
        typeText(notes, u"k"_qs);
        notes->moveCursor(QTextCursor::End);
        QTRY_COMPARE(underlined(*notes), QStringList({u"Gramtika"_qs, u"Ћирилца"_qs}));
    }

    // Right-click on a misspelled word: its corrections, then the two commands, then the
    // menu as ever; a correction replaces the word, as an edit of the notes.
    void contextMenuOffersCorrections()
    {
        requireDictionaries();
        openNotes("Ovo je gramtika.\r\n");
        TextPanel *notes = m_window->Memo2;
        QTRY_COMPARE(underlined(*notes), QStringList{u"gramtika"_qs});
        QMenu *menu = m_window->PopupMenu1;

        rightClickOn(notes, u"gramtika"_qs);
        QTRY_VERIFY(menu->isVisible());
        const QStringList entries = spellingEntries(menu);
        QVERIFY2(entries.contains(u"gramatika"_qs), qPrintable(entries.join(u", ")));
        QCOMPARE(entries.mid(entries.size() - 3),
                 QStringList({u"Dodaj u rečnik"_qs, u"Zanemari"_qs, u"-"_qs}));
        QVERIFY(entries.size() - 3 <= NotesSpelling::MostSuggestions);
        QVERIFY(action(m_window.get(), u"Sacuvaj1"_qs));
        entry(menu, u"gramatika"_qs)->trigger();
        menu->close();
        QCOMPARE(notes->text(), u"Ovo je gramatika.\r\n"_qs);
        QVERIFY(notes->document()->isModified());
        QTRY_VERIFY(underlined(*notes).isEmpty());

        // On a word spelt right the menu is as ever.
        rightClickOn(notes, u"gramatika"_qs);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(spellingEntries(menu), QStringList());
        menu->close();
        // Undo gives the word back, and its line.
        notes->undo();
        QTRY_COMPARE(underlined(*notes), QStringList{u"gramtika"_qs});
    }

    // In Cyrillic the commands are Cyrillic too, and a Cyrillic word gets Cyrillic corrections.
    void menuFollowsTheInterfaceScript()
    {
        requireDictionaries();
        openNotes("Ово је граматка.\r\n");
        ui::setScript(ui::Script::Cyrillic);
        TextPanel *notes = m_window->Memo2;
        QCOMPARE(action(m_window.get(), u"Proverapravopisa1"_qs)->text(), u"Провера правописа"_qs);
        QTRY_COMPARE(underlined(*notes), QStringList{u"граматка"_qs});
        rightClickOn(notes, u"граматка"_qs);
        QTRY_VERIFY(m_window->PopupMenu1->isVisible());
        const QStringList entries = spellingEntries(m_window->PopupMenu1);
        QVERIFY2(entries.contains(u"граматика"_qs), qPrintable(entries.join(u", ")));
        QCOMPARE(entries.mid(entries.size() - 3),
                 QStringList({u"Додај у речник"_qs, u"Занемари"_qs, u"-"_qs}));
        m_window->PopupMenu1->close();
    }

    // "Dodaj u rečnik" keeps the word in the learner's list, for this run and the next;
    // "Zanemari" only for this one.
    void addToDictionaryAndIgnore()
    {
        requireDictionaries();
        openNotes("Kelmiro i Ordanel pišu.\r\n");
        TextPanel *notes = m_window->Memo2;
        QTRY_COMPARE(underlined(*notes), QStringList({u"Kelmiro"_qs, u"Ordanel"_qs}));
        QMenu *menu = m_window->PopupMenu1;

        rightClickOn(notes, u"Kelmiro"_qs);
        QTRY_VERIFY(menu->isVisible());
        entry(menu, u"Dodaj u rečnik"_qs)->trigger();
        menu->close();
        QTRY_COMPARE(underlined(*notes), QStringList{u"Ordanel"_qs});
        QCOMPARE(m_isolation.dir().read(PersonalWords::FileName), QByteArray("Kelmiro\n"));

        rightClickOn(notes, u"Ordanel"_qs);
        QTRY_VERIFY(menu->isVisible());
        entry(menu, u"Zanemari"_qs)->trigger();
        menu->close();
        QTRY_VERIFY(underlined(*notes).isEmpty());
        QCOMPARE(m_isolation.dir().read(PersonalWords::FileName), QByteArray("Kelmiro\n"));
        QVERIFY(!notes->document()->isModified());

        // The next run: the added word stays right, in capitals and in Cyrillic too; the
        // ignored one is wrong again.
        m_window.reset();
        openNotes("Kelmiro, KELMIRO, Келмиро i Ordanel.\r\n");
        QTRY_COMPARE(underlined(*m_window->Memo2), QStringList{u"Ordanel"_qs});
    }

    // "Provera pravopisa" turns the lines off and on, and the choice holds for the next run.
    void settingTurnsItOff()
    {
        requireDictionaries();
        openNotes("Gramtika.\r\n");
        TextPanel *notes = m_window->Memo2;
        QTRY_COMPARE(underlined(*notes), QStringList{u"Gramtika"_qs});
        QAction *check = action(m_window.get(), u"Proverapravopisa1"_qs);
        QVERIFY(check);
        QCOMPARE(check->text(), u"Provera pravopisa"_qs);
        QVERIFY(check->isCheckable());
        QVERIFY(check->isChecked());

        check->trigger();
        QVERIFY(!check->isChecked());
        QVERIFY(underlined(*notes).isEmpty());
        typeText(notes, u"Novagreska "_qs);
        // Not even a pass asked for at once marks anything.
        m_window->notesSpelling()->marks()->checkVisible();
        QVERIFY(underlined(*notes).isEmpty());
        // Off, a right-click offers nothing of spelling.
        rightClickOn(notes, u"Gramtika"_qs);
        QTRY_VERIFY(m_window->PopupMenu1->isVisible());
        QCOMPARE(spellingEntries(m_window->PopupMenu1), QStringList());
        m_window->PopupMenu1->close();

        m_window.reset();
        openNotes("Gramtika.\r\n");
        check = action(m_window.get(), u"Proverapravopisa1"_qs);
        QVERIFY(!check->isChecked());
        // Only the learner's choice is remembered, not the program's own.
        m_window->notesSpelling()->setEnabled(true);
        QVERIFY(check->isChecked());
        m_window.reset();
        m_window = std::make_unique<TFormStart>();
        check = action(m_window.get(), u"Proverapravopisa1"_qs);
        QVERIFY(!check->isChecked());
        m_window.reset();
        openNotes("Gramtika.\r\n");
        check = action(m_window.get(), u"Proverapravopisa1"_qs);
        QVERIFY(!check->isChecked());
        m_window->notesSpelling()->marks()->checkVisible();
        QVERIFY(underlined(*m_window->Memo2).isEmpty());
        check->trigger();
        QTRY_COMPARE(underlined(*m_window->Memo2), QStringList{u"Gramtika"_qs});

        // "Vrati podrazumevano" turns it back on.
        check->trigger();
        QVERIFY(underlined(*m_window->Memo2).isEmpty());
        action(m_window.get(), u"Vratipodrazumevano1"_qs)->trigger();
        QVERIFY(check->isChecked());
        QVERIFY(UserSettings::instance().spellingChecked());
        QTRY_COMPARE(underlined(*m_window->Memo2), QStringList{u"Gramtika"_qs});
    }

    // Only what is in view is checked; scrolling brings the rest in.
    void checksWhatIsInView()
    {
        requireDictionaries();
        QByteArray notes;
        for (int i = 0; i < 2000; ++i)
            notes += "Red " + QByteArray::number(i) + " sa greskom.\r\n";
        openNotes(notes);
        TextPanel *panel = m_window->Memo2;
        SpellMarks *marks = m_window->notesSpelling()->marks();
        QTRY_VERIFY(marks->isChecked(panel->document()->firstBlock()));
        QCOMPARE(marks->marks(panel->document()->firstBlock()),
                 (QList<SpellChecker::Word>{{9, 7}}));
        const QTextBlock last = panel->document()->lastBlock().previous();
        QVERIFY(!marks->isChecked(last));
        int checked = 0;
        for (QTextBlock b = panel->document()->begin(); b.isValid(); b = b.next())
            checked += marks->isChecked(b);
        QVERIFY2(checked < 100, qPrintable(QString::number(checked)));

        panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
        QTRY_VERIFY(marks->isChecked(last));
        QCOMPARE(marks->marks(last), (QList<SpellChecker::Word>{{12, 7}}));
    }

    // Marking a word is no edit: the notes stay unmodified, with nothing to undo and no
    // recovery copy to write.
    void marksAreNoEdit()
    {
        requireDictionaries();
        openNotes("Gramtika i srpsi.\r\n");
        TextPanel *notes = m_window->Memo2;
        QSignalSpy changed(notes->document(), &QTextDocument::contentsChanged);
        QTRY_COMPARE(underlined(*notes).size(), 2);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!notes->document()->isModified());
        QVERIFY(!notes->document()->isUndoAvailable());
        QCOMPARE(notes->text(), u"Gramtika i srpsi.\r\n"_qs);
    }

    // Without the dictionaries the notes work as ever, and the status line says once why
    // there are no lines.
    void missingDictionariesSaidOnce()
    {
        QTemporaryDir none;
        spelling::DictionaryStore::shared().setSearchPaths({none.path()});
        openNotes("Gramtika.\r\n");
        TFormStart &w = *m_window;
        QTRY_VERIFY(w.notesSpelling()->isReady());
        StatusNote *status = w.statusNote();
        QTRY_VERIFY(status->isVisible());
        QVERIFY2(status->text().startsWith(u"Provera pravopisa nije dostupna"_qs),
                 qPrintable(status->text()));
        QCOMPARE(status->geometry().bottom(), w.clientArea()->height() - 1);
        QCOMPARE(status->width(), w.clientArea()->width());
        QVERIFY(underlined(*w.Memo2).isEmpty());
        typeText(w.Memo2, u"jos "_qs);
        QVERIFY(w.Memo2->document()->isModified());

        // Said once a run: closing and opening the notes, or turning the check off and on,
        // says nothing more.
        status->hide();
        QSignalSpy told(w.notesSpelling(), &NotesSpelling::unavailable);
        w.BitBtn14->click();
        w.BitBtn1->click();
        QAction *check = action(&w, u"Proverapravopisa1"_qs);
        check->trigger();
        check->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(told.size(), 0);
        QVERIFY(!status->isVisible());
        // The menu of the notes is as ever.
        rightClickOn(w.Memo2, u"Gramtika"_qs);
        QTRY_VERIFY(w.PopupMenu1->isVisible());
        QCOMPARE(spellingEntries(w.PopupMenu1), QStringList());
        w.PopupMenu1->close();
        w.Sacuvaj1Click();
        QCOMPARE(m_isolation.dir().read(u"Beleske.nuv"_qs), QByteArray("jos Gramtika.\r\n"));
    }

private:
    void requireDictionaries()
    {
        if (!m_installed)
            QSKIP("the Serbian dictionaries (hunspell-sr) are not installed");
    }

    void setRemembered(bool on) { UserSettings::instance().setSpellingChecked(on); }

    // The main window, shown, with the notes open on the text.
    void openNotes(const QByteArray &text)
    {
        m_isolation.dir().write(u"Beleske.nuv"_qs, text);
        m_window = std::make_unique<TFormStart>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->BitBtn1->click();
        QVERIFY(m_window->Memo2->isVisible());
    }

    Isolation m_isolation;
    std::optional<SettingsIsolation> m_settings;
    std::unique_ptr<TFormStart> m_window;
    bool m_installed = false;
};

QTEST_MAIN(TestNotesSpelling)
#include "tst_notesspelling.moc"
