/*
 * Shows the crop controller's picture under a fixed red frame and lets the left mouse button drag
 * it. The view itself holds just the state of the drag; the picture and its transform belong to
 * the controller, which must outlive the view. Moves go to moveBy(), and the controller's changed
 * signal brings a repaint. Letting go also calls updateCrop() and then emits dragEnded().
 */
#include "ui/shared/widgets/atoms/crop_view.h"

#include "core/foundation/utils/material_palette.h"
#include "core/shared/utils/crop_controller.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int frameWidth = 4;

} // namespace

CropView::CropView(CropController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller) {
    setObjectName(QStringLiteral("cropView"));
    setMaximumSize(maximumBoxSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::OpenHandCursor);
    connect(&controller, &CropController::changed, this, qOverload<>(&QWidget::update));
}

void CropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    if (!m_controller.picture().isNull()) {
        // The transform is for the picture alone; without the restore the frame would move with
        // it.
        painter.save();
        painter.setTransform(m_controller.editorTransform());
        painter.drawImage(QPointF(0, 0), m_controller.picture());
        painter.restore();
    }
    // The frame's border lies inside the crop rectangle.
    const qreal half = frameWidth / 2.0;
    painter.setPen(QPen(QColor::fromRgba(material_palette::red500), frameWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its line: at width 4, moving each side in by 2 keeps the whole stroke
    // within the rectangle.
    painter.drawRect(QRectF(CropController::cropRect).adjusted(half, half, -half, -half));
}

void CropView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_controller.picture().isNull()) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    m_lastPosition = event->position();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void CropView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Each event passes on the step since the last one: positions 10, 13 and 18 give 3 and then 5.
    m_controller.moveBy(event->position() - m_lastPosition);
    m_lastPosition = event->position();
    event->accept();
}

// The picture stops where it was let go; the preview follows then.
void CropView::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go of another button does not end a drag.
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // The release may come at a point that no move event reported, so this last step is applied
    // before the crop is updated.
    m_controller.moveBy(event->position() - m_lastPosition);
    m_controller.updateCrop();
    setCursor(Qt::OpenHandCursor);
    event->accept();
    emit dragEnded();
}
