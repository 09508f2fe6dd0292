// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/statusnote.h"

#include "common/interfacelanguage.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>

StatusNote::StatusNote(QWidget *area) : QLabel(area), m_hide(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusNote"));
    ui::accessibleName(this, QStringLiteral("Obaveštenje"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setMargin(4);
    setAutoFillBackground(true);
    hide();
    m_hide->setSingleShot(true);
    connect(m_hide, &QTimer::timeout, this, &QWidget::hide);
    area->installEventFilter(this);
}

void StatusNote::say(const QString &text, int milliseconds)
{
    // White on dark grey, as the buttons' captions are, with a lime rule above it. Styled when
    // first said, not at start-up: most runs never show the line.
    if (styleSheet().isEmpty())
        setStyleSheet(QStringLiteral(
            "QLabel { background: #303030; color: white; border-top: 1px solid #00ff00; }"));
    setText(text);
    setToolTip(text);
    place();
    show();
    raise();
    m_hide->start(milliseconds);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void StatusNote::place()
{
    QWidget *area = parentWidget();
    const int height = heightForWidth(area->width());
    setGeometry(0, area->height() - height, area->width(), height);
}

bool StatusNote::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QLabel::eventFilter(watched, event);
}

void StatusNote::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    hide();
}
