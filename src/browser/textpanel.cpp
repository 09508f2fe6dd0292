// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/textpanel.h"

#include "browser/contentfile.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {
const QColor Lime(0x00, 0xFF, 0x00);
}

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

    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Lime);
    setPalette(pal);
    setBackgroundVisible(false);

    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    font.setBold(true);
    setFont(font);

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
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(plain);
}

void TextPanel::loadFromFile(const QString &fileName)
{
    setText(content::load(fileName));
}

QColor TextPanel::textColor() const
{
    return palette().color(QPalette::Text);
}

void TextPanel::setTextFont(const QFont &font, const QColor &color)
{
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::Base, Qt::black);
    setPalette(pal);
}

QStringList TextPanel::layoutLines()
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
    QStringList lines;
    auto *layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out if it has not been yet
        const QTextLayout *tl = block.layout();
        const QString text = block.text();
        if (!tl || tl->lineCount() == 0) {
            lines << text;
            continue;
        }
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine line = tl->lineAt(i);
            QString part = text.mid(line.textStart(), line.textLength());
            if (i + 1 < tl->lineCount() && part.endsWith(QLatin1Char(' ')))
                part.chop(1);
            lines << part;
        }
    }
    return lines;
}
