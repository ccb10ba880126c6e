/*
 * Draws a three-quarter arc whose start angle follows an endlessly looping animation from 0 to 360
 * degrees; each new value requests a repaint, and showing or hiding the widget starts or stops the
 * animation.
 */
#include "loading_circle.h"

#include "shared/build_context_extensions/theme_getter.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int turnMs = 1000;
constexpr int arcDegrees = 270;

} // namespace

LoadingCircle::LoadingCircle(int diameter, QWidget* parent)
    : QWidget(parent)
    , m_diameter(diameter)
    , m_turn(new QVariantAnimation(this)) {
    setFixedSize(diameter, diameter);
    m_turn->setStartValue(0);
    m_turn->setEndValue(360);
    m_turn->setDuration(turnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void LoadingCircle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A diameter of 40 gives a stroke of 5; below 16 it stays at 2.
    const qreal stroke = qMax(2.0, m_diameter / 8.0);
    painter.setPen(
        QPen(ThemeGetter::colorScheme(this).primary, stroke, Qt::SolidLine, Qt::RoundCap));
    // The pen is centred on its path, so half a stroke of inset keeps the arc inside the widget.
    const QRectF circle = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    // Qt counts angles counterclockwise in sixteenths of a degree, so the negative start turns the
    // arc clockwise.
    const int start = -m_turn->currentValue().toInt();
    painter.drawArc(circle, start * 16, arcDegrees * 16);
}

// Turns only while it can be seen.
void LoadingCircle::showEvent(QShowEvent* event) {
    m_turn->start();
    QWidget::showEvent(event);
}

void LoadingCircle::hideEvent(QHideEvent* event) {
    m_turn->stop();
    QWidget::hideEvent(event);
}
