/*
 * Paints the frames of a small spinner: a ring of dots round a circle with lettering.
 * SplashPainter::frames paints each frame in 32-bit colour and then maps it to one palette shared
 * by the whole list. Colours used in paintFrame should therefore lie on a ramp that palette
 * builds, or they snap to the nearest entry.
 */
#include "splash_painter.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace {

constexpr int side = 240;
constexpr int dotCount = 12;
const QColor accent(0x00, 0xB7, 0xF1);
const QColor warm(0xBE, 0x6D, 0x12);

QRgb mix(QColor from, QColor to, double amount) {
    return qRgb(int(from.red() + (to.red() - from.red()) * amount),
                int(from.green() + (to.green() - from.green()) * amount),
                int(from.blue() + (to.blue() - from.blue()) * amount));
}

} // namespace

QList<QImage> SplashPainter::frames() {
    const QList<QRgb> colours = palette();
    QList<QImage> result;
    for (int index = 0; index < frameCount; ++index) {
        // ThresholdDither takes the nearest palette colour without dithering, so flat areas stay
        // free of speckles.
        result.append(paintFrame(index).convertToFormat(QImage::Format_Indexed8, colours,
                                                        Qt::ThresholdDither));
    }
    return result;
}

// Ramps from black to each colour the frames use, so the antialiased edges stay smooth.
QList<QRgb> SplashPainter::palette() {
    // Three ramps of 85 steps make 255 entries, which fits the 256 of an 8-bit index; a fourth
    // would not. Dividing by 84 lets the last step reach the full colour.
    QList<QRgb> colours;
    for (const QColor& target : {accent, QColor(Qt::white), warm}) {
        for (int step = 0; step < 85; ++step) {
            colours.append(mix(Qt::black, target, step / 84.0));
        }
    }
    return colours;
}

QImage SplashPainter::paintFrame(int index) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2.0, side / 2.0);

    for (int dot = 0; dot < dotCount; ++dot) {
        // Dots behind the head fade out, which reads as clockwise motion.
        const int age = (index - dot + dotCount) % dotCount;
        // In frame 0, dot 0 has age 0 and full strength, dot 11 has age 1, and dot 1 has age 11
        // and strength 1/12.
        const double strength = 1.0 - age / double(dotCount);
        const double angle = qDegreesToRadians(dot * 360.0 / dotCount - 90.0);
        const QPointF centre(std::cos(angle) * 92.0, std::sin(angle) * 92.0);
        painter.setPen(Qt::NoPen);
        // Fading by mixing with black, not by alpha, keeps the dots on the accent ramp.
        painter.setBrush(QColor::fromRgb(mix(Qt::black, accent, 0.15 + 0.85 * strength)));
        painter.drawEllipse(centre, 6.0 + 5.0 * strength, 6.0 + 5.0 * strength);
    }

    painter.setPen(QPen(warm, 3.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), 62.0, 62.0);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(-60, -30, 120, 60), Qt::AlignCenter, QStringLiteral("KMV"));
    return image;
}
