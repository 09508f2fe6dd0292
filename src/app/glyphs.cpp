#include "app/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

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

QIcon draw(const std::function<void(QPainter &)> &paint)
{
    QIcon icon;
    for (int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing, side > 16);
        p.scale(side / 16.0, side / 16.0);
        paint(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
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
