// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/aboutbox.h"

#include "common/errors.h"
#include "common/glyphs.h"
#include "common/placement.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

QFont msSansSerif(int pixelSize)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // Where it is missing, a face as narrow, so the wrapped systems line keeps to its box.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setPixelSize(pixelSize);
    return font;
}

// A panel framed by a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel final : public QFrame
{
public:
    explicit BevelPanel(QWidget *parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        bevel(p, rect(), dark, light);
        bevel(p, rect().adjusted(1, 1, -1, -1), light, dark);
    }

private:
    static void bevel(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
    {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QPoint at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(msSansSerif(13));
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFixedSize(322, 223);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(msSansSerif(11));

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 305, 185);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 8, 41, 33);
    Image1->setPixmap(picture());

    ProductName = makeLabel(Panel1, "ProductName", QStringLiteral("Varelok"), {88, 8});
    Version = makeLabel(Panel1, "Version", QStringLiteral("Version 1.00a"), {88, 32});
    Comments = makeLabel(Panel1, "Comments", QStringLiteral("Windows 95/98, Windows NT 4.0/5.0"),
                         {88, 64});
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(88, 64, 96, 48);
    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Tehnical surport on : "), {96, 120});
    Label2 = makeLabel(Panel1, "Label2", QStringLiteral("podrska@varelok.example"), {96, 136});
    Label3 = makeLabel(Panel1, "Label3", QStringLiteral("Izrada: projekat Varelok"), {80, 160});

    OKButton = glyphs::makeButton(this, QStringLiteral("OK"), glyphs::ok(), {127, 196, 75, 25});
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    errors::connectHandler(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

QPixmap TAboutBox::picture()
{
    // An open book with a lime page line on black, in the 16 plain colours.
    QPixmap pixmap(41, 33);
    pixmap.fill(QColor(0, 0, 0));
    QPainter p(&pixmap);
    p.setPen(QColor(0, 128, 0));
    p.drawRect(0, 0, 40, 32);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygon({{3, 6}, {19, 8}, {19, 29}, {3, 27}}));
    p.drawPolygon(QPolygon({{37, 6}, {21, 8}, {21, 29}, {37, 27}}));
    p.setPen(QColor(0, 128, 128));
    for (int y = 12; y <= 24; y += 4) {
        p.drawLine(6, y, 16, y + 1);
        p.drawLine(24, y + 1, 34, y);
    }
    p.setPen(QColor(255, 0, 0));
    p.drawLine(20, 2, 20, 8);
    p.setPen(QColor(0, 255, 0));
    p.drawLine(5, 30, 35, 30);
    p.setPen(QColor(255, 255, 0));
    p.drawPoint(33, 3);
    p.drawPoint(7, 3);
    p.end();
    return pixmap;
}

void TAboutBox::OKButtonClick()
{
    if (m_formStart)
        m_formStart->setVisible(true);
    hide();
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        centreOnScreen(this);
    }
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // No cancel button, so Esc does nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
