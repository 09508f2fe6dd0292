// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellmarks.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>

namespace {

// Around the part of a long paragraph in view, what is checked besides, for scrolling.
constexpr int Margin = 2048;

// A red wave: the style's own spell-check line is a thin dotted one that the panel's black
// swallows.
QTextCharFormat misspelledFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    format.setUnderlineColor(QColor(0xFF, 0x30, 0x30));
    return format;
}

} // namespace

// What was checked of a paragraph: for which generation, which stretch, what was found.
struct SpellMarks::Checked : QTextBlockUserData
{
    int generation = 0;
    int from = 0;
    int to = 0;
    QList<SpellChecker::Word> words;
};

SpellMarks::SpellMarks(QPlainTextEdit *edit, const SpellChecker *checker, QObject *parent)
    : QObject(parent), m_edit(edit), m_checker(checker), m_pass(new QTimer(this))
{
    m_pass->setSingleShot(true);
    m_pass->setInterval(0);
    connect(m_pass, &QTimer::timeout, this, &SpellMarks::checkVisible);
    // Painted or scrolled: what is in view may be new.
    connect(m_edit, &QPlainTextEdit::updateRequest, this, &SpellMarks::schedule);
    connect(m_edit->document(), &QTextDocument::contentsChange, this, &SpellMarks::contentsChanged);
    connect(m_edit, &QPlainTextEdit::cursorPositionChanged, this, &SpellMarks::cursorMoved);
}

SpellMarks::~SpellMarks() = default;

void SpellMarks::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    clearAll();
    if (on)
        schedule();
}

void SpellMarks::recheck()
{
    ++m_generation;
    clearAll();
    schedule();
}

void SpellMarks::schedule()
{
    if (m_enabled && m_checker->hasDictionaries() && !m_pass->isActive())
        m_pass->start();
}

void SpellMarks::contentsChanged(int position, int /*removed*/, int added)
{
    if (!m_enabled)
        return;
    // The edited paragraphs' lines would now stand under the wrong letters: off with them,
    // and check them again once the edit is done.
    QTextDocument *document = m_edit->document();
    const QTextBlock last = document->findBlock(position + added);
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        clear(block);
        if (block == last)
            break;
    }
    // A letter typed: the word it ends may not be done. A paste or an undo is done.
    const QChar typed = document->characterAt(position);
    m_typingAt = added == 1 && typed.isLetter() ? position + added : -1;
    schedule();
}

void SpellMarks::cursorMoved()
{
    const int position = m_edit->textCursor().position();
    if (m_typingAt < 0 || position == m_typingAt)
        return;
    // The learner left the word: it may be marked now.
    const QTextBlock block = m_edit->document()->findBlock(m_typingAt);
    m_typingAt = -1;
    if (block.isValid() && block.userData()) {
        clear(block);
        schedule();
    }
}

void SpellMarks::clear(QTextBlock block)
{
    if (QTextLayout *layout = block.layout(); layout && !layout->formats().isEmpty()) {
        layout->clearFormats();
        m_edit->document()->markContentsDirty(block.position(), block.length());
    }
    if (block.userData())
        block.setUserData(nullptr);
}

void SpellMarks::clearAll()
{
    for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next())
        if (block.userData())
            clear(block);
}

bool SpellMarks::isChecked(const QTextBlock &block) const
{
    const auto *data = static_cast<const Checked *>(block.userData());
    return data && data->generation == m_generation;
}

QList<SpellChecker::Word> SpellMarks::marks(const QTextBlock &block) const
{
    const auto *data = static_cast<const Checked *>(block.userData());
    return data && data->generation == m_generation ? data->words : QList<SpellChecker::Word>();
}

void SpellMarks::checkVisible()
{
    m_pass->stop();
    if (!m_enabled || !m_checker->hasDictionaries() || !m_edit->isVisible())
        return;
    QWidget *view = m_edit->viewport();
    const int first = m_edit->cursorForPosition(QPoint(0, 0)).position();
    const int last = m_edit->cursorForPosition(QPoint(view->width(), view->height())).position();
    QAbstractTextDocumentLayout *layout = m_edit->document()->documentLayout();
    // The paragraphs in view, and a screen more below for scrolling on.
    const qreal wanted = 2.0 * view->height();
    qreal covered = 0;
    for (QTextBlock block = m_edit->document()->findBlock(first);
         block.isValid() && covered < wanted; block = block.next()) {
        check(block, first, last);
        covered += layout->blockBoundingRect(block).height();
    }
    emit checked();
}

void SpellMarks::check(QTextBlock block, int first, int last)
{
    const QString text = block.text();
    int from = 0;
    int to = int(text.size());
    if (text.size() > LongParagraph) {
        from = std::max(0, first - block.position() - Margin);
        to = std::min(int(text.size()), last - block.position() + Margin);
    }
    auto *data = static_cast<Checked *>(block.userData());
    if (data && data->generation == m_generation && data->from <= from && data->to >= to)
        return;

    auto *checked = new Checked;
    checked->generation = m_generation;
    checked->from = from;
    checked->to = to;
    const int typing = m_typingAt - block.position();
    for (const SpellChecker::Word &word : SpellChecker::words(text, from, to)) {
        // Still being typed.
        if (word.start + word.length == typing)
            continue;
        if (m_checker->isMisspelled(QStringView(text).sliced(word.start, word.length)))
            checked->words << word;
    }
    QList<QTextLayout::FormatRange> formats;
    const QTextCharFormat format = misspelledFormat();
    for (const SpellChecker::Word &word : checked->words)
        formats.append({int(word.start), int(word.length), format});
    const bool had = block.layout() && !block.layout()->formats().isEmpty();
    block.setUserData(checked);
    if (!block.layout() || (formats.isEmpty() && !had))
        return;
    block.layout()->setFormats(formats);
    m_edit->document()->markContentsDirty(block.position(), block.length());
}
