/*
 * Tints a bundled picture by drawing it on a transparent square and then filling that square
 * through the picture's alpha. Source images stay in a cache keyed by their resolved path, so
 * every size and colour is made from the same full-size image.
 */
#include "ui/shared/styles/monochrome_icon.h"

#include "core/shared/assets/asset_bundle.h"

#include <QDebug>
#include <QHash>
#include <QImage>
#include <QPainter>

namespace {

// Each picture is read from disk once; the drawer repaints its icons often.
QImage sourceImage(const QString& assetPath) {
    static QHash<QString, QImage> cache;
    const QString file = AssetBundle::path(assetPath);
    const auto cached = cache.constFind(file);
    if (cached != cache.cend())
        return *cached;
    QImage image(file);
    if (image.isNull())
        qWarning() << "Cannot read the icon" << file;
    // A failed read is cached too, as a null image: the warning appears once per file and the file
    // is not tried again.
    cache.insert(file, image);
    return image;
}

} // namespace

QPixmap MonochromeIcon::pixmap(const QString& assetPath, const QColor& color, int size,
                               qreal devicePixelRatio) {
    // The size is in logical pixels: 24 at a ratio of 1.5 gives a square of 36 real ones.
    const int pixels = qRound(size * devicePixelRatio);
    QImage tinted(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    const QImage source = sourceImage(assetPath);
    if (!source.isNull()) {
        QPainter painter(&tinted);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(tinted.rect(), source.scaled(pixels, pixels, Qt::KeepAspectRatio,
                                                       Qt::SmoothTransformation));
        // SourceIn takes the fill's colour but scales it by the alpha already drawn, so the empty
        // parts stay transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(tinted.rect(), color);
    }
    QPixmap result = QPixmap::fromImage(tinted);
    result.setDevicePixelRatio(devicePixelRatio);
    return result;
}
