#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a base64 title picture; none when the text is absent, empty or not valid
// base64, so a damaged picture from the back-end shows as no picture.
std::optional<QByteArray> decodeImageData(const std::optional<QString>& imageData);

// Gives a record with an optional `imageData` text its decoded picture. Decoded on every
// call; nothing is cached on the record.
template <typename Record>
class ImageProperties {
public:
    std::optional<QByteArray> decodedImage() const {
        return decodeImageData(static_cast<const Record&>(*this).imageData);
    }

    bool operator==(const ImageProperties&) const = default;
};
