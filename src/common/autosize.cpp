// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/autosize.h"

#include <QEvent>
#include <QWidget>

AutoSize::AutoSize(QWidget *container) : QObject(container), m_container(container)
{
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        watch(child);
    refit();
}

void AutoSize::watch(QWidget *child)
{
    child->removeEventFilter(this);
    child->installEventFilter(this);
    refit();
}

QSize AutoSize::fittedSize() const
{
    int right = 0;
    int bottom = 0;
    for (const QWidget *child : m_container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(m_container))
            continue;
        const QRect g = child->geometry();
        right = std::max(right, g.x() + g.width());
        bottom = std::max(bottom, g.y() + g.height());
    }
    return {right, bottom};
}

void AutoSize::refit()
{
    const QSize size = fittedSize();
    if (m_container->minimumSize() != size || m_container->maximumSize() != size)
        m_container->setFixedSize(size);
}

bool AutoSize::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->parent() == m_container)
            refit();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
