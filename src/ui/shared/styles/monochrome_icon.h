#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

// A picture of the asset bundle drawn in one colour: its alpha channel is kept and every
// visible pixel takes the colour, so white line icons follow the theme.
class MonochromeIcon {
public:
    // An empty pixmap of that size when the picture cannot be read.
    static QPixmap pixmap(const QString& assetPath, const QColor& color, int size,
                          qreal devicePixelRatio);
};
