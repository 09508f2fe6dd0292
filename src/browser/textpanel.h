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

    // Qt shapes a letter with all the combining marks on it as one cluster, and took 15 s over
    // a letter with two million. No writing puts more than a few marks on a letter: a text
    // holding a longer run than this is shown without shaping (QFont::PreferNoShaping), its
    // marks drawn as they come. The text itself is never touched.
    static constexpr int LongestMarkRunShaped = 32;

    // Qt takes some 3 µs a line to put a text in, seconds for millions of lines. A text of this
    // many line breaks goes in a piece of whole lines at a time, under a busy cursor, with the
    // windows painted between; a shorter one at once, which is quicker.
    static constexpr qsizetype LoadedInPiecesFrom = 100000;

    // The most bytes the text may take in its file (as content::encode writes it). Typing,
    // pasting or dropping that would make it larger is refused, the text stays as it was, and
    // capacityReached() is emitted. 0, the default, sets no limit.
    void setCapacity(qint64 bytes) { m_capacity = bytes; }

    // The bytes the text takes in a content file: UTF-8, every line break CR LF.
    static qint64 encodedSize(QStringView text);

signals:
    void contextMenuAsked(const QPoint &globalPos);
    void zoomChanged(int steps);
    void capacityReached();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void setBreakAnywhere(bool anywhere);
    void setShaping(bool shaped);
    void applyLook();
    void loadInPieces(const QString &text);
    // Whether the text, with the selection replaced by inserted, still fits the capacity.
    bool fits(const QString &inserted) const;

    QFont m_chosenFont;
    QColor m_chosenColor;
    int m_zoom = 0;
    bool m_light = false;
    int m_wheelRest = 0; // wheel turned less than a notch
    qint64 m_capacity = 0;
    bool m_shaped = true;
    quint64 m_loads = 0; // texts put in so far: a load in pieces stops once a newer one starts
};
