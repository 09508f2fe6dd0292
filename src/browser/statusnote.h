// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QTimer;

// The main window's status line, which it has no bar for: a line along the bottom of the client
// area that says something and goes after a while, or at a click. It covers no control for long
// and changes no size.
class StatusNote final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusNote)

public:
    explicit StatusNote(QWidget *area);

    // Shows the text for the time given, and tells a screen reader.
    void say(const QString &text, int milliseconds = 10000);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void place();

    QTimer *m_hide;
};
