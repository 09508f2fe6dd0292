// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/notesspelling.h"

#include "common/dictionary.h"
#include "common/errors.h"
#include "common/interfacelanguage.h"
#include "common/messages.h"
#include "common/usersettings.h"
#include "spelling/spellmarks.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

const QString Latin = QStringLiteral("sr_Latn_RS");
const QString Cyrillic = QStringLiteral("sr_RS");

QString unavailableMessage()
{
    return spelling::isAvailable() ? messages::spellingUnavailable() : messages::spellingNotBuilt();
}

} // namespace

NotesSpelling::NotesSpelling(QPlainTextEdit *notes, spelling::DictionaryStore &store,
                             QObject *parent)
    : QObject(parent), m_notes(notes), m_store(store),
      m_marks(new SpellMarks(notes, &m_checker, this))
{
    m_enabled = UserSettings::instance().spellingChecked();
    m_marks->setEnabled(m_enabled);
    notes->installEventFilter(this);
    // "Vrati podrazumevano": checking is on again.
    connect(&UserSettings::instance(), &UserSettings::wasReset, this,
            [this] { setEnabled(UserSettings::instance().spellingChecked()); });
}

NotesSpelling::~NotesSpelling() = default;

QAction *NotesSpelling::addTo(QMenu *menu)
{
    m_action = menu->addAction(QString());
    ui::caption(m_action, QStringLiteral("Provera pravopisa"));
    m_action->setObjectName(QStringLiteral("Proverapravopisa1"));
    m_action->setCheckable(true);
    m_action->setChecked(m_enabled);
    // The learner's choice is remembered; setEnabled() from the program is not.
    connect(m_action, &QAction::triggered, this, [this](bool on) {
        errors::guard([&] {
            setEnabled(on);
            UserSettings::instance().setSpellingChecked(on);
        });
    });
    return m_action;
}

void NotesSpelling::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (m_action)
        m_action->setChecked(on);
    m_marks->setEnabled(on);
    if (on && m_notes->isVisible())
        start();
}

bool NotesSpelling::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_notes && event->type() == QEvent::Show && m_enabled)
        errors::guard([this] { start(); });
    return QObject::eventFilter(watched, event);
}

void NotesSpelling::start()
{
    if (m_started) {
        if (m_ready && !m_checker.hasDictionaries() && !m_told) {
            m_told = true;
            emit unavailable(unavailableMessage());
        }
        return;
    }
    m_started = true;
    for (const QString &language : {Latin, Cyrillic}) {
        auto watcher = std::make_unique<QFutureWatcher<std::shared_ptr<spelling::Dictionary>>>();
        connect(watcher.get(), &QFutureWatcherBase::finished, this, &NotesSpelling::loaded);
        watcher->setFuture(m_store.load(language));
        m_loads.push_back(std::move(watcher));
    }
    // The learner's words, from the folder the notes are in.
    m_personal.load();
    for (const QString &word : m_personal.words())
        m_checker.accept(word);
}

void NotesSpelling::loaded()
{
    for (const auto &watcher : m_loads)
        if (!watcher->isFinished())
            return;
    if (m_ready)
        return;
    m_ready = true;
    m_checker.setDictionaries(m_loads[0]->result(), m_loads[1]->result());
    emit ready();
    if (!m_checker.hasDictionaries()) {
        if (m_enabled && !m_told) {
            m_told = true;
            emit unavailable(unavailableMessage());
        }
        return;
    }
    m_marks->recheck();
}

void NotesSpelling::prepareMenu(QMenu *menu, const QPoint &globalPos)
{
    for (QAction *action : std::as_const(m_menuActions)) {
        menu->removeAction(action);
        action->deleteLater();
    }
    m_menuActions.clear();
    if (!m_enabled || !m_checker.hasDictionaries())
        return;

    const QTextCursor at =
        m_notes->cursorForPosition(m_notes->viewport()->mapFromGlobal(globalPos));
    const QTextBlock block = at.block();
    const QString text = block.text();
    const SpellChecker::Word word = SpellChecker::wordAt(text, at.position() - block.position());
    if (word.length == 0)
        return;
    const QString spelt = text.mid(word.start, word.length);
    if (!m_checker.isMisspelled(spelt))
        return;

    QAction *before = menu->actions().value(0);
    const auto add = [&](const QString &caption, const char *name) {
        auto *action = new QAction(caption, menu);
        action->setObjectName(QLatin1String(name));
        menu->insertAction(before, action);
        m_menuActions << action;
        return action;
    };
    const int position = block.position() + int(word.start);
    const int length = int(word.length);
    const QStringList suggestions = m_checker.suggestions(spelt, MostSuggestions);
    static const char *const Names[MostSuggestions] = {"Predlog1", "Predlog2", "Predlog3",
                                                       "Predlog4", "Predlog5"};
    for (qsizetype i = 0; i < suggestions.size() && i < MostSuggestions; ++i) {
        const QString suggestion = suggestions[i];
        QAction *action = add(suggestion, Names[i]);
        action->setToolTip(ui::text(u"Zameni „%1” sa „%2”").arg(spelt, suggestion));
        connect(action, &QAction::triggered, this, [this, position, length, suggestion] {
            errors::guard([&] { replace(position, length, suggestion); });
        });
    }
    if (suggestions.isEmpty())
        add(ui::text(u"Nema predloga"), "Nemapredloga1")->setEnabled(false);
    QAction *addWord = add(ui::text(u"Dodaj u rečnik"), "Dodajurecnik1");
    connect(addWord, &QAction::triggered, this,
            [this, spelt] { errors::guard([&] { addToDictionary(spelt); }); });
    QAction *ignoreWord = add(ui::text(u"Zanemari"), "Zanemari1");
    connect(ignoreWord, &QAction::triggered, this,
            [this, spelt] { errors::guard([&] { ignore(spelt); }); });
    QAction *separator = new QAction(menu);
    separator->setSeparator(true);
    menu->insertAction(before, separator);
    m_menuActions << separator;
}

void NotesSpelling::replace(int position, int length, const QString &word)
{
    QTextCursor cursor(m_notes->document());
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    cursor.insertText(word);
    m_notes->setTextCursor(cursor);
}

void NotesSpelling::addToDictionary(const QString &word)
{
    // Saved first: a word the file did not take is not taken here either.
    m_personal.add(word);
    m_checker.accept(word);
    m_marks->recheck();
}

void NotesSpelling::ignore(const QString &word)
{
    m_checker.accept(word);
    m_marks->recheck();
}
