#include "quiz/gauge.h"

#include <QPainter>

#include <algorithm>

Gauge::Gauge(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_progress)
        return;
    m_progress = value;
    update();
}

int Gauge::percentDone() const
{
    if (m_max == m_min)
        return 0;
    return (m_progress - m_min) * 100 / (m_max - m_min);
}

QString Gauge::percentText() const
{
    return QStringLiteral("%1%").arg(percentDone());
}

QRect Gauge::barRect() const
{
    return rect().adjusted(1, 1, -1, -1);
}

QRect Gauge::filledRect() const
{
    const QRect bar = barRect();
    const int span = m_max - m_min;
    const int width = span == 0 ? 0 : bar.width() * (m_progress - m_min) / span;
    return {bar.left(), bar.top(), width, bar.height()};
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect bar = barRect();
    const QRect filled = filledRect();
    p.fillRect(filled, Qt::black);

    // The text twice, each clipped to its own part: black on white, white on black.
    const QString text = percentText();
    p.setFont(font());
    p.setClipRect(QRect(filled.right() + 1, bar.top(), bar.right() - filled.right(), bar.height()));
    p.setPen(Qt::black);
    p.drawText(bar, Qt::AlignCenter, text);
    p.setClipRect(filled);
    p.setPen(Qt::white);
    p.drawText(bar, Qt::AlignCenter, text);
}
