// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/aboutbox.h"

#include "common/errors.h"
#include "common/glyphs.h"
#include "common/interfacelanguage.h"
#include "common/placement.h"

#include <QBoxLayout>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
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

// A label as wide as its text, which stays as it is given.
QLabel *plainLabel(QWidget *parent, const char *name, const QString &text, QPoint at)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(msSansSerif(13));
    label->move(at);
    label->adjustSize();
    return label;
}

// A label written in Latin that follows the interface's script, as wide as its text.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &latin, QPoint at)
{
    QLabel *label = plainLabel(parent, name, QString(), at);
    ui::follow(label, [label, latin] {
        label->setText(ui::text(latin));
        if (!label->wordWrap())
            label->adjustSize();
    });
    return label;
}

#ifndef VARELOK_VERSION
#define VARELOK_VERSION ""
#endif

} // namespace

QString TAboutBox::versionLine()
{
    return ui::text(QStringLiteral("Verzija %1")).arg(QStringLiteral(VARELOK_VERSION));
}

QString TAboutBox::systemsLine()
{
    return ui::text(QStringLiteral("Za Linux i Windows, sa bibliotekom Qt %1"))
        .arg(QLatin1Char(QT_VERSION_STR[0]));
}

QString TAboutBox::licenceLine()
{
    // The notices the licence asks of a program with an interactive interface (GPL 3, 5 d):
    // copyright, no warranty, the freedom to share it, and where the licence is.
    return ui::text(QStringLiteral("© 2026 autori programa Varelok. Program dolazi bez ikakve "
                                   "garancije. Slobodan je: smete da ga delite i menjate pod "
                                   "uslovima licence %1 (dugme „Licenca”)."))
        .arg(QStringLiteral("GPL-3.0-or-later"));
}

QString TAboutBox::licenceText()
{
    QFile file(QStringLiteral(":/licence/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    ui::windowTitle(this, QStringLiteral("Info"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // Taller than the old window, for the licence's notices.
    setFixedSize(322, 289);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(msSansSerif(11));

    Panel1 = new BevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 305, 240);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(16, 8, 41, 33);
    Image1->setPixmap(picture());

    ProductName = makeLabel(Panel1, "ProductName", QStringLiteral("Varelok"), {88, 8});
    // Version, Comments and Label3 are worded by the window, below.
    Version = plainLabel(Panel1, "Version", QString(), {88, 32});
    Comments = plainLabel(Panel1, "Comments", QString(), {88, 64});
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Comments->setGeometry(88, 64, 200, 48);
    Label1 = makeLabel(Panel1, "Label1", QStringLiteral("Tehnička podrška:"), {96, 120});
    // An address stays as it is written, in either script.
    Label2 = plainLabel(Panel1, "Label2", QStringLiteral("podrska@varelok.example"), {96, 136});
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label3 = plainLabel(Panel1, "Label3", QString(), {16, 160});
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(16, 160, 273, 76);
    ui::follow(this, [this] {
        Version->setText(versionLine());
        Version->adjustSize();
        Comments->setText(systemsLine());
        Label3->setText(licenceLine());
    });

    OKButton = glyphs::makeButton(this, QStringLiteral("OK"), glyphs::ok(), {127, 256, 75, 25});
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    ui::caption(OKButton, QStringLiteral("OK"));
    errors::connectHandler(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    LicenceButton = new QPushButton(this);
    LicenceButton->setObjectName(QStringLiteral("LicenceButton"));
    LicenceButton->setGeometry(238, 256, 75, 25);
    LicenceButton->setFont(OKButton->font());
    LicenceButton->setAutoDefault(false);
    ui::caption(LicenceButton, QStringLiteral("Licenca"));
    errors::connectHandler(LicenceButton, &QPushButton::clicked, this,
                           &TAboutBox::LicenceButtonClick);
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

void TAboutBox::LicenceButtonClick()
{
    if (!m_licence) {
        // Not modal either: the licence may stay open beside the program.
        m_licence = new QDialog(this);
        m_licence->setObjectName(QStringLiteral("LicenceWindow"));
        ui::windowTitle(m_licence, QStringLiteral("Licenca"));
        auto *text = new QPlainTextEdit(licenceText(), m_licence);
        text->setObjectName(QStringLiteral("licenceText"));
        text->setReadOnly(true);
        text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        ui::accessibleName(text, QStringLiteral("Tekst licence"));
        auto *close = new QPushButton(m_licence);
        ui::caption(close, QStringLiteral("Zatvori"));
        connect(close, &QPushButton::clicked, m_licence, &QDialog::hide);
        auto *layout = new QVBoxLayout(m_licence);
        layout->addWidget(text);
        layout->addWidget(close, 0, Qt::AlignRight);
        m_licence->resize(620, 520);
    }
    m_licence->show();
    m_licence->raise();
    m_licence->activateWindow();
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
