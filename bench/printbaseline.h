// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextLayout>

namespace bench {

// The least Qt needs to print a panel as it is laid out: a QPainter loop over the panel's
// wrapped lines, in the panel's font scaled from a 96 dpi screen to the printer, one line
// height plus two pixels apart, a new page when the next line and a margin line no longer fit.
// With Measure::EachRun it also measures every run with QFontMetrics::horizontalAdvance to know
// whether it fits the page's width, as any printing that keeps a line on the paper must.
// Returns the number of pages.
enum class Measure
{
    None,
    EachRun
};
inline int paintLaidOutLines(QPrinter &printer, QPlainTextEdit &panel,
                             Measure measure = Measure::None)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    QFont font = panel.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, qRound(font.pixelSize() * double(printer.resolution()) / 96)));
    painter.setFont(font);
    painter.setPen(panel.palette().color(QPalette::Text));
    const QFontMetrics metrics = painter.fontMetrics();
    const int step = metrics.height() + 2;
    const int pageHeight = printer.height();
    const int pageWidth = printer.width();
    int overWide = 0;
    int pages = 1;
    int y = 0;
    auto *layout = panel.document()->documentLayout();
    for (QTextBlock block = panel.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out if it has not been yet
        const QTextLayout *tl = block.layout();
        const QString text = block.text();
        for (int i = 0; i < qMax(1, tl->lineCount()); ++i) {
            QString part = text;
            if (tl->lineCount() > 0) {
                const QTextLine line = tl->lineAt(i);
                part = text.mid(line.textStart(), line.textLength());
                if (i + 1 < tl->lineCount() && part.endsWith(QLatin1Char(' ')))
                    part.chop(1);
            }
            if (measure == Measure::EachRun && metrics.horizontalAdvance(part) > pageWidth)
                ++overWide;
            painter.drawText(QPoint(0, y + metrics.ascent()), part);
            y += step;
            if (y > pageHeight - 2 * step) {
                printer.newPage();
                ++pages;
                y = 0;
            }
        }
    }
    painter.end();
    // The lines are chosen to fit; one that did not would make the comparison unfair.
    return overWide == 0 ? pages : -pages;
}

// The pages of a PDF file Qt wrote.
inline int pdfPages(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QString pdf = QString::fromLatin1(file.readAll());
    return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

} // namespace bench
