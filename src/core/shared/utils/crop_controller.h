#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QTransform>

#include <optional>

// The picked title picture and where the user placed it under the fixed frame of the
// cropper. The picture is decoded once, turned upright by its EXIF orientation; the
// cropper, the preview and handleCrop all use that upright picture.
class CropController : public QObject {
    Q_OBJECT
public:
    // What became of picked bytes; only Accepted changes the controller.
    enum class PictureCheck { Accepted, TooLarge, NotAPicture, Undecodable, Unreadable };

    // The frame in the cropper's view coordinates and the size of the title picture.
    static constexpr QRect cropRect{32, 36, 254, 56};
    static constexpr qint64 maxPictureBytes = 20 * 1024 * 1024;

    // Bytes decoded as a title picture and turned upright, or why they are none.
    struct DecodedPicture {
        PictureCheck check = PictureCheck::NotAPicture;
        QImage upright;
    };

    explicit CropController(QObject* parent = nullptr);

    // Bytes over the size limit and bytes of no picture format are refused before decoding;
    // bytes that do not decode are written to the developer log.
    static DecodedPicture decodePicture(const QByteArray& bytes);
    // Whether the bytes start as a picture of a format the cropper takes and name its size; read
    // from the header alone, without decoding, for the many pictures of a file.
    static bool looksLikePicture(const QByteArray& bytes);

    // An accepted picture (as decodePicture decides) replaces the previous one, with the
    // placement reset. A refusal changes nothing.
    PictureCheck setImageBytes(const QByteArray& bytes);
    // The same for a picked file, whose size is checked before it is read.
    PictureCheck setImageFile(const QString& path);
    const std::optional<QByteArray>& imageBytes() const { return m_imageBytes; }
    // The upright picture; null without one.
    const QImage& picture() const { return m_picture; }

    double scale() const { return m_editor.m11(); }
    QPointF translation() const { return {m_editor.dx(), m_editor.dy()}; }
    const QTransform& editorTransform() const { return m_editor; }
    const QTransform& previewTransform() const { return m_preview; }

    // A drag in the cropper; without bound.
    void moveBy(const QPointF& delta);
    // Scale zoom (a positive number; anything else is ignored); the picture point at the view's
    // top-left corner stays there.
    void updatePreview(double zoom);
    // The preview shows the part under the frame at its top-left corner.
    void updateCrop();
    void clear();

    // The framed part as base64 text of a 254 by 56 JPEG at quality 100; none without a
    // picture.
    std::optional<QString> handleCrop() const;
    // The 254 by 56 picture that handleCrop encodes, for an upright picture placed by editor.
    static QImage cropFramedPart(const QImage& upright, const QTransform& editor);

signals:
    void changed();

private:
    void setEditor(const QTransform& editor);

    std::optional<QByteArray> m_imageBytes;
    QImage m_picture;
    QTransform m_editor;
    QTransform m_preview;
};
