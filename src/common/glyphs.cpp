// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/glyphs.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>

namespace glyphs {
namespace {

// The 16-colour palette the glyphs keep to.
const QColor Black(0, 0, 0);
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Olive(128, 128, 0);
const QColor Navy(0, 0, 128);
const QColor Teal(0, 128, 128);
const QColor Gray(128, 128, 128);
const QColor Silver(192, 192, 192);
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

// Draws its picture at the size asked for, when first asked: most glyphs sit on buttons of
// windows that may never be shown.
class PaintedIconEngine final : public QIconEngine
{
public:
    using Painter = std::function<void(QPainter &)>;
    explicit PaintedIconEngine(Painter paint) : m_paint(std::move(paint)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const quint64 key = (quint64(side) << 8) | quint64(mode);
        if (const auto it = m_cache.constFind(key); it != m_cache.cend())
            return *it;
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, side > 16);
        p.scale(side / 16.0, side / 16.0);
        m_paint(p);
        p.end();
        if (mode != QIcon::Normal && mode != QIcon::Active) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        m_cache.insert(key, picture);
        return picture;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint); }

private:
    Painter m_paint;
    QHash<quint64, QPixmap> m_cache;
};

QIcon draw(PaintedIconEngine::Painter paint)
{
    return QIcon(new PaintedIconEngine(std::move(paint)));
}

} // namespace

QIcon ok()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(Green, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.0, 12.0}, {13.5, 3.5}}));
    });
}

QIcon cancel()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(Red, 2.4, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    });
}

QIcon help()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(Navy, 1));
        p.setBrush(Yellow);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPixelSize(12);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Navy);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon ignore()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(Black, 1));
        p.setBrush(Olive);
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF({{2.5, 1.5}, {7.5, 3.5}, {7.5, 15.5}, {2.5, 14.5}}));
        p.setPen(QPen(Maroon, 1.6));
        p.drawLine(QPointF(9.5, 8.5), QPointF(15.0, 8.5));
        p.drawPolyline(QPolygonF({{12.5, 5.5}, {15.0, 8.5}, {12.5, 11.5}}));
    });
}

QIcon notes()
{
    return draw([](QPainter &p) {
        p.setPen(QPen(Navy, 1));
        p.setBrush(White);
        p.drawRect(QRectF(2.5, 1.5, 9, 13));
        p.setPen(QPen(Blue, 1));
        for (double y : {4.5, 7.0, 9.5, 12.0})
            p.drawLine(QPointF(4, y), QPointF(10, y));
        p.setPen(QPen(Maroon, 1));
        p.setBrush(Yellow);
        p.drawPolygon(QPolygonF({{14.5, 3.0}, {15.8, 4.3}, {9.0, 12.6}, {7.4, 13.4}, {7.8, 11.6}}));
    });
}

QIcon menuPicture()
{
    return draw([](QPainter &p) {
        // An open book.
        p.setPen(QPen(Navy, 1));
        p.setBrush(White);
        p.drawPolygon(QPolygonF({{0.5, 3.5}, {7.5, 4.5}, {7.5, 14.5}, {0.5, 13.5}}));
        p.drawPolygon(QPolygonF({{15.5, 3.5}, {8.5, 4.5}, {8.5, 14.5}, {15.5, 13.5}}));
        p.setPen(QPen(Teal, 1));
        for (double y : {6.5, 8.5, 10.5}) {
            p.drawLine(QPointF(2, y), QPointF(6, y + 0.5));
            p.drawLine(QPointF(10, y + 0.5), QPointF(14, y));
        }
        p.setPen(QPen(Red, 1.5));
        p.drawLine(QPointF(8, 1.0), QPointF(8, 5.0));
    });
}

void paintApplication(QPainter &p)
{
    // A lime page of text on black, the colours of the study panel.
    p.setPen(Qt::NoPen);
    p.setBrush(Black);
    p.drawRoundedRect(QRectF(0, 0, 16, 16), 2.5, 2.5);
    p.setPen(QPen(Lime, 0.8));
    p.setBrush(Green);
    p.drawRect(QRectF(3.5, 2.0, 9, 12));
    p.setPen(QPen(Lime, 0.9));
    for (double y : {4.5, 6.5, 8.5, 10.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
    p.drawLine(QPointF(5, 12.5), QPointF(8.5, 12.5));
}

QIcon application()
{
    return draw(paintApplication);
}

QPushButton *makeButton(QWidget *parent, const QString &caption, const QIcon &glyph,
                        const QRect &geometry)
{
    auto *button = new QPushButton(glyph, caption, parent);
    button->setGeometry(geometry);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace glyphs
