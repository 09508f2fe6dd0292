// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/textpanel.h"

#include "common/contentfile.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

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
    if (longWord)
        setBreakAnywhere(false);
    setPlainText(text);
    if (!longWord)
        setBreakAnywhere(true);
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
    // A pasted or dropped long word switches the mode first; it holds until the text is next
    // replaced.
    if (source->hasText() && hasLongWord(source->text()))
        setBreakAnywhere(false);
    QPlainTextEdit::insertFromMimeData(source);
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
