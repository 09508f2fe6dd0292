// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/autolabel.h"

#include <QEvent>

AutoLabel::AutoLabel(QWidget *parent, const QString &objectName, const QFont &font,
                     const QString &text, QPoint topLeft, int height, Qt::Alignment alignment)
    : QLabel(text, parent), m_height(height)
{
    setObjectName(objectName);
    setTextFormat(Qt::PlainText);
    setFont(font);
    setAlignment(alignment | Qt::AlignTop);
    const QFontMetrics metrics = fontMetrics();
    setGeometry(QRect(
        topLeft, QSize(metrics.horizontalAdvance(text), height > 0 ? height : metrics.height())));
}

void AutoLabel::setCaption(const QString &text)
{
    setText(text);
    refit();
}

void AutoLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refit();
}

void AutoLabel::refit()
{
    const QFontMetrics metrics = fontMetrics();
    const int width = metrics.horizontalAdvance(text());
    const int height = m_height > 0 ? m_height : metrics.height();
    QRect g = geometry();
    if (alignment() & Qt::AlignRight)
        g.setLeft(g.right() + 1 - width);
    else
        g.setWidth(width);
    g.setHeight(height);
    if (g != geometry())
        setGeometry(g);
}
