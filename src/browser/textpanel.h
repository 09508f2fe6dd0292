// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/printlayout.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>
#include <QStringView>

// A text panel of the main window: multi-line, editable, word-wrapping, both scroll bars,
// lime on black. Its text is a content file's text; line breaks are CR LF in and out.
class TextPanel : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPanel)

public:
    explicit TextPanel(const QString &initialText, QWidget *parent = nullptr);

    // The whole text with CR LF line breaks.
    QString text() const;
    // Replaces the whole text; line breaks may be CR LF, CR or LF.
    void setText(const QString &text);
    // Replaces the whole text with the content file's. On failure nothing changes and the
    // error (AppError) is raised.
    void loadFromFile(const QString &fileName);

    // The colour the text is drawn in: the chosen one, or dark on the light background.
    QColor textColor() const;
    // Face, size, style and colour as chosen; the background stays black. Zoom starts again
    // from the chosen size.
    void setTextFont(const QFont &font, const QColor &color);
    // The font and colour chosen, before zoom and background.
    QFont chosenFont() const { return m_chosenFont; }
    QColor chosenColor() const { return m_chosenColor; }

    // Dark text on a light panel, for reading by day and for printing; off: the chosen colour
    // on black.
    void setLightBackground(bool light);
    bool lightBackground() const { return m_light; }

    // Zoom in steps of one pixel from the chosen size (Ctrl++, Ctrl+-, Ctrl+wheel).
    static constexpr int MinZoom = -8;
    static constexpr int MaxZoom = 40;
    int zoom() const { return m_zoom; }
    void setZoom(int steps);
    void zoomBy(int steps) { setZoom(m_zoom + steps); }

    // The reading place: the paragraph at the top of the panel, and putting one there.
    int topParagraph() const;
    void showParagraphAtTop(int paragraph);

    // The lines as the panel lays them out at its current width: a wrapped line counts as
    // several. Lines keep their text without the trailing break or the space wrapped at.
    QStringList layoutLines();
    // The same lines with the paragraph each belongs to, for laying a paragraph out again at
    // another width.
    QList<printlayout::Paragraph> layoutParagraphs();

    // Qt breaks a word too wide for the line anywhere, but looks for the word's end again on
    // every line it makes, so a word of half a million letters took 23 s to lay out. A panel
    // whose text holds a word longer than this breaks lines at word boundaries only, and such a
    // word runs on past the right edge, reached with the horizontal scroll bar. The text itself
    // is never touched.
    static constexpr qsizetype LongestWordBrokenAnywhere = 1000;

signals:
    void contextMenuAsked(const QPoint &globalPos);
    void zoomChanged(int steps);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void setBreakAnywhere(bool anywhere);
    void applyLook();

    QFont m_chosenFont;
    QColor m_chosenColor;
    int m_zoom = 0;
    bool m_light = false;
    int m_wheelRest = 0; // wheel turned less than a notch
};
