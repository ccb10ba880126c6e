/*
 * Asks for the claimed size before the full decode, so that an oversized picture is turned down
 * early and an accepted one is read at the wanted size.
 */
#include "ui/shared/utils/bounded_picture.h"

#include <QBuffer>
#include <QImageReader>

QImage decodeBoundedPicture(const QByteArray& bytes, FunctionRef<QSize(QSize)> decodeSize) {
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A format that cannot tell its size beforehand gives an invalid size and is turned down as
    // well.
    if (!size.isValid() || size.width() > largestPictureSide || size.height() > largestPictureSide)
        return {};
    const QSize wanted = decodeSize(size);
    if (wanted != size)
        reader.setScaledSize(wanted);
    return reader.read();
}
