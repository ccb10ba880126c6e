#pragma once

#include "core/foundation/utils/function_ref.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// A picture claiming more pixels than this on a side is not drawn: it would only be shrunk
// to its place after costing its full size to decode.
inline constexpr int largestPictureSide = 8192;

// A picture from bytes nobody vouches for (the back-end's, a file's), decoded at the size
// decodeSize gives for the size the picture claims; a null image for bytes that are no
// picture or one larger than largestPictureSide.
QImage decodeBoundedPicture(const QByteArray& bytes, FunctionRef<QSize(QSize)> decodeSize);
