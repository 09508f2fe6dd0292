// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellchecker.h"

#include <QObject>
#include <QTextBlock>

class QPlainTextEdit;
class QTimer;

// Red wavy lines under the misspelled words of a text editor, for the words in view only: a
// paragraph is checked when it comes into view and again when it is edited, so a long text
// opens and scrolls as fast as without the check. The lines are the text layout's own formats,
// not the document's, so they neither mark the text modified nor go into the undo history.
// Qt's QSyntaxHighlighter would go through every paragraph of every text that is loaded.
class SpellMarks final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpellMarks)

public:
    SpellMarks(QPlainTextEdit *edit, const SpellChecker *checker, QObject *parent = nullptr);
    ~SpellMarks() override;

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Checks every paragraph again as it comes into view: the dictionaries came, or a word was
    // accepted.
    void recheck();
    // Checks what is in view now, rather than after the next paint.
    void checkVisible();

    // The words marked in the paragraph, positions within it, as far as it has been checked.
    QList<SpellChecker::Word> marks(const QTextBlock &block) const;
    // Whether the paragraph has been checked since the last change.
    bool isChecked(const QTextBlock &block) const;

    // Paragraphs longer than this are checked only around the part in view.
    static constexpr int LongParagraph = 4096;

signals:
    // A pass over the paragraphs in view has ended.
    void checked();

private:
    struct Checked;
    void contentsChanged(int position, int removed, int added);
    void cursorMoved();
    void schedule();
    void check(QTextBlock block, int from, int to);
    void clear(QTextBlock block);
    void clearAll();

    QPlainTextEdit *m_edit;
    const SpellChecker *m_checker;
    QTimer *m_pass;
    bool m_enabled = true;
    int m_generation = 1;
    // Where the learner is typing: the word that ends there is not finished yet.
    int m_typingAt = -1;
};
