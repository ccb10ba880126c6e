/*
 * Paints one tile as a button with a look of its own. The constructor decodes the picture once and
 * hands name and icon to the base button, so text() and icon() are the state that painting reads
 * back. paintEvent lays the parts over each other from back to front: picture, tint for press or
 * focus, outline, leading icon, grid icon, name. The parts at either end take their room off one
 * shared inner rectangle, and the name is cut to what remains.
 */
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_list_item.h"

#include "core/foundation/utils/shown_text.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/utils/bounded_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr int padding = 8;
constexpr int leadingIconSize = 24;
constexpr int cornerRadius = 4;
constexpr int preferredWidth = 250;

// No bytes and bytes that do not decode both end as a null image, which hasPicture and
// paintPicture test for. A picture 1200 wide is kept 500 wide, one 300 wide stays at 300, as the
// cap never enlarges.
QImage decodePicture(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return {};
    const QImage picture = decodeBoundedPicture(*bytes, [](QSize size) { return size; });
    // Kept at the size it is drawn at, so painting does not scale the full picture again.
    return picture.isNull() ? picture
                            : picture.scaledToWidth(std::min(picture.width(), 2 * preferredWidth),
                                                    Qt::SmoothTransformation);
}
} // namespace

OvenPreviewDialogListItem::OvenPreviewDialogListItem(const Content& content, QWidget* parent)
    : QAbstractButton(parent)
    , m_nameColour(content.nameColour)
    , m_isTappable(content.isTappable)
    , m_opacity(content.opacity)
    , m_picture(decodePicture(content.picture)) {
    setObjectName(QStringLiteral("ovenPreviewListItem"));
    setText(shownText(content.name));
    setIcon(content.icon);
    setAccessibleName(text());
    setFixedHeight(tileHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tile that does nothing when tapped takes no input; the header with its way back does.
    setEnabled(m_isTappable || !content.icon.isNull());
    // Cursor and focus follow the enabled state, so setEnabled has to run before them.
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
}

QSize OvenPreviewDialogListItem::sizeHint() const {
    return QSize(preferredWidth, tileHeight);
}

// 4 * 8 + 24 is 56, so a tile may shrink to a square; the name is elided long before that.
QSize OvenPreviewDialogListItem::minimumSizeHint() const {
    return QSize(4 * padding + leadingIconSize, tileHeight);
}

void OvenPreviewDialogListItem::paintPicture(QPainter& painter, const QRectF& tile) {
    if (m_picture.isNull() || !m_opacity)
        return;
    // Clip and opacity are meant for the picture alone; without save and restore they would also
    // cut and fade the outline and the name painted afterwards.
    painter.save();
    // Across the whole width, cut to a band at most pictureHeight high in the middle.
    QRectF band = tile;
    band.setHeight(std::min(tile.height(), qreal(pictureHeight)));
    band.moveCenter(tile.center());
    QPainterPath clip;
    clip.addRoundedRect(band, cornerRadius, cornerRadius);
    painter.setClipPath(clip);
    painter.setOpacity(std::clamp(*m_opacity, 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The height of 1 makes the width decide: 500 x 250 on a tile 249 wide becomes 249 x 124.5,
    // and the clip shows the middle 48 of it.
    QRectF target(
        QPointF(),
        QSizeF(m_picture.size()).scaled(QSizeF(tile.width(), 1), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(tile.center());
    painter.drawImage(target, m_picture);
    painter.restore();
}

void OvenPreviewDialogListItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide is centred on its path, so half a pixel inwards puts the outline on whole
    // pixels inside the widget.
    const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintPicture(painter, tile);
    if (isDown() || hasFocus()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, isDown() ? 40 : 20));
        painter.drawRoundedRect(tile, cornerRadius, cornerRadius);
    }
    painter.setPen(QPen(ThemeGetter::colorScheme(this).outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(tile, cornerRadius, cornerRadius);

    QRect inside = rect().adjusted(padding, 0, -padding, 0);
    if (!icon().isNull()) {
        // In a tile 56 high center().y() is 27, so the icon starts at 27 - 12 + 1 = 16 and leaves
        // 16 free above and below.
        const QRect iconRect(inside.left(), inside.center().y() - leadingIconSize / 2 + 1,
                             leadingIconSize, leadingIconSize);
        icon().paint(&painter, iconRect);
        inside.setLeft(iconRect.right() + 1 + padding);
    }
    // The grid icon, or the same room left empty, is as high as headline-large text.
    const QFont headline = ThemeGetter::font(this, ThemeGetter::textTheme(this).headlineLarge);
    const int gridSize = std::min(QFontMetrics(headline).height(), tileHeight - padding);
    if (m_isTappable) {
        const QRect gridRect(inside.right() - gridSize + 1, inside.center().y() - gridSize / 2 + 1,
                             gridSize, gridSize);
        painter.drawPixmap(gridRect, AppIcons::pixmap(AppIcons::Glyph::GridView,
                                                      ThemeGetter::colorScheme(this).onSurface,
                                                      gridSize, devicePixelRatioF()));
    }
    // Taken off with or without the grid icon, so names end at the same place in all tiles of one
    // width.
    inside.setRight(inside.right() - gridSize - padding);
    const QFont font = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyLarge.bold());
    painter.setFont(font);
    painter.setPen(m_nameColour);
    painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, inside.width()));
}
