/*
 * Draws line icons as vector paths on a 24 by 24 grid and strokes them in one light colour on a
 * transparent square image. Each shape has a function that builds its path from a few helpers;
 * outline() picks the function and paint() scales the grid to the requested size. Since the path
 * is stroked and not filled, overlapping parts stay visible as lines, and y grows downwards as
 * usual in Qt.
 */
#include "icon_painter.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>

namespace {

// All coordinates below are in these units; at 96 pixels one unit is 4 pixels.
constexpr double grid = 24.0;
const QPointF middle(12, 12);

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

// Needs at least one point, as the first is read without a test. The line stays open unless the
// caller closes it.
QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.moveTo(*points.begin());
    for (const auto* point = points.begin() + 1; point != points.end(); ++point) {
        path.lineTo(*point);
    }
    return path;
}

QPainterPath roundedBox(QRectF box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

QPainterPath rotated(const QPainterPath& path, double degrees) {
    QTransform turn;
    // Qt applies the last call first: the point moves so that the middle is at the origin, turns,
    // and moves back. Positive degrees turn clockwise on screen.
    turn.translate(middle.x(), middle.y()).rotate(degrees).translate(-middle.x(), -middle.y());
    return turn.map(path);
}

QPainterPath home() {
    QPainterPath path = polyline({{3, 11}, {12, 3.5}, {21, 11}});
    // The walls begin at 9.5, above the eaves at 11, so they meet the slope of the roof instead of
    // ending below it.
    path.addPath(polyline({{5.5, 9.5}, {5.5, 20.5}, {18.5, 20.5}, {18.5, 9.5}}));
    path.addPath(polyline({{10, 20.5}, {10, 14.5}, {14, 14.5}, {14, 20.5}}));
    return path;
}

QPainterPath recipe() {
    QPainterPath path = roundedBox({5, 2.5, 14, 19}, 2);
    path.addPath(polyline({{8.5, 7.5}, {15.5, 7.5}}));
    path.addPath(polyline({{8.5, 11.5}, {15.5, 11.5}}));
    path.addPath(polyline({{8.5, 15.5}, {12.5, 15.5}}));
    return path;
}

QPainterPath category() {
    QPainterPath path;
    // Tiles of 7 at 3.5 and 13.5 leave a gap of 3 between them and equal margins of 3.5 outside.
    for (const QPointF corner : {QPointF(3.5, 3.5), {13.5, 3.5}, {3.5, 13.5}, {13.5, 13.5}}) {
        path.addRoundedRect(QRectF(corner, QSizeF(7, 7)), 1.5, 1.5);
    }
    return path;
}

QPainterPath history() {
    const QRectF face(3.5, 3.5, 17, 17);
    QPainterPath path;
    path.arcMoveTo(face, 160);
    // Angles count counter-clockwise from three o'clock, so the negative sweep runs clockwise from
    // 160 to -160 degrees and leaves a gap of 40 degrees on the left.
    path.arcTo(face, 160, -320);
    // The first element is the arc's starting point; it must be read before other parts are added
    // by a changed order, since the arrow head is built around it.
    const QPointF start = path.elementAt(0);
    path.addPath(polyline({start + QPointF(-2.2, -1.8), start, start + QPointF(1.8, -2.4)}));
    path.addPath(polyline({{12, 7.5}, {12, 12}, {15.5, 14}}));
    return path;
}

QPainterPath gear() {
    QPolygonF outline;
    for (int tooth = 0; tooth < 8; ++tooth) {
        const double centre = tooth * 45.0;
        // Four points per tooth, from root to tip and back. Tooth 0 spans -15 to 15 degrees and
        // tooth 1 starts at 30, so the straight line between them forms the valley.
        for (const auto& [radius, offset] :
             {std::pair{7.2, -15.0}, {9.8, -8.0}, {9.8, 8.0}, {7.2, 15.0}}) {
            const double angle = qDegreesToRadians(centre + offset);
            outline << middle + QPointF(std::cos(angle), std::sin(angle)) * radius;
        }
    }
    // addPolygon does not close the outline, so the first point is repeated to draw the last edge.
    outline << outline.first();
    QPainterPath path;
    path.addPolygon(outline);
    path.addPath(circle(middle, 3));
    return path;
}

QPainterPath regions() {
    QPainterPath path =
        polyline({{3, 6}, {9, 3.5}, {15, 6}, {21, 3.5}, {21, 18}, {15, 20.5}, {9, 18}, {3, 20.5}});
    path.closeSubpath();
    // The folds join the corners at x 9 and 15, so they have to move along with the outline.
    path.addPath(polyline({{9, 3.5}, {9, 18}}));
    path.addPath(polyline({{15, 6}, {15, 20.5}}));
    return path;
}

QPainterPath retailChains() {
    // The radius is half the height of 7, which makes round ends; the two links overlap from x
    // 10.5 to 13.5.
    QPainterPath path = roundedBox({2.5, 8.5, 11, 7}, 3.5);
    path.addPath(roundedBox({10.5, 8.5, 11, 7}, 3.5));
    return path;
}

QPainterPath stores() {
    QPainterPath path = polyline({{3, 9}, {5, 3.5}, {19, 3.5}, {21, 9}});
    path.closeSubpath();
    // Each scallop runs from right to left over 4.5 units. These three cover 21 down to 7.5, and
    // the curve after the loop covers the rest to 3.
    for (const double x : {7.5, 12.0, 16.5}) {
        path.moveTo(x + 4.5, 9);
        path.quadTo(x + 2.25, 12.5, x, 9);
    }
    path.moveTo(7.5, 9);
    path.quadTo(5.25, 12.5, 3, 9);
    path.addPath(polyline({{5, 11.5}, {5, 20.5}, {19, 20.5}, {19, 11.5}}));
    path.addPath(polyline({{10, 20.5}, {10, 15}, {14, 15}, {14, 20.5}}));
    return path;
}

QPainterPath users() {
    QPainterPath path = circle({9, 8}, 3.5);
    path.moveTo(2.5, 20);
    // Both shoulders end at the same height, while the second person below gets just the right
    // half, so that it seems to stand behind.
    path.cubicTo(2.5, 13.5, 15.5, 13.5, 15.5, 20);
    path.addPath(circle({16.5, 8.5}, 2.8));
    path.moveTo(16.5, 13.5);
    path.cubicTo(19.5, 13.5, 21.5, 15.5, 21.5, 19);
    return path;
}

QPainterPath systemSettings() {
    QPainterPath path;
    for (const auto& [y, knob] : {std::pair{6.0, 15.0}, {12.0, 8.0}, {18.0, 13.0}}) {
        // Each line stops at the edge of its knob, because an unfilled circle would let it show
        // through. For the knob at 15 the pieces run from 3 to 12.8 and from 17.2 to 21.
        path.addPath(polyline({{3, y}, {knob - 2.2, y}}));
        path.addPath(polyline({{knob + 2.2, y}, {21, y}}));
        path.addPath(circle({knob, y}, 2.2));
    }
    return path;
}

QPainterPath support() {
    QPainterPath path = circle(middle, 9);
    path.addPath(circle(middle, 4));
    for (int corner = 0; corner < 4; ++corner) {
        // The spoke goes from about 4.1 to 9.05 units off the middle and so bridges the two
        // circles; quarter turns give the other three.
        path.addPath(rotated(polyline({{14.9, 9.1}, {18.4, 5.6}}), corner * 90.0));
    }
    return path;
}

QPainterPath stopwatch() {
    // The face is centred lower than the grid to make room for the button; its top at 5.5 is where
    // the stem ends.
    QPainterPath path = circle({12, 13.5}, 8);
    path.addPath(polyline({{9.5, 2.5}, {14.5, 2.5}}));
    path.addPath(polyline({{12, 2.5}, {12, 5.5}}));
    path.addPath(polyline({{12, 13.5}, {12, 9}}));
    path.addPath(polyline({{18.2, 6.3}, {19.8, 4.7}}));
    return path;
}

QPainterPath broil() {
    QPainterPath path = polyline(
        {{3, 4}, {5, 7}, {7, 4}, {9, 7}, {11, 4}, {13, 7}, {15, 4}, {17, 7}, {19, 4}, {21, 7}});
    for (const double x : {7.0, 12.0, 17.0}) {
        path.moveTo(x, 11);
        // The two control points lie on opposite sides of x, which bends each heat line into an S;
        // the second curve continues it with a smaller swing.
        path.cubicTo(x - 2, 13, x + 2, 15, x, 17);
        path.cubicTo(x - 2, 19, x + 1, 20, x, 21);
    }
    return path;
}

QPainterPath microwave() {
    QPainterPath path = roundedBox({2, 5, 20, 14}, 2);
    // The window ends at x 15, leaving the strip to its right for the knob and the button.
    path.addPath(roundedBox({4.5, 7.5, 10.5, 9}, 1));
    path.addPath(circle({18.5, 9.5}, 1.2));
    path.addPath(polyline({{17.3, 14.5}, {19.7, 14.5}}));
    return path;
}

QPainterPath convection() {
    const QRectF ring(3, 3, 18, 18);
    QPainterPath path;
    // Two arcs of 140 degrees start half a turn apart, which leaves gaps of 40 degrees at the top
    // and bottom for the arrow heads.
    for (const double start : {110.0, 290.0}) {
        QPainterPath arc;
        arc.arcMoveTo(ring, start);
        arc.arcTo(ring, start, 140);
        const QPointF tip = arc.currentPosition();
        const QPointF back = tip - middle;
        // The ring's radius is 9, so dividing by it gives a unit vector along the ring, pointing
        // back against the direction of the arc. The wings thus trail behind the tip, 2.25 units
        // to either side.
        const QPointF along(-back.y() / 9.0, back.x() / 9.0);
        arc.addPath(
            polyline({tip + back * 0.25 + along * 2.2, tip, tip - back * 0.25 + along * 2.2}));
        path.addPath(arc);
    }
    for (const double x : {9.0, 12.0, 15.0}) {
        path.moveTo(x, 8.5);
        path.cubicTo(x - 1.5, 10.5, x + 1.5, 13.5, x, 15.5);
    }
    return path;
}

QPainterPath fanSpeed() {
    QPainterPath blade;
    blade.moveTo(middle);
    // The blade leaves the middle and returns to it, so turning it about that point keeps all
    // three joined at the hub.
    blade.cubicTo(9.5, 7, 11.5, 2.5, 15, 3.5);
    blade.cubicTo(18.5, 4.5, 16, 9.5, 12, 12);
    QPainterPath path = circle(middle, 1.5);
    for (int turn = 0; turn < 3; ++turn) {
        path.addPath(rotated(blade, turn * 120.0));
    }
    return path;
}

} // namespace

QImage IconPainter::paint(Shape shape, int size) {
    // Premultiplied alpha is the format QPainter blends into efficiently, and the transparent fill
    // is needed because a new image holds undefined pixels.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / grid, size / grid);
    // The width is in grid units and scales with the icon: 1.8 becomes 7.2 pixels at 96. Lines
    // near the border need half of it as margin.
    QPen pen(QColor(0xF2, 0xF2, 0xF2), 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline(shape));
    return image;
}

QPainterPath IconPainter::outline(Shape shape) {
    // Without a default branch a compiler can warn about a shape that has no case.
    switch (shape) {
    case Shape::Home:
        return home();
    case Shape::Recipe:
        return recipe();
    case Shape::Category:
        return category();
    case Shape::History:
        return history();
    case Shape::Settings:
        return gear();
    case Shape::Regions:
        return regions();
    case Shape::RetailChains:
        return retailChains();
    case Shape::Stores:
        return stores();
    case Shape::Users:
        return users();
    case Shape::SystemSettings:
        return systemSettings();
    case Shape::Support:
        return support();
    case Shape::Time:
        return stopwatch();
    case Shape::Broil:
        return broil();
    case Shape::Microwave:
        return microwave();
    case Shape::Convection:
        return convection();
    case Shape::FanSpeed:
        return fanSpeed();
    }
    // Reached for a value outside the listed shapes; the empty path leaves the image fully
    // transparent.
    return {};
}
