/*
 * Paints the application's icons as vector shapes in a single colour. pixmap() prepares a
 * transparent image, a painter scaled to a 24-unit grid, a round pen and an empty brush, and
 * drawGlyph() then picks the shape. The drawing functions rely on that setup: outlines use the pen
 * as it is, and filled shapes copy its colour into the brush. icon() repeats this for two pixel
 * densities and for the normal and disabled states.
 */
#include "ui/shared/styles/app_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

using Glyph = AppIcons::Glyph;

// Paths on a 24 by 24 grid.
void drawLock(QPainter& painter, bool open) {
    QPainterPath shackle;
    if (open) {
        // Lifted, with its left leg out of the body.
        shackle.moveTo(16, 11);
        // The arc's box spans x 8 to 16 and y 1.5 to 9.5. It starts at 0 degrees, which is (16,
        // 5.5), and turns counterclockwise over the top to (8, 5.5); the left leg then ends at y
        // 7, four units above the body.
        shackle.lineTo(16, 5.5);
        shackle.arcTo(8, 1.5, 8, 8, 0, 180);
        shackle.lineTo(8, 7);
    } else {
        shackle.moveTo(8, 11);
        shackle.lineTo(8, 7.5);
        // Starts at 180 degrees, which is (8, 7.5); the negative sweep runs clockwise over the top
        // to (16, 7.5). A positive one would sag into the body.
        shackle.arcTo(8, 3.5, 8, 8, 180, -180);
        shackle.lineTo(16, 11);
    }
    painter.drawPath(shackle);
    // The brush is set after the shackle is drawn, as a brush would fill the space under its arc.
    painter.save();
    painter.setBrush(painter.pen().color());
    painter.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
    painter.restore();
}

void drawChevron(QPainter& painter, Glyph glyph) {
    QPolygonF points;
    switch (glyph) {
    case Glyph::ChevronRight:
        points << QPointF(9.5, 6) << QPointF(15.5, 12) << QPointF(9.5, 18);
        break;
    case Glyph::ChevronLeft:
        points << QPointF(14.5, 6) << QPointF(8.5, 12) << QPointF(14.5, 18);
        break;
    case Glyph::ExpandMore:
        points << QPointF(6, 9.5) << QPointF(12, 15.5) << QPointF(18, 9.5);
        break;
    // Stands for ExpandLess, the one other glyph that drawGlyph() sends here. Its points mirror
    // those of ExpandMore about y = 12.
    default:
        points << QPointF(6, 14.5) << QPointF(12, 8.5) << QPointF(18, 14.5);
        break;
    }
    painter.drawPolyline(points);
}

void drawFolder(QPainter& painter) {
    QPainterPath folder;
    folder.moveTo(3, 6.5);
    folder.lineTo(9.5, 6.5);
    folder.lineTo(11.5, 8.5);
    folder.lineTo(21, 8.5);
    folder.lineTo(21, 19);
    folder.lineTo(3, 19);
    folder.closeSubpath();
    painter.drawPath(folder);
}

void drawOpenFolder(QPainter& painter) {
    QPainterPath back;
    // This outline stays open and ends at (19, 11), on the upper edge of the front flap, so no
    // line of the back shows through the flap.
    back.moveTo(3, 18);
    back.lineTo(3, 6.5);
    back.lineTo(9.5, 6.5);
    back.lineTo(11.5, 8.5);
    back.lineTo(19, 8.5);
    back.lineTo(19, 11);
    painter.drawPath(back);
    QPainterPath front;
    // A slanted flap: upper and lower edges are both 15.5 long, shifted against each other by 3.5.
    front.moveTo(3, 19);
    front.lineTo(6.5, 11);
    front.lineTo(22, 11);
    front.lineTo(18.5, 19);
    front.closeSubpath();
    painter.drawPath(front);
}

// A folder with a plus on it.
void drawNewFolder(QPainter& painter) {
    drawFolder(painter);
    // The plus is centred at (12, 13.75), halfway between the folder's upper edge at 8.5 and its
    // lower edge at 19.
    painter.drawLine(QPointF(12, 11), QPointF(12, 16.5));
    painter.drawLine(QPointF(9.25, 13.75), QPointF(14.75, 13.75));
}

// Two folders, the front one offset.
void drawFolderCopy(QPainter& painter) {
    painter.save();
    // A point (x, y) lands at (0.85x + 2.5, 0.85y + 1.5), so the corner (3, 6.5) moves to (5.05,
    // 7.025). The pen shrinks as well, from 2.2 to 1.87.
    painter.translate(2.5, 1.5);
    painter.scale(0.85, 0.85);
    drawFolder(painter);
    painter.restore();
    // Drawn after the restore, on the plain grid: just the left and lower edges of the rear
    // folder, which show beside the front one.
    QPainterPath behind;
    behind.moveTo(1.5, 8);
    behind.lineTo(1.5, 19.5);
    behind.lineTo(17, 19.5);
    painter.drawPath(behind);
}

void drawDoubleArrowLeft(QPainter& painter) {
    // x is the open right side and the tip lies 6 to its left, so the tips are at 5 and 11.5.
    for (const qreal x : {11.0, 17.5})
        painter.drawPolyline(QPolygonF{QPointF(x, 6), QPointF(x - 6, 12), QPointF(x, 18)});
}

void drawGrid(QPainter& painter) {
    // The squares cover 4 to 11 and 13 to 20, which leaves a gap of 2 centred on the grid.
    for (const qreal x : {4.0, 13.0}) {
        for (const qreal y : {4.0, 13.0})
            painter.drawRect(QRectF(x, y, 7, 7));
    }
}

// A shaft with a head at its tip.
void drawArrow(QPainter& painter, bool upwards) {
    // y grows downwards, so the upward tip is at 5 with barbs ending at 11, and the downward tip
    // at 19 with barbs ending at 13.
    const qreal tip = upwards ? 5 : 19;
    const qreal tail = upwards ? 19 : 5;
    const qreal barb = upwards ? 6 : -6;
    painter.drawLine(QPointF(12, tail), QPointF(12, tip));
    painter.drawPolyline(
        QPolygonF{QPointF(6, tip + barb), QPointF(12, tip), QPointF(18, tip + barb)});
}

void drawGlobe(QPainter& painter) {
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    // The narrow ellipse shares the circle's height and reads as a meridian; the line below is the
    // equator.
    painter.drawEllipse(QPointF(12, 12), 4, 9);
    painter.drawLine(QPointF(3, 12), QPointF(21, 12));
}

void drawInfo(QPainter& painter) {
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    painter.drawLine(QPointF(12, 11), QPointF(12, 16.5));
    // With the round pen cap a point becomes a dot as wide as the pen.
    painter.drawPoint(QPointF(12, 7.5));
}

void drawAccount(QPainter& painter) {
    painter.drawEllipse(QPointF(12, 12), 9, 9);
    painter.drawEllipse(QPointF(12, 9.5), 3, 3);
    QPainterPath shoulders;
    shoulders.moveTo(6.5, 18.2);
    // The control points at y 15.2 pull the curve up to 15.95 in the middle; its ends stay inside
    // the ring.
    shoulders.cubicTo(8, 15.2, 16, 15.2, 17.5, 18.2);
    painter.drawPath(shoulders);
}

void drawDots(QPainter& painter) {
    painter.save();
    painter.setBrush(painter.pen().color());
    // The pen adds 1.1 to the radius of 1.2, so each dot is about 4.6 wide at a spacing of 7.
    for (const qreal x : {5.0, 12.0, 19.0})
        painter.drawEllipse(QPointF(x, 12), 1.2, 1.2);
    painter.restore();
}

// A filled disc with the tick cut out of it.
void drawCheckCircle(QPainter& painter) {
    const QColor color = painter.pen().color();
    painter.save();
    // Without an outline the disc keeps its radius of 10; the pen would add 1.1.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    // Clear mode erases what the stroke covers, whatever its colour, so the background shows
    // through the tick. The pen is set again because the disc was drawn without one. The restore
    // below also brings back the normal mode.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF{QPointF(7.5, 12.5), QPointF(10.5, 15.5), QPointF(16.5, 9.5)});
    painter.restore();
}

void drawBell(QPainter& painter, bool crossedOut) {
    QPainterPath bell;
    bell.moveTo(6, 16.5);
    bell.lineTo(6, 11);
    // The two curves meet at (12, 4.8) with level control points, which keeps the top of the dome
    // smooth.
    bell.cubicTo(6, 7.2, 8.6, 4.8, 12, 4.8);
    bell.cubicTo(15.4, 4.8, 18, 7.2, 18, 11);
    bell.lineTo(18, 16.5);
    bell.lineTo(19.5, 18);
    bell.lineTo(4.5, 18);
    bell.closeSubpath();
    painter.drawPath(bell);
    painter.drawLine(QPointF(10.2, 20.8), QPointF(13.8, 20.8));
    if (crossedOut)
        painter.drawLine(QPointF(3.5, 3.5), QPointF(20.5, 20.5));
}

void drawFunnel(QPainter& painter, bool filled) {
    const QPolygonF funnel{QPointF(4, 5),   QPointF(20, 5),  QPointF(14, 12.5),
                           QPointF(14, 19), QPointF(10, 21), QPointF(10, 12.5)};
    // Keeps the fill from leaking out; when not filled, the empty brush from pixmap() leaves just
    // the outline.
    painter.save();
    if (filled)
        painter.setBrush(painter.pen().color());
    painter.drawPolygon(funnel);
    painter.restore();
}

void drawCloudDownload(QPainter& painter) {
    QPainterPath cloud;
    // The outline runs from (8, 18.5) round to (16, 18.5) and stays open below, which leaves room
    // for the arrow that comes down through the gap to y 20.
    cloud.moveTo(8, 18.5);
    cloud.lineTo(6.5, 18.5);
    cloud.cubicTo(3.8, 18.5, 2.5, 16.5, 2.5, 14.5);
    cloud.cubicTo(2.5, 12.3, 4.2, 10.6, 6.3, 10.5);
    cloud.cubicTo(7, 7.3, 9.3, 5.5, 12, 5.5);
    cloud.cubicTo(15.2, 5.5, 17.5, 7.8, 17.8, 10.6);
    cloud.cubicTo(20, 10.8, 21.5, 12.5, 21.5, 14.6);
    cloud.cubicTo(21.5, 16.8, 19.8, 18.5, 17.5, 18.5);
    cloud.lineTo(16, 18.5);
    painter.drawPath(cloud);
    painter.drawLine(QPointF(12, 10.5), QPointF(12, 20));
    painter.drawPolyline(QPolygonF{QPointF(9, 17), QPointF(12, 20), QPointF(15, 17)});
}

void drawBin(QPainter& painter) {
    painter.drawLine(QPointF(4.5, 6.5), QPointF(19.5, 6.5));
    painter.drawPolyline(
        QPolygonF{QPointF(9.5, 6.5), QPointF(9.5, 4), QPointF(14.5, 4), QPointF(14.5, 6.5)});
    // The body tapers from 11 wide under the lid to 9 at the bottom.
    painter.drawPolygon(
        QPolygonF{QPointF(6.5, 6.5), QPointF(17.5, 6.5), QPointF(16.5, 20.5), QPointF(7.5, 20.5)});
    painter.drawLine(QPointF(10.3, 10), QPointF(10.3, 17));
    painter.drawLine(QPointF(13.7, 10), QPointF(13.7, 17));
}

void drawGlyph(QPainter& painter, Glyph glyph) {
    // There is no default case: a glyph without a case of its own leaves the pixmap transparent.
    switch (glyph) {
    case Glyph::LockOpen:
    case Glyph::LockClosed:
        drawLock(painter, glyph == Glyph::LockOpen);
        break;
    case Glyph::ChevronRight:
    case Glyph::ChevronLeft:
    case Glyph::ExpandMore:
    case Glyph::ExpandLess:
        drawChevron(painter, glyph);
        break;
    case Glyph::ArrowDropDown:
        // The brush needs no restore, since each painter draws one glyph and nothing follows it.
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(QPolygonF{QPointF(7.5, 10), QPointF(16.5, 10), QPointF(12, 14.5)});
        break;
    case Glyph::Folder:
        drawFolder(painter);
        break;
    case Glyph::Add:
        painter.drawLine(QPointF(12, 5), QPointF(12, 19));
        // A plus is the vertical stroke followed by the minus.
        [[fallthrough]];
    case Glyph::Remove:
        painter.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case Glyph::AddCircle:
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        painter.drawLine(QPointF(12, 8), QPointF(12, 16));
        painter.drawLine(QPointF(8, 12), QPointF(16, 12));
        break;
    case Glyph::Language:
        drawGlobe(painter);
        break;
    case Glyph::Info:
        drawInfo(painter);
        break;
    case Glyph::Account:
        drawAccount(painter);
        break;
    case Glyph::Menu:
        for (const qreal y : {6.5, 12.0, 17.5})
            painter.drawLine(QPointF(4, y), QPointF(20, y));
        break;
    case Glyph::MoreHorizontal:
        drawDots(painter);
        break;
    case Glyph::Close:
        painter.drawLine(QPointF(6, 6), QPointF(18, 18));
        painter.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    case Glyph::CheckCircle:
        drawCheckCircle(painter);
        break;
    case Glyph::ErrorOutline:
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        painter.drawLine(QPointF(12, 7.5), QPointF(12, 13));
        painter.drawPoint(QPointF(12, 16.5));
        break;
    case Glyph::GridView:
        drawGrid(painter);
        break;
    case Glyph::ArrowUpward:
    case Glyph::ArrowDownward:
        drawArrow(painter, glyph == Glyph::ArrowUpward);
        break;
    case Glyph::Bell:
    case Glyph::BellOff:
        drawBell(painter, glyph == Glyph::BellOff);
        break;
    case Glyph::FilterOutline:
    case Glyph::FilterFilled:
        drawFunnel(painter, glyph == Glyph::FilterFilled);
        break;
    case Glyph::CloudDownload:
        drawCloudDownload(painter);
        break;
    case Glyph::DeleteOutline:
        drawBin(painter);
        break;
    case Glyph::FolderOpen:
        drawOpenFolder(painter);
        break;
    case Glyph::CreateNewFolder:
        drawNewFolder(painter);
        break;
    case Glyph::FolderCopy:
        drawFolderCopy(painter);
        break;
    case Glyph::DoubleArrowLeft:
        drawDoubleArrowLeft(painter);
        break;
    }
}

} // namespace

QPixmap AppIcons::pixmap(Glyph glyph, const QColor& color, int size, qreal devicePixelRatio) {
    // At size 24 and ratio 2 the image has 48 by 48 pixels but still measures 24 logical units.
    // The ratio must be set before the painter is created, which takes it into account.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the pen with the shapes: at size 48 the factor is 2 and a stroke of 2.2 becomes 4.4
    // wide.
    painter.scale(size / 24.0, size / 24.0);
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    drawGlyph(painter, glyph);
    return pixmap;
}

QIcon AppIcons::icon(Glyph glyph, const QColor& color, int size) {
    QIcon icon;
    // Two densities let QIcon pick a sharp image for a high-density screen as well.
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(pixmap(glyph, color, size, ratio));
    QColor disabled = color;
    // Replaces the colour's own alpha with 97 of 255, about 38 percent. Adding these pixmaps for
    // the disabled state keeps QIcon from deriving its own version.
    disabled.setAlpha(97);
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(pixmap(glyph, disabled, size, ratio), QIcon::Disabled);
    return icon;
}
