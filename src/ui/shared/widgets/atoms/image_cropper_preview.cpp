/*
 * Paints the controller's picture through its preview transform and repaints whenever the
 * controller reports a change. The widget holds only a reference and reads picture and transform
 * afresh on each paint, so the controller must outlive it.
 */
#include "ui/shared/widgets/atoms/image_cropper_preview.h"

#include "core/shared/utils/crop_controller.h"

#include <QPainter>

#include <algorithm>

ImageCropperPreview::ImageCropperPreview(CropController& controller, double opacity,
                                         QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_opacity(std::clamp(opacity, 0.0, 1.0)) {
    setObjectName(QStringLiteral("imageCropperPreview"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&controller, &CropController::changed, this, qOverload<>(&QWidget::update));
}

void ImageCropperPreview::setOpacity(double opacity) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

void ImageCropperPreview::paintEvent(QPaintEvent*) {
    if (m_controller.picture().isNull())
        return;
    QPainter painter(this);
    // The clip must come before the transform: here rect() is still in widget coordinates, whereas
    // afterwards it would be moved and scaled with the picture.
    painter.setClipRect(rect());
    painter.setOpacity(m_opacity);
    painter.setTransform(m_controller.previewTransform());
    painter.drawImage(QPointF(0, 0), m_controller.picture());
}
