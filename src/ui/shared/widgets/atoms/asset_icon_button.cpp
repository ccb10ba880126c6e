/*
 * Paints the bundled picture into pixmaps at the current opacity and sets them as the button's
 * icon. The opacity is part of those pixmaps, so a change of it has to go through redraw(), which
 * builds the icon anew.
 */
#include "ui/shared/widgets/atoms/asset_icon_button.h"

#include "core/shared/assets/asset_bundle.h"

#include <QIcon>
#include <QPainter>

namespace {
constexpr int iconSide = 24;
} // namespace

AssetIconButton::AssetIconButton(const QString& assetPath, const QString& label, QWidget* parent)
    : QToolButton(parent)
    , m_assetPath(assetPath) {
    setAccessibleName(label);
    setToolTip(label);
    setIconSize(QSize(iconSide, iconSide));
    setCursor(Qt::PointingHandCursor);
    redraw();
}

void AssetIconButton::setIconOpacity(double opacity) {
    if (qFuzzyCompare(opacity, m_opacity))
        return;
    m_opacity = opacity;
    redraw();
}

void AssetIconButton::redraw() {
    const QIcon source(AssetBundle::path(m_assetPath));
    QIcon faded;
    // One pixmap each for normal and double-density screens: 24 and 48 pixels a side.
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(iconSide, iconSide) * ratio);
        // Set before painting, so that the same 24 by 24 rectangle fills the pixmap at both
        // ratios.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setOpacity(m_opacity);
        source.paint(&painter, QRect(0, 0, iconSide, iconSide));
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        faded.addPixmap(pixmap);
    }
    setIcon(faded);
}
