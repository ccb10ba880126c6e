#pragma once

#include <QImage>
#include <QList>

// Frames of the start-up animation: a ring of dots whose bright head turns around the
// product initials, on the app's black background.
class SplashPainter {
public:
    static constexpr int frameCount = 12;
    static constexpr int frameDelayCentiseconds = 8;

    // Palette-based frames ready for GifEncoder.
    static QList<QImage> frames();

private:
    static QImage paintFrame(int index);
    static QList<QRgb> palette();
};
