// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QSize>
#include <QStringView>

// What the text device needs of a page: measuring and drawing in device pixels.
class TextSurface
{
public:
    virtual ~TextSurface() = default;

    virtual int runWidth(QStringView run) const = 0;
    virtual int charHeight() const = 0;
    virtual int averageCharWidth() const = 0;
    virtual QSize pageSize() const = 0;
    // Draws the run with its top-left corner at the point.
    virtual void drawRun(QPoint topLeft, QStringView run) = 0;
    virtual void newPage() = 0;
};

// Lays plain text out line by line as a printer's text device does: runs cut back to the page
// width, tab stops, form feeds and page breaks. Pure layout, so the printout can be checked
// without a printer.
class TextDevice final
{
public:
    explicit TextDevice(TextSurface &surface) : m_surface(surface) {}
    TextDevice(const TextDevice &) = delete;
    TextDevice &operator=(const TextDevice &) = delete;

    void write(QStringView text);
    // The text, then a line break (CR LF).
    void writeLine(QStringView line);

    QPoint position() const { return {m_x, m_y}; }
    int lineHeight() const { return m_h; }

private:
    void drawRun(QStringView run);
    void lineBreak();
    void pageBreak();
    void tab();
    // The longest prefix of the run that fits on the line from the current x, and its width.
    struct Fit
    {
        qsizetype length;
        int width;
    };
    Fit fittingLength(QStringView run) const;

    TextSurface &m_surface;
    int m_x = 0;
    int m_y = 0;
    int m_h = 0; // height of the tallest run on the line so far, plus 2; 0 on a fresh line
};
