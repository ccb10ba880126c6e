#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

class QPainter;

// Dark, kitchen-themed abstract pictures for the login background and the picture tiles.
// Every motif is laid out on an 800 x 500 canvas and scaled to the requested size.
class PicturePainter {
public:
    enum class Motif { Oven, Pan, Tiles, Cards, Dials, Bubbles, Tutorial, Headset };

    static QImage paint(QSize size, Motif motif);

private:
    static void paintBackdrop(QPainter& painter, QColor glow, QPointF glowCentre);
    static void paintVignette(QPainter& painter);
    static void paintMotif(QPainter& painter, Motif motif);
    static QColor glowOf(Motif motif);
};
