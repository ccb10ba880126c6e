#pragma once

#include <QWidget>

class CropController;

// The part of the picked picture under the cropper's frame, live, at the picture's own
// pixel size and the given opacity; it takes no pointer input. Empty without a picture.
class ImageCropperPreview : public QWidget {
    Q_OBJECT
public:
    ImageCropperPreview(CropController& controller, double opacity, QWidget* parent = nullptr);

    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CropController& m_controller;
    double m_opacity;
};
