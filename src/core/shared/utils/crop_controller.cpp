/*
 * Takes in a title picture, lets it be moved and zoomed under a fixed frame, and renders the
 * framed part as a JPEG in Base64. Bytes are checked and decoded first, and only an accepted
 * picture replaces the current one. Moving and zooming change just the editor matrix; the preview
 * matrix is a snapshot that updateCrop takes from it. handleCrop renders from the editor matrix,
 * so its result does not depend on the preview being up to date.
 */
#include "core/shared/utils/crop_controller.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

constexpr int jpegQuality = 100;
// The formats a title picture may come in, recognised by content.
const QList<QByteArray> pictureFormats{"jpeg", "png", "bmp", "gif", "webp"};

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double value) {
    return static_cast<int>(std::round(value));
}

// Blends the pixel with black, as the result image has no alpha channel. Adding 127 rounds to
// nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
QRgb overBlack(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    const auto channel = [alpha](int value) { return (value * alpha + 127) / 255; };
    return qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
}

} // namespace

CropController::CropController(QObject* parent)
    : QObject(parent) {}

// A cheap check that does not decode the pixels, so a picture that passes here can still come back
// as Undecodable from decodePicture.
bool CropController::looksLikePicture(const QByteArray& bytes) {
    if (bytes.size() > maxPictureBytes)
        return false;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.canRead() && pictureFormats.contains(reader.format()) && reader.size().isValid();
}

CropController::DecodedPicture CropController::decodePicture(const QByteArray& bytes) {
    if (bytes.size() > maxPictureBytes)
        return {.check = PictureCheck::TooLarge};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !pictureFormats.contains(reader.format()))
        return {.check = PictureCheck::NotAPicture};
    // Applies the orientation stored in the picture, so that sizes and pixel positions used later
    // refer to the upright picture.
    reader.setAutoTransform(true);
    QImage upright = reader.read();
    if (upright.isNull()) {
        qWarning().noquote() << "The picture could not be decoded:" << reader.errorString();
        return {.check = PictureCheck::Undecodable};
    }
    return {.check = PictureCheck::Accepted, .upright = std::move(upright)};
}

CropController::PictureCheck CropController::setImageBytes(const QByteArray& bytes) {
    // Decoding comes before any member changes, so a refused picture leaves the current one and
    // its position untouched.
    DecodedPicture decoded = decodePicture(bytes);
    if (decoded.check != PictureCheck::Accepted)
        return decoded.check;
    m_imageBytes = bytes;
    m_picture = std::move(decoded.upright);
    m_editor.reset();
    m_preview.reset();
    emit changed();
    return PictureCheck::Accepted;
}

CropController::PictureCheck CropController::setImageFile(const QString& path) {
    QFile file(path);
    if (file.size() > maxPictureBytes)
        return PictureCheck::TooLarge;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The picture file could not be read:" << file.errorString();
        return PictureCheck::Unreadable;
    }
    // Read one byte past the limit, so that a file that grew meanwhile is still refused.
    return setImageBytes(file.read(maxPictureBytes + 1));
}

void CropController::moveBy(const QPointF& delta) {
    // The translation is applied after the existing matrix, so delta counts in editor pixels and
    // is not multiplied by the zoom.
    setEditor(m_editor * QTransform::fromTranslate(delta.x(), delta.y()));
}

// Sets an absolute scale, not a factor, on the editor matrix and leaves m_preview alone. The
// offset grows in the same ratio, so the picture point at the editor's origin stays put: with s =
// 2, an x offset of 30 and a zoom of 4, the new offset is 4 * 30 / 2 = 60. A zoom that is zero,
// negative or not finite is ignored.
void CropController::updatePreview(double zoom) {
    const double s = scale();
    if (!std::isfinite(zoom) || zoom <= 0)
        return;
    const QPointF t = translation();
    setEditor(QTransform(zoom, 0, 0, zoom, zoom * t.x() / s, zoom * t.y() / s));
}

void CropController::updateCrop() {
    // Shifts the picture so that the frame's top left corner falls on the origin of the preview.
    m_preview = m_editor * QTransform::fromTranslate(-cropRect.left(), -cropRect.top());
    emit changed();
}

void CropController::clear() {
    m_imageBytes.reset();
    m_picture = QImage();
    m_editor.reset();
    m_preview.reset();
    emit changed();
}

void CropController::setEditor(const QTransform& editor) {
    m_editor = editor;
    emit changed();
}

// The picture resized by the scale (nearest neighbour), the 254 by 56 region at the frame
// corner moved 2 pixels right and down cut from it, laid on black at the offset by which
// the frame passes the picture's left or top edge. Only the region is sampled: the whole
// resized picture is never made.
QImage CropController::cropFramedPart(const QImage& upright, const QTransform& editor) {
    QImage result(cropRect.size(), QImage::Format_RGB888);
    result.fill(Qt::black);
    // One factor serves both axes, because the editor matrix is only ever reset, moved or scaled
    // evenly.
    const double s = editor.m11();
    const auto resizedWidth = static_cast<qint64>(upright.width() * s);
    const auto resizedHeight = static_cast<qint64>(upright.height() * s);
    // A side that shrinks below one pixel is cut to 0; returning the black image here keeps the
    // clamps below in a valid range and avoids a division by zero.
    if (upright.isNull() || resizedWidth <= 0 || resizedHeight <= 0)
        return result;

    // The frame's corner as seen from the resized picture; negative when the picture starts to the
    // right of or below it. With the picture 10 pixels right of the frame's left edge, cornerX is
    // -10, sourceX is clamped from -8 to 0 and placeX is 10, so 10 black columns come first.
    const int cornerX = roundHalfAway(cropRect.left() - editor.dx());
    const int cornerY = roundHalfAway(cropRect.top() - editor.dy());
    const qint64 sourceX = std::clamp<qint64>(cornerX + 2, 0, resizedWidth - 1);
    const qint64 sourceY = std::clamp<qint64>(cornerY + 2, 0, resizedHeight - 1);
    // The clamp above keeps the source start inside the resized picture, so at least one column
    // and one row remain.
    const qint64 width = std::min<qint64>(cropRect.width(), resizedWidth - sourceX);
    const qint64 height = std::min<qint64>(cropRect.height(), resizedHeight - sourceY);
    const int placeX = std::max(0, -cornerX);
    const int placeY = std::max(0, -cornerY);

    for (qint64 row = 0; row < height && placeY + row < result.height(); ++row) {
        // Maps a resized row back to the picture: at double size, row 51 of a 100-pixel-high
        // picture reads 51 * 100 / 200 = 25. The product is 64-bit, and the row stays below
        // resizedHeight, so the result stays below the picture's height.
        const int pictureY = static_cast<int>((sourceY + row) * upright.height() / resizedHeight);
        for (qint64 column = 0; column < width && placeX + column < result.width(); ++column) {
            const int pictureX =
                static_cast<int>((sourceX + column) * upright.width() / resizedWidth);
            result.setPixel(int(placeX + column), int(placeY + row),
                            overBlack(upright.pixel(pictureX, pictureY)));
        }
    }
    return result;
}

// Gives none both without a picture and when encoding fails; only the failure is logged.
std::optional<QString> CropController::handleCrop() const {
    if (!m_imageBytes)
        return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!cropFramedPart(m_picture, m_editor).save(&buffer, "JPEG", jpegQuality)) {
        qWarning() << "The title picture could not be encoded";
        return std::nullopt;
    }
    return QString::fromLatin1(jpeg.toBase64());
}
