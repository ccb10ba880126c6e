#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes an endlessly looping GIF89a animation. Qt reads GIF but cannot write it.
class GifEncoder {
public:
    // Every frame must be Format_Indexed8 and share the first frame's size; each frame keeps
    // its own colour table. Returns an empty array for an unusable frame list.
    static QByteArray encode(const QList<QImage>& frames, int delayCentiseconds);

private:
    static void writeHeader(QByteArray& out, QSize size);
    static void writeFrame(QByteArray& out, const QImage& frame, int delayCentiseconds);
    static bool isUsable(const QList<QImage>& frames);
};
