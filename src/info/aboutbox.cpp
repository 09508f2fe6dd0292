#include "info/aboutbox.h"

#include "app/errors.h"
#include "app/glyphs.h"

#include <QPushButton>

TAboutBox::TAboutBox(QWidget *parent) : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedSize(322, 223);
    OKButton = glyphs::makeButton(this, QStringLiteral("OK"), glyphs::ok(), {127, 196, 75, 25});
    OKButton->setObjectName(QStringLiteral("OKButton"));
    errors::connectHandler(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick()
{
    if (m_formStart)
        m_formStart->setVisible(true);
    hide();
}
