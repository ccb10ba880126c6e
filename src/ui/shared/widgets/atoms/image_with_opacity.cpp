/*
 * Decodes picture bytes once, in setBytes(), and paints the resulting image scaled to the widget's
 * width. The opacity is clamped when it is set, so painting uses it as it stands.
 */
#include "ui/shared/widgets/atoms/image_with_opacity.h"

#include <QPainter>

#include <algorithm>

ImageWithOpacity::ImageWithOpacity(const std::optional<QByteArray>& bytes, double opacity,
                                   QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setOpacity(opacity);
    setBytes(bytes);
}

void ImageWithOpacity::setBytes(const std::optional<QByteArray>& bytes) {
    if (!bytes || bytes->isEmpty()) {
        m_image = QImage();
    } else {
        QImage decoded = QImage::fromData(*bytes);
        // Returns before m_image is touched, so neither the picture nor the size hint changes.
        if (decoded.isNull())
            return;
        m_image = std::move(decoded);
    }
    updateGeometry();
    update();
}

void ImageWithOpacity::setOpacity(double opacity) {
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    update();
}

int ImageWithOpacity::pictureHeight(int width) const {
    if (!hasPicture() || m_image.width() == 0)
        return 0;
    // Multiplies before dividing, as integer division first would lose the ratio: a 400x300
    // picture at width 200 gives 200 * 300 / 400 = 150.
    return width * m_image.height() / m_image.width();
}

QSize ImageWithOpacity::sizeHint() const {
    return hasPicture() ? m_image.size() : QSize(0, 0);
}

void ImageWithOpacity::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_opacity);
    // Fitted to the width and centred vertically, as in a box that is aligned centre-left.
    const int height = pictureHeight(width());
    // The top offset goes negative when the picture is taller than the box: height 150 in a box of
    // 100 starts at -25, cutting 25 pixels at each end.
    painter.drawImage(QRect(0, (this->height() - height) / 2, width(), height), m_image);
}
