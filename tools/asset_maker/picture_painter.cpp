/*
 * Paints dark decorative pictures by layering a backdrop, one motif and a vignette with a single
 * QPainter. PicturePainter::paint sets a scale from the 800 x 500 canvas to the requested size, so
 * the rest of the code works in canvas coordinates, pen widths and font sizes included. Pen and
 * brush carry over from one step to the next, so each step sets what it needs before it draws.
 * Transforms made inside a motif must be undone with save and restore, or the vignette drawn
 * afterwards would move too.
 */
#include "picture_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace {

constexpr QSizeF canvas(800, 500);
const QColor accent(0x00, 0xB7, 0xF1);
const QColor ember(0xF2, 0x8A, 0x1E);
const QColor steel(0x3A, 0x3F, 0x45);
const QColor line(0xE8, 0xE8, 0xE8, 150);

QPen outlinePen(QColor colour = line, double width = 4) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The gradient lies in canvas coordinates and runs only from top to bottom, so the box should
// match the shape's height while its x position has no effect.
QLinearGradient metal(QRectF box) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, QColor(0x4A, 0x4F, 0x55));
    gradient.setColorAt(1, QColor(0x1E, 0x21, 0x25));
    return gradient;
}

// The outer stop keeps the hue and drops only the alpha. Past the radius that stop repeats, so a
// larger shape shows nothing there.
QRadialGradient glowBrush(QPointF centre, double radius, QColor colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    QColor fade = colour;
    fade.setAlpha(0);
    gradient.setColorAt(1, fade);
    return gradient;
}

void paintOven(QPainter& painter) {
    const QRectF body(420, 95, 320, 300);
    painter.setPen(outlinePen(QColor(0x55, 0x5A, 0x60), 3));
    painter.setBrush(metal(body));
    painter.drawRoundedRect(body, 22, 22);
    const QRectF window(455, 170, 250, 170);
    painter.setBrush(QColor(0x12, 0x0C, 0x08));
    painter.drawRoundedRect(window, 14, 14);
    painter.setPen(Qt::NoPen);
    // The glow is centred 30 units below the middle of the window, at (580, 285), and the 6 unit
    // inset keeps a dark frame around it.
    painter.setBrush(glowBrush(window.center() + QPointF(0, 30), 150, ember));
    painter.drawRoundedRect(window.adjusted(6, 6, -6, -6), 10, 10);
    painter.setPen(outlinePen(QColor(0xFF, 0xD0, 0x90, 170), 3));
    painter.setBrush(Qt::NoBrush);
    for (const double x : {520.0, 580.0, 640.0}) {
        QPainterPath wave(QPointF(x, 320));
        wave.cubicTo(x - 18, 290, x + 18, 260, x, 230);
        wave.cubicTo(x - 12, 212, x + 8, 198, x, 188);
        painter.drawPath(wave);
    }
    painter.setPen(outlinePen(QColor(0xCC, 0xCC, 0xCC), 6));
    painter.drawLine(QPointF(490, 150), QPointF(670, 150));
    painter.setPen(outlinePen(QColor(0x80, 0x80, 0x80), 4));
    for (const double x : {540.0, 580.0, 620.0}) {
        painter.drawLine(QPointF(x - 12, 368), QPointF(x + 12, 368));
    }
    for (const double x : {465.0, 505.0}) {
        painter.setPen(outlinePen(accent, 3));
        painter.setBrush(QColor(0x1A, 0x1A, 0x1A));
        painter.drawEllipse(QPointF(x, 122), 11, 11);
    }
}

void paintPan(QPainter& painter) {
    const QPointF centre(540, 250);
    painter.setPen(outlinePen(QColor(0x60, 0x66, 0x6D), 4));
    // The handle goes first so the pan covers its inner end: the disc reaches x 690, which hides
    // 50 of the handle's 150 units.
    painter.setBrush(metal({640, 232, 150, 36}));
    painter.drawRoundedRect(QRectF(640, 232, 150, 36), 18, 18);
    QRadialGradient pan(centre - QPointF(40, 40), 190);
    pan.setColorAt(0, QColor(0x4B, 0x50, 0x57));
    pan.setColorAt(1, QColor(0x15, 0x17, 0x1A));
    painter.setBrush(pan);
    painter.drawEllipse(centre, 150, 150);
    painter.setBrush(QColor(0x20, 0x22, 0x26));
    painter.drawEllipse(centre, 122, 122);
    painter.setPen(Qt::NoPen);
    // Pieces must stay inside the inner disc of radius 122; the one at (600, 290) reaches
    // furthest, about 72 + 28 = 100 units from the centre.
    const struct {
        QPointF at;
        double radius;
        QColor colour;
    } pieces[] = {{{490, 210}, 26, ember},
                  {{575, 200}, 20, QColor(0xD9, 0x4B, 0x3A)},
                  {{600, 290}, 28, ember.darker(115)},
                  {{505, 300}, 18, QColor(0x6C, 0xA0, 0x3C)},
                  {{548, 252}, 14, QColor(0xF1, 0xD2, 0x6A)},
                  {{455, 262}, 12, QColor(0x6C, 0xA0, 0x3C)}};
    for (const auto& piece : pieces) {
        painter.setBrush(piece.colour);
        painter.drawEllipse(piece.at, piece.radius, piece.radius * 0.8);
    }
}

void paintTiles(QPainter& painter) {
    painter.save();
    painter.translate(560, 250);
    painter.rotate(-12);
    const QColor colours[] = {accent, ember, QColor(0x6C, 0xA0, 0x3C), QColor(0xD9, 0x4B, 0x3A),
                              QColor(0x9B, 0x7B, 0xD4)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Three tiles of 100 at a pitch of 115 span 330 units, so starting at -165 centres the
            // grid on the rotated origin.
            const QRectF tile(-165 + column * 115, -165 + row * 115, 100, 100);
            // Five colours over rows of three keep equal colours from touching: the rows take 0 1
            // 2, then 3 4 0, then 1 2 3.
            QColor fill = colours[(row * 3 + column) % 5];
            fill.setAlpha((row + column) % 2 == 0 ? 150 : 60);
            painter.setPen(outlinePen(fill.lighter(130), 3));
            painter.setBrush(fill);
            painter.drawRoundedRect(tile, 16, 16);
        }
    }
    painter.restore();
}

void paintCards(QPainter& painter) {
    // Later cards lie on top, each 40 right, 25 up, 8 degrees further clockwise and a little
    // lighter than the one before. Save and restore inside the loop keep these offsets from adding
    // up.
    for (int card = 0; card < 3; ++card) {
        painter.save();
        painter.translate(530 + card * 40, 270 - card * 25);
        painter.rotate(-10 + card * 8);
        painter.setPen(outlinePen(QColor(0x70, 0x75, 0x7C), 3));
        painter.setBrush(QColor(0x26 + card * 10, 0x29 + card * 10, 0x2E + card * 10));
        painter.drawRoundedRect(QRectF(-120, -80, 240, 160), 14, 14);
        painter.setPen(outlinePen(QColor(0xFF, 0xFF, 0xFF, 60 + card * 40), 6));
        for (int bar = 0; bar < 3; ++bar) {
            painter.drawLine(QPointF(-90, -40 + bar * 35),
                             QPointF(bar == 2 ? 20 : 80, -40 + bar * 35));
        }
        painter.restore();
    }
    painter.setPen(outlinePen(accent, 6));
    painter.setBrush(QColor(0x10, 0x16, 0x1A));
    painter.drawEllipse(QPointF(690, 350), 62, 62);
    painter.drawLine(QPointF(690, 350), QPointF(690, 310));
    painter.drawLine(QPointF(690, 350), QPointF(718, 366));
}

// The setting runs from 0 to 1 over a 270 degree sweep. With y pointing down, angles grow
// clockwise, so 135 degrees is the lower left stop, 0.5 points straight up and 1 ends at the lower
// right. For 0.35 the needle stands at 229.5 degrees and ticks 0 to 3 are lit, as 0.35 * 10 is
// 3.5.
void paintDial(QPainter& painter, QPointF centre, double radius, double setting) {
    painter.setPen(outlinePen(QColor(0x66, 0x6B, 0x72), 3));
    painter.setBrush(metal({centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}));
    painter.drawEllipse(centre, radius, radius);
    for (int tick = 0; tick <= 10; ++tick) {
        const double angle = qDegreesToRadians(135.0 + tick * 27.0);
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.setPen(outlinePen(tick <= setting * 10 ? accent : QColor(0x80, 0x80, 0x80), 3));
        painter.drawLine(centre + direction * (radius + 10), centre + direction * (radius + 20));
    }
    const double angle = qDegreesToRadians(135.0 + setting * 270.0);
    painter.setPen(outlinePen(ember, 6));
    painter.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.75);
}

void paintDials(QPainter& painter) {
    paintDial(painter, {450, 250}, 60, 0.7);
    paintDial(painter, {600, 250}, 60, 0.35);
    paintDial(painter, {525, 400}, 40, 0.5);
    const QRectF gauge(410, 60, 230, 110);
    painter.setPen(outlinePen(QColor(0x80, 0x80, 0x80, 120), 10));
    // Arc angles count in sixteenths of a degree, anticlockwise from three o'clock. The box is
    // twice the gauge's height because only the upper half of the ellipse is drawn.
    painter.drawArc(QRectF(gauge.left(), gauge.top(), gauge.width(), gauge.height() * 2), 0,
                    180 * 16);
    painter.setPen(outlinePen(ember, 10));
    painter.drawArc(QRectF(gauge.left(), gauge.top(), gauge.width(), gauge.height() * 2), 90 * 16,
                    90 * 16);
}

// The tail hangs 40 units below the box and leans to its own side. With tailLeft, a box at (420,
// 90) sized 220 x 140 puts the tip at (440, 270).
void paintBubble(QPainter& painter, QRectF box, QColor colour, const QString& mark, bool tailLeft) {
    QPainterPath bubble;
    bubble.addRoundedRect(box, 30, 30);
    const double tailX = tailLeft ? box.left() + 50 : box.right() - 50;
    const double tipX = tailLeft ? tailX - 30 : tailX + 30;
    // The tail starts 5 units above the bottom edge so the shapes overlap. Uniting them leaves one
    // outline, with no seam and no patch where the translucent fill would be painted twice.
    QPainterPath tail(QPointF(tailX - 20, box.bottom() - 5));
    tail.lineTo(tipX, box.bottom() + 40);
    tail.lineTo(tailX + 20, box.bottom() - 5);
    bubble = bubble.united(tail);
    QColor fill = colour;
    fill.setAlpha(70);
    painter.setPen(outlinePen(colour, 4));
    painter.setBrush(fill);
    painter.drawPath(bubble);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(box.height() * 0.6));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, mark);
}

void paintBubbles(QPainter& painter) {
    paintBubble(painter, {420, 90, 220, 140}, accent, QStringLiteral("?"), true);
    paintBubble(painter, {540, 270, 200, 120}, ember, QStringLiteral("!"), false);
}

void paintTutorial(QPainter& painter) {
    const QRectF tablet(400, 90, 340, 240);
    painter.setPen(outlinePen(QColor(0x70, 0x75, 0x7C), 4));
    painter.setBrush(QColor(0x18, 0x1B, 0x1F));
    painter.drawRoundedRect(tablet, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glowBrush(tablet.center(), 160, QColor(0x00, 0xB7, 0xF1, 90)));
    painter.drawRoundedRect(tablet.adjusted(14, 14, -14, -14), 10, 10);
    QPolygonF play;
    play << QPointF(545, 165) << QPointF(545, 255) << QPointF(615, 210);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF, 220));
    painter.drawPolygon(play);
    painter.setPen(outlinePen(QColor(0x80, 0x80, 0x80), 8));
    painter.drawLine(QPointF(430, 380), QPointF(710, 380));
    painter.setPen(outlinePen(ember, 8));
    // The coloured part covers 130 of the 280 units, and the knob sits at its end, so both must
    // move together.
    painter.drawLine(QPointF(430, 380), QPointF(560, 380));
    painter.setBrush(ember);
    painter.drawEllipse(QPointF(560, 380), 10, 10);
}

void paintHeadset(QPainter& painter) {
    const QPointF centre(570, 250);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(outlinePen(QColor(0xD0, 0xD0, 0xD0), 14));
    painter.drawArc(QRectF(centre.x() - 110, centre.y() - 130, 220, 230), 10 * 16, 160 * 16);
    painter.setPen(outlinePen(QColor(0x70, 0x75, 0x7C), 4));
    // One brush serves both ear pads, because this gradient varies only with height.
    painter.setBrush(metal({centre.x() - 140, centre.y() - 20, 60, 110}));
    painter.drawRoundedRect(QRectF(centre.x() - 140, centre.y() - 20, 50, 100), 20, 20);
    painter.drawRoundedRect(QRectF(centre.x() + 90, centre.y() - 20, 50, 100), 20, 20);
    QPainterPath boom(centre + QPointF(-115, 80));
    boom.quadTo(centre + QPointF(-100, 150), centre + QPointF(-20, 150));
    painter.setPen(outlinePen(QColor(0xD0, 0xD0, 0xD0), 8));
    // Without this the open curve would be filled as if it were closed.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(boom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ember);
    painter.drawEllipse(centre + QPointF(-15, 150), 14, 14);
    painter.setBrush(Qt::NoBrush);
    // The waves spread from the outer edge of the right pad, each 80 degrees wide around three
    // o'clock. Alpha falls from 180 to 80, and the largest radius of 75 ends at x 785, inside the
    // canvas.
    for (int wave = 1; wave <= 3; ++wave) {
        painter.setPen(outlinePen(QColor(0x00, 0xB7, 0xF1, 230 - wave * 50), 6));
        const double radius = 25.0 * wave;
        painter.drawArc(
            QRectF(centre.x() + 140 - radius, centre.y() + 30 - radius, 2 * radius, 2 * radius),
            -40 * 16, 80 * 16);
    }
}

} // namespace

QImage PicturePainter::paint(QSize size, Motif motif) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The axes scale separately, so a size that is not 8:5 stretches the picture: 1600 x 500
    // doubles only the widths.
    painter.scale(size.width() / canvas.width(), size.height() / canvas.height());
    // The backdrop must come first: a new image holds undefined pixels, and its opaque fill covers
    // them all.
    paintBackdrop(painter, glowOf(motif), QPointF(560, 250));
    paintMotif(painter, motif);
    paintVignette(painter);
    return image;
}

QColor PicturePainter::glowOf(Motif motif) {
    switch (motif) {
    case Motif::Oven:
    case Motif::Pan:
    case Motif::Dials:
        return QColor(0xBE, 0x6D, 0x12, 110);
    case Motif::Tiles:
    case Motif::Cards:
    case Motif::Bubbles:
    case Motif::Tutorial:
    case Motif::Headset:
        break;
    }
    return QColor(0x00, 0xB7, 0xF1, 80);
}

void PicturePainter::paintBackdrop(QPainter& painter, QColor glow, QPointF glowCentre) {
    QLinearGradient base(0, 0, canvas.width(), canvas.height());
    base.setColorAt(0, QColor(0x1C, 0x16, 0x12));
    base.setColorAt(1, QColor(0x0A, 0x11, 0x16));
    painter.fillRect(QRectF(QPointF(0, 0), canvas), base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glowBrush(glowCentre, 330, glow));
    painter.drawEllipse(glowCentre, 330, 330);
    // A fixed seed keeps the pictures the same from build to build.
    QRandomGenerator random(0x4B4D56);
    // The dots draw their values from one shared sequence, so an extra draw in this loop would
    // change the dots after it. The radius runs from 6 to just under 36 and alpha from 10 to 31.
    for (int dot = 0; dot < 26; ++dot) {
        const QPointF at(random.bounded(canvas.width()), random.bounded(canvas.height()));
        const double radius = 6 + random.bounded(30.0);
        painter.setBrush(glowBrush(at, radius, QColor(255, 255, 255, 10 + random.bounded(22))));
        painter.drawEllipse(at, radius, radius);
    }
}

void PicturePainter::paintVignette(QPainter& painter) {
    // The shade reaches 496 units, past the corners at about 472, and stays clear up to about 273.
    // The middles of the top and bottom edges, 250 away, therefore keep their brightness, while
    // the corners get an alpha of about 134. Being drawn last, it darkens the motif as well.
    QRadialGradient shade(canvas.width() / 2, canvas.height() / 2, canvas.width() * 0.62);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(QRectF(QPointF(0, 0), canvas));
}

void PicturePainter::paintMotif(QPainter& painter, Motif motif) {
    switch (motif) {
    case Motif::Oven:
        return paintOven(painter);
    case Motif::Pan:
        return paintPan(painter);
    case Motif::Tiles:
        return paintTiles(painter);
    case Motif::Cards:
        return paintCards(painter);
    case Motif::Dials:
        return paintDials(painter);
    case Motif::Bubbles:
        return paintBubbles(painter);
    case Motif::Tutorial:
        return paintTutorial(painter);
    case Motif::Headset:
        return paintHeadset(painter);
    }
}
