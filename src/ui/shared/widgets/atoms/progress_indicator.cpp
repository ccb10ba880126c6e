/*
 * Draws a turning arc driven by an endlessly looping animation from 0 to 360. Show and hide events
 * start and stop the animation, so a hidden indicator requests no repaints. Each tick triggers
 * paintEvent(), which reads the angle from the animation.
 */
#include "ui/shared/widgets/atoms/progress_indicator.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {
constexpr int turnMilliseconds = 1000;
constexpr int arcDegrees = 270;
} // namespace

ProgressIndicator::ProgressIndicator(int diameter, QWidget* parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("progressIndicator"));
    setFixedSize(diameter, diameter);
    m_turn->setStartValue(0);
    m_turn->setEndValue(360);
    m_turn->setDuration(turnMilliseconds);
    // -1 loops until stop() is called; 360 and 0 are the same angle, so the wrap is not visible.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_turn->start();
}

void ProgressIndicator::hideEvent(QHideEvent* event) {
    m_turn->stop();
    QWidget::hideEvent(event);
}

void ProgressIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An eighth of the diameter but at least 2: a diameter of 24 gives 3, while 12 gives 2.
    const qreal stroke = std::max(2.0, width() / 8.0);
    QPen pen(ThemeGetter::colorScheme(this).primary, stroke);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Moves the circle in by half the stroke, as the pen is centred on the outline and would
    // otherwise be cut at the edges.
    const QRectF circle = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // Positive angles run counter-clockwise in Qt, so the minus makes the arc turn clockwise.
    // drawArc() takes sixteenths of a degree: an angle of 90 becomes -1440.
    const int start = -m_turn->currentValue().toInt();
    painter.drawArc(circle, start * 16, arcDegrees * 16);
}
