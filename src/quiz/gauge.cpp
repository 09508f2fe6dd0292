// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/gauge.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>

namespace {

// What a QProgressBar tells assistive technology: the progress-bar role, the position as its
// value and the shown percentage as its value text. The learner cannot set it.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(Gauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return gauge()->percentText();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return gauge()->minValue(); }
    QVariant minimumStepSize() const override { return 0; }

private:
    Gauge *gauge() const { return static_cast<Gauge *>(widget()); }
};

QAccessibleInterface *gaugeAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Gauge::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new GaugeAccessible(static_cast<Gauge *>(object));
    return nullptr;
}

} // namespace

Gauge::Gauge(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gaugeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setProgress(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_progress)
        return;
    m_progress = value;
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_progress);
        QAccessible::updateAccessibility(&event);
    }
}

int Gauge::percentDone() const
{
    if (m_max == m_min)
        return 0;
    return (m_progress - m_min) * 100 / (m_max - m_min);
}

QString Gauge::percentText() const
{
    return QStringLiteral("%1%").arg(percentDone());
}

QRect Gauge::barRect() const
{
    return rect().adjusted(1, 1, -1, -1);
}

QRect Gauge::filledRect() const
{
    const QRect bar = barRect();
    const int span = m_max - m_min;
    const int width = span == 0 ? 0 : bar.width() * (m_progress - m_min) / span;
    return {bar.left(), bar.top(), width, bar.height()};
}

void Gauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    const QRect bar = barRect();
    const QRect filled = filledRect();
    p.fillRect(filled, Qt::black);

    // The text twice, each clipped to its own part: black on white, white on black.
    const QString text = percentText();
    p.setFont(font());
    p.setClipRect(QRect(filled.right() + 1, bar.top(), bar.right() - filled.right(), bar.height()));
    p.setPen(Qt::black);
    p.drawText(bar, Qt::AlignCenter, text);
    p.setClipRect(filled);
    p.setPen(Qt::white);
    p.drawText(bar, Qt::AlignCenter, text);
}
