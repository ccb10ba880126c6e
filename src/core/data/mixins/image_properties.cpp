#include "core/data/mixins/image_properties.h"

std::optional<QByteArray> decodeImageData(const std::optional<QString>& imageData) {
    if (!imageData || imageData->isEmpty())
        return std::nullopt;
    // Latin-1 turns any character outside the base64 alphabet into an invalid one.
    auto decoded = QByteArray::fromBase64Encoding(imageData->toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return std::nullopt;
    return std::move(decoded.decoded);
}
