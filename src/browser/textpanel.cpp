// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/textpanel.h"

#include "common/contentfile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor Lime(0x00, 0xFF, 0x00);

// Whether the text holds more than LongestWordBrokenAnywhere characters in a row that are no
// space. Looks at the character that would make a word too long and goes back to the nearest
// space before it: in ordinary text a few characters for every thousand.
bool hasLongWord(QStringView text)
{
    constexpr qsizetype TooLong = TextPanel::LongestWordBrokenAnywhere + 1;
    qsizetype wordStart = 0; // just past the last space found
    while (text.size() - wordStart >= TooLong) {
        qsizetype at = wordStart + TooLong - 1;
        while (at >= wordStart && !text[at].isSpace())
            --at;
        if (at < wordStart)
            return true;
        wordStart = at + 1;
    }
    return false;
}

// Whether the text holds more than LongestMarkRunShaped combining marks in a row. Such a run
// holds one of every LongestMarkRunShaped + 1 characters, so only those are looked at first.
bool hasLongMarkRun(QStringView text)
{
    constexpr qsizetype Step = TextPanel::LongestMarkRunShaped + 1;
    for (qsizetype at = Step - 1; at < text.size(); at += Step) {
        if (!text[at].isMark())
            continue;
        qsizetype first = at;
        while (first > 0 && text[first - 1].isMark())
            --first;
        qsizetype last = at;
        while (last + 1 < text.size() && text[last + 1].isMark())
            ++last;
        if (last - first + 1 > TextPanel::LongestMarkRunShaped)
            return true;
        at = last; // the next look is past this run
    }
    return false;
}

// About how many line breaks the text holds, from one character in eight: enough to tell a
// text of millions of lines, at an eighth of the cost of counting them.
qsizetype aboutLineBreaks(QStringView text)
{
    constexpr qsizetype Step = 8;
    qsizetype lf = 0, cr = 0;
    for (qsizetype at = 0; at < text.size(); at += Step) {
        lf += text[at] == u'\n';
        cr += text[at] == u'\r';
    }
    // CR LF, lone CR or lone LF: the more common kind counts the breaks.
    return std::max(lf, cr) * Step;
}

QFont withShaping(QFont font, bool shaped)
{
    const int strategy = font.styleStrategy();
    font.setStyleStrategy(QFont::StyleStrategy(shaped ? strategy & ~QFont::PreferNoShaping
                                                      : strategy | QFont::PreferNoShaping));
    return font;
}

// Where the piece of text from pos ends: just past the first line break at least size
// characters on (a CR LF whole), or at the end of the text.
qsizetype pieceEnd(QStringView text, qsizetype pos, qsizetype size)
{
    for (qsizetype at = pos + size; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\n')
            return at + 1;
        if (c == u'\r')
            return at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1;
    }
    return text.size();
}

} // namespace

TextPanel::TextPanel(const QString &initialText, QWidget *parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, so the panel is no dead end for the keyboard.
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit contextMenuAsked(viewport()->mapToGlobal(pos)); });

    setBackgroundVisible(false);

    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(true);
    m_chosenFont = font;
    m_chosenColor = Lime;
    applyLook();

    setText(initialText);
}

QString TextPanel::text() const
{
    // The raw text, since toPlainText() turns non-breaking spaces into plain ones.
    QString raw = document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    raw.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return raw.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void TextPanel::setText(const QString &text)
{
    // setPlainText takes CR LF, lone CR and lone LF alike as the end of a paragraph, so the text
    // goes in as it is, with no copy to make its line breaks one kind.
    // Word boundaries only before the new text goes in, and breaking anywhere again only once the
    // old text is out, so a long word is never laid out in the slow mode.
    const bool longWord = hasLongWord(text);
    const bool shaped = !hasLongMarkRun(text);
    if (longWord)
        setBreakAnywhere(false);
    if (!shaped)
        setShaping(false);
    // A text has no more line breaks than characters.
    if (text.size() < LoadedInPiecesFrom || aboutLineBreaks(text) < LoadedInPiecesFrom) {
        ++m_loads;
        setPlainText(text);
    } else {
        loadInPieces(text);
    }
    if (!longWord)
        setBreakAnywhere(true);
    if (shaped)
        setShaping(true);
}

void TextPanel::loadInPieces(const QString &text)
{
    const quint64 load = ++m_loads;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // As setPlainText leaves it: the caret at the start, nothing to undo, nothing modified.
    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    clear();
    QTextCursor end(doc);
    for (qsizetype pos = 0; pos < text.size();) {
        // Whole lines: a piece that ended inside one would have Qt lay that line out again.
        const qsizetype stop = pieceEnd(text, pos, 64 * 1024);
        end.movePosition(QTextCursor::End);
        end.insertText(text.sliced(pos, stop - pos));
        // The caret was where the first piece went in, and went on with it.
        if (pos == 0)
            setTextCursor(QTextCursor(doc));
        pos = stop;
        if (pos < text.size()) {
            // The windows paint and timers run; the learner's input waits for the text.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (m_loads != load)
                return; // a newer text took its place meanwhile
        }
    }
    doc->setUndoRedoEnabled(undo);
    doc->setModified(false);
}

void TextPanel::setShaping(bool shaped)
{
    m_shaped = shaped;
    const QFont f = withShaping(font(), shaped);
    if (f.styleStrategy() != font().styleStrategy())
        setFont(f);
}

void TextPanel::loadFromFile(const QString &fileName)
{
    setText(content::decode(content::read(fileName)));
}

void TextPanel::setBreakAnywhere(bool anywhere)
{
    const QTextOption::WrapMode mode =
        anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void TextPanel::insertFromMimeData(const QMimeData *source)
{
    if (source->hasText() && !fits(source->text())) {
        emit capacityReached();
        return;
    }
    // A pasted or dropped long word switches the mode first; it holds until the text is next
    // replaced.
    if (source->hasText() && hasLongWord(source->text()))
        setBreakAnywhere(false);
    QPlainTextEdit::insertFromMimeData(source);
}

void TextPanel::keyPressEvent(QKeyEvent *event)
{
    if (m_capacity > 0 && !isReadOnly()) {
        // What the key would put in: a line break for Return, else its printable text.
        QString inserted;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            inserted = QStringLiteral("\n");
        else if (!event->text().isEmpty() && event->text().front().isPrint())
            inserted = event->text();
        if (!inserted.isEmpty() && !fits(inserted)) {
            event->accept();
            emit capacityReached();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextPanel::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_capacity > 0 && !event->commitString().isEmpty() && !fits(event->commitString())) {
        // The composition goes on; only the text it would commit is left out.
        QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&withoutCommit);
        event->accept();
        emit capacityReached();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

qint64 TextPanel::encodedSize(QStringView text)
{
    qint64 bytes = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r') {
            bytes += 2;
            if (i + 1 < n && text[i + 1] == u'\n') // CR LF is one break
                ++i;
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            bytes += 2;
        } else if (c < 0x80) {
            bytes += 1;
        } else if (c < 0x800) {
            bytes += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            bytes += 4;
            ++i;
        } else {
            bytes += 3;
        }
    }
    return bytes;
}

bool TextPanel::fits(const QString &inserted) const
{
    if (m_capacity <= 0)
        return true;
    const QTextCursor cursor = textCursor();
    const qint64 selected = cursor.selectionEnd() - cursor.selectionStart();
    // No character takes more than three bytes, nor does a line break: the exact count is
    // needed only near the capacity.
    const qint64 most = 3 * (qint64(document()->characterCount()) - selected + inserted.size());
    if (most <= m_capacity)
        return true;
    const qint64 after =
        encodedSize(text()) - encodedSize(cursor.selectedText()) + encodedSize(inserted);
    return after <= m_capacity;
}

QColor TextPanel::textColor() const
{
    return palette().color(QPalette::Text);
}

void TextPanel::setTextFont(const QFont &font, const QColor &color)
{
    m_chosenFont = font;
    m_chosenColor = color;
    const bool zoomed = m_zoom != 0;
    m_zoom = 0;
    applyLook();
    if (zoomed)
        emit zoomChanged(0);
}

void TextPanel::setLightBackground(bool light)
{
    if (light == m_light)
        return;
    m_light = light;
    applyLook();
}

void TextPanel::setZoom(int steps)
{
    steps = qBound(MinZoom, steps, MaxZoom);
    if (steps == m_zoom)
        return;
    m_zoom = steps;
    applyLook();
    emit zoomChanged(steps);
}

void TextPanel::applyLook()
{
    QFont font = m_chosenFont;
    if (m_zoom != 0) {
        if (font.pixelSize() > 0)
            font.setPixelSize(qMax(4, font.pixelSize() + m_zoom));
        else
            font.setPointSizeF(qMax(3.0, font.pointSizeF() + m_zoom * 0.75));
    }
    // The chosen font keeps the panel's way of shaping its text.
    font = withShaping(font, m_shaped);
    if (font != this->font())
        setFont(font);
    QPalette pal = palette();
    // By day: near-black on a warm white, which also prints as dark text.
    pal.setColor(QPalette::Base, m_light ? QColor(0xFF, 0xFE, 0xF6) : QColor(Qt::black));
    pal.setColor(QPalette::Text, m_light ? QColor(0x10, 0x10, 0x10) : m_chosenColor);
    setPalette(pal);
}

void TextPanel::wheelEvent(QWheelEvent *event)
{
    // Ctrl and the wheel zoom, one step for each notch, also while the text is editable.
    if (event->modifiers() & Qt::ControlModifier) {
        m_wheelRest += event->angleDelta().y();
        const int steps = m_wheelRest / QWheelEvent::DefaultDeltasPerStep;
        m_wheelRest -= steps * QWheelEvent::DefaultDeltasPerStep;
        if (steps != 0)
            zoomBy(steps);
        event->accept();
        return;
    }
    QPlainTextEdit::wheelEvent(event);
}

int TextPanel::topParagraph() const
{
    return cursorForPosition(QPoint(0, 0)).blockNumber();
}

void TextPanel::showParagraphAtTop(int paragraph)
{
    const QTextBlock block =
        document()->findBlockByNumber(qBound(0, paragraph, qMax(0, document()->blockCount() - 1)));
    // From the end, so the cursor's paragraph comes to the top rather than the bottom.
    moveCursor(QTextCursor::End);
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
}

QStringList TextPanel::layoutLines()
{
    QStringList lines;
    for (const printlayout::Paragraph &p : layoutParagraphs())
        lines += p.lines;
    return lines;
}

QList<printlayout::Paragraph> TextPanel::layoutParagraphs()
{
    // A panel that has never been shown has pending resizes, so its text is not laid out at
    // its own width yet; deliver them now. The panel's resize places its viewport, and the
    // viewport's sets the width the text wraps at.
    for (QWidget *w : {static_cast<QWidget *>(this), viewport()}) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resize(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resize);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    QList<printlayout::Paragraph> paragraphs;
    auto *layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out if it has not been yet
        const QTextLayout *tl = block.layout();
        printlayout::Paragraph paragraph{block.text(), {}};
        const QString &text = paragraph.text;
        if (!tl || tl->lineCount() == 0) {
            paragraph.lines << text;
            paragraphs << paragraph;
            continue;
        }
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            QString part = text.mid(line.textStart(), line.textLength());
            if (i + 1 < tl->lineCount() && part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            paragraph.lines << part;
        }
        paragraphs << paragraph;
    }
    return paragraphs;
}
