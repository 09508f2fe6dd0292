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

// The longest prefix of a run that fits in room pixels, and its width, found as the text
// device cuts a run that is too wide: never inside a surrogate pair; length 0 when not even
// one character fits. wholeFirst measures the whole run first, as the device does, since a
// run usually fits; without it no more than about twice the prefix that fits is measured.
struct RunFit
{
    qsizetype length;
    int width;
};
RunFit fitRun(QStringView run, int room, const TextSurface &surface, bool wholeFirst = true);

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

    TextSurface &m_surface;
    int m_x = 0;
    int m_y = 0;
    int m_h = 0; // height of the tallest run on the line so far, plus 2; 0 on a fresh line
};
