// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A horizontal progress bar in the old sample-gauge manner: black fill on white inside a
// single-line border, with the percentage centred on it and drawn inverted, so the figures
// read black over the white part and white over the filled part.
class Gauge final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Gauge)

public:
    explicit Gauge(QWidget *parent);

    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }
    int progress() const { return m_progress; }
    // Kept within minValue() to maxValue().
    void setProgress(int value);
    void addProgress(int delta) { setProgress(m_progress + delta); }

    // How far progress is from minimum to maximum, in whole percent.
    int percentDone() const;
    // The text shown, as "45%".
    QString percentText() const;

    // The filled part, in widget coordinates.
    QRect filledRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect barRect() const;

    int m_min = 0;
    int m_max = 100;
    int m_progress = 0;
};
