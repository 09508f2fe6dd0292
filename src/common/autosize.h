// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a container exactly as large as the bounding box of its visible children, from its
// top-left corner, as the controls appear, disappear, move or change size. The window around
// the container follows when its layout has the fixed-size constraint.
class AutoSize final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AutoSize)

public:
    explicit AutoSize(QWidget *container);

    // Watches children added after construction.
    void watch(QWidget *child);
    void refit();

    // The bounding box of the visible children, as the container would take it.
    QSize fittedSize() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_container;
};
