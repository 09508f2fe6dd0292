#include "test/form3.h"

#include <QCloseEvent>

TForm3::TForm3(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Prijemni ispit JUL 1990"));
    resize(473, 425);
}

void TForm3::closeEvent(QCloseEvent *event)
{
    if (m_formStart)
        m_formStart->setVisible(true);
    event->accept();
}
