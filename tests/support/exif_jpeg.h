#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// A JPEG of picture whose EXIF block says how to turn it upright (1 to 8; 6: a quarter turn
// clockwise), as a camera held sideways writes it. The picture's pixels stay as they are.
inline QByteArray jpegWithExifOrientation(const QImage& picture, quint16 orientation,
                                          int quality = 95) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);

    // A big-endian TIFF header with one IFD of one entry: Orientation (0x0112), SHORT, 1.
    const char tiff[] = {'M',
                         'M',
                         0,
                         0x2A,
                         0,
                         0,
                         0,
                         8,
                         0,
                         1,
                         0x01,
                         0x12,
                         0,
                         3,
                         0,
                         0,
                         0,
                         1,
                         char(orientation >> 8),
                         char(orientation & 0xFF),
                         0,
                         0,
                         0,
                         0,
                         0,
                         0};
    QByteArray segment("Exif\0\0", 6);
    segment.append(tiff, sizeof(tiff));
    const int length = int(segment.size()) + 2;
    QByteArray app1;
    app1.append(char(0xFF))
        .append(char(0xE1))
        .append(char(length >> 8))
        .append(char(length & 0xFF));
    app1.append(segment);
    // After the start-of-image marker and the JFIF segment, where cameras put it.
    qsizetype at = 2;
    if (jpeg.size() > 6 && uchar(jpeg[2]) == 0xFF && uchar(jpeg[3]) == 0xE0)
        at = 4 + ((uchar(jpeg[4]) << 8) | uchar(jpeg[5]));
    return jpeg.left(at) + app1 + jpeg.mid(at);
}
