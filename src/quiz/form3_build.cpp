// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the test window, at their places.
#include "quiz/form3.h"

#include "common/autosize.h"
#include "common/errors.h"
#include "common/glyphs.h"
#include "common/interfacelanguage.h"
#include "quiz/autolabel.h"
#include "quiz/gauge.h"
#include "quiz/questionbank.h"
#include "quiz/yutext.h"
#include "quiz/yuvalidator.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Stands in for the fonts the exam texts were set in; every one of them was a Times face.
// FreeSerif first: it has the single letters ǉ and ǌ the lj and nj codes are drawn as.
QFont serif(int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("FreeSerif"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QIcon &glyph,
                    const QRect &geometry)
{
    QPushButton *b = glyphs::makeButton(parent, caption, glyph, geometry);
    b->setObjectName(QLatin1String(name));
    ui::caption(b, caption);
    b->setFont(serif(13, true));
    // A focused button answers Enter itself; Enter elsewhere is routed by the window.
    b->setAutoDefault(true);
    return b;
}

} // namespace

void TForm3::buildControls()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setStyleHint(QFont::SansSerif);
    sansSerif.setPixelSize(11);
    setFont(sansSerif);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_client);
    // The window is always just as large as its client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    AutoLabel **texts[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    for (int i = 0; i < questionbank::LineCount; ++i) {
        const QString name = QStringLiteral("Text%1").arg(i + 1);
        *texts[i] = new AutoLabel(m_client, name, serif(13), name, {8, 16 * i}, 14);
        // The first line sits at the very top: a caron above its ascent would be cut off.
        (*texts[i])->setRoomForMarks(true);
        // An underline follows its words wherever a new font puts them.
        connect(*texts[i], &AutoLabel::fontChanged, this, &TForm3::fitUnderlines);
    }

    Edit1 = new QLineEdit(QStringLiteral("Edit1"), m_client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(0, 136, 473, 22);
    Edit1->setFont(serif(13));
    m_validator = new YuValidator(Edit1);
    Edit1->setValidator(m_validator);
    ui::accessibleName(Edit1, QStringLiteral("Odgovor"));

    const auto bank = questionbank::screens();
    Btn1 = button(m_client, bank[0].buttonName, QString::fromLatin1(bank[0].buttonCaption),
                  glyphs::ok(), {0, 160, 113, 25});
    BitBtn2 =
        button(m_client, "BitBtn2", QStringLiteral("Izlaz"), glyphs::ok(), {368, 160, 105, 25});
    BitBtn3 = button(m_client, "BitBtn3", QStringLiteral("Status"), glyphs::cancel(),
                     {248, 160, 119, 25});
    // The Cyrillic face of the old program drew the Latin caption as these letters.
    BitBtn1 =
        button(m_client, "BitBtn1", QStringLiteral("Статус"), glyphs::ok(), {248, 160, 119, 25});
    BitBtn1->hide();
    ui::follow(BitBtn3, [this] {
        BitBtn3->setAccessibleDescription(ui::text(QStringLiteral("Sakriva status")));
        BitBtn1->setAccessibleName(ui::text(QStringLiteral("Status")));
        BitBtn1->setAccessibleDescription(ui::text(QStringLiteral("Prikazuje status")));
    });

    Label4 = new AutoLabel(m_client, QStringLiteral("Label4"), serif(21, true), QString(),
                           {288, 184}, 23);
    Label4->setRoomForMarks(true);

    QPushButton **later[] = {&BitBtn4, &BitBtn5, &BitBtn6,  &BitBtn7,
                             &BitBtn8, &BitBtn9, &BitBtn10, &BitBtn11};
    for (int i = 0; i < 8; ++i) {
        const questionbank::Screen &s = bank[i + 1];
        const QRect at(i < 4 ? 0 : 112, 184 + 24 * (i % 4), 113, 25);
        *later[i] =
            button(m_client, s.buttonName, QString::fromLatin1(s.buttonCaption), glyphs::ok(), at);
        (*later[i])->hide();
    }

    // Where the first two question buttons were, once the run has ended.
    reviewButton = button(m_client, "ReviewButton", QStringLiteral("&Pregled odgovora"),
                          glyphs::help(), {0, 184, 225, 25});
    reviewButton->hide();

    buildStatusPanel();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Never early, so each refresh finds the next whole second already passed.
    Timer1->setTimerType(Qt::PreciseTimer);

    setTabOrder(Btn1, BitBtn2);
    setTabOrder(BitBtn2, Edit1);
    // The status panel comes next in the order, but takes no focus: it holds only labels.
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn3);
    QWidget *previous = BitBtn3;
    for (QPushButton **b : later) {
        setTabOrder(previous, *b);
        previous = *b;
    }
    setTabOrder(previous, reviewButton);

    m_autoSize = new AutoSize(m_client);
}

void TForm3::buildStatusPanel()
{
    GroupBox1 = new QGroupBox(m_client);
    ui::caption(GroupBox1, QStringLiteral("STATUS"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 288, 473, 137);
    GroupBox1->setFont(serif(24, true));

    const QFont yu = serif(24);
    QFont times(QStringLiteral("Times New Roman"));
    times.setStyleHint(QFont::Serif);
    times.setPixelSize(24);
    times.setBold(false); // not the panel caption's bold
    const auto right = Qt::AlignRight;
    auto label = [this](const char *name, const QFont &font, const QString &text, QPoint at,
                        Qt::Alignment alignment = Qt::AlignLeft) {
        return new AutoLabel(GroupBox1, QLatin1String(name), font, text, at, 0, alignment);
    };
    Label11 = label("Label11", yu, QString(), {16, 33});
    drawYu(Label11, "Ta~no :");
    Label7 = label("Label7", yu, QStringLiteral("0"), {217, 36}, right);
    Label5 = label("Label5", yu, QStringLiteral("/20"), {232, 36});
    Label8 = label("Label8", yu, QString(), {16, 65});
    drawYu(Label8, "Vreme :");
    Label13 = label("Label13", yu, QStringLiteral("0"), {185, 68}, right);
    Label14 = label("Label14", times, QStringLiteral("h"), {225, 68}, right);
    Label12 = label("Label12", yu, QStringLiteral("0"), {265, 68}, right);
    Label15 = label("Label15", times, QStringLiteral("min"), {297, 68}, right);
    Label9 = label("Label9", yu, QStringLiteral("0"), {353, 68}, right);
    Label10 = label("Label10", times, QStringLiteral("s"), {384, 68});
    // The units follow the interface's script: h, min, s or ч, мин, с.
    ui::follow(GroupBox1, [this] {
        // Serbian writes the hour as ч (čas), not as the Latin letter's Cyrillic twin.
        Label14->setCaption(ui::script() == ui::Script::Cyrillic ? QStringLiteral("ч")
                                                                 : QStringLiteral("h"));
        Label15->setCaption(ui::text(QStringLiteral("min")));
        Label10->setCaption(ui::text(QStringLiteral("s")));
    });
    Label6 = label("Label6", yu, QString(), {16, 97});
    drawYu(Label6, "Ura|eno : ");

    Gauge1 = new Gauge(GroupBox1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(128, 101, 337, 25);
    Gauge1->setFont(yu);
    Gauge1->setAccessibleName(yu::draw("Ura|eno"));
}

void TForm3::wireHandlers()
{
    errors::connectHandler(Btn1, &QPushButton::clicked, this, &TForm3::Btn1Click);
    errors::connectHandler(BitBtn4, &QPushButton::clicked, this, &TForm3::BitBtn4Click);
    errors::connectHandler(BitBtn5, &QPushButton::clicked, this, &TForm3::BitBtn5Click);
    errors::connectHandler(BitBtn6, &QPushButton::clicked, this, &TForm3::BitBtn6Click);
    errors::connectHandler(BitBtn7, &QPushButton::clicked, this, &TForm3::BitBtn7Click);
    errors::connectHandler(BitBtn8, &QPushButton::clicked, this, &TForm3::BitBtn8Click);
    errors::connectHandler(BitBtn9, &QPushButton::clicked, this, &TForm3::BitBtn9Click);
    errors::connectHandler(BitBtn10, &QPushButton::clicked, this, &TForm3::BitBtn10Click);
    errors::connectHandler(BitBtn11, &QPushButton::clicked, this, &TForm3::BitBtn11Click);
    errors::connectHandler(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
    errors::connectHandler(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    errors::connectHandler(BitBtn3, &QPushButton::clicked, this, &TForm3::BitBtn3Click);
    errors::connectHandler(Timer1, &QTimer::timeout, this, &TForm3::Timer1Timer);
    errors::connectHandler(reviewButton, &QPushButton::clicked, this, &TForm3::showReview);
}
