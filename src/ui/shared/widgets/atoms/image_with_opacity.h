#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

// Picture bytes drawn across the width of the box with an opacity from 0 to 1; an empty
// box without bytes. Bytes that do not decode leave the previous picture in place.
class ImageWithOpacity : public QWidget {
    Q_OBJECT
public:
    explicit ImageWithOpacity(const std::optional<QByteArray>& bytes = std::nullopt,
                              double opacity = 1.0, QWidget* parent = nullptr);

    void setBytes(const std::optional<QByteArray>& bytes);
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }
    bool hasPicture() const { return !m_image.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int pictureHeight(int width) const;

    QImage m_image;
    double m_opacity = 1.0;
};
