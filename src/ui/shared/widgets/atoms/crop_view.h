#pragma once

#include <QPointF>
#include <QWidget>

class CropController;

// The box of the cropper: the picked picture at its own pixel size placed by the editor
// transform, under the fixed red frame. A drag moves the picture without bound and ends
// with the preview following; the wheel asks for a zoom step.
class CropView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize maximumBoxSize{320, 128};

    explicit CropView(CropController& controller, QWidget* parent = nullptr);

    QSize sizeHint() const override { return maximumBoxSize; }

signals:
    // Notches of the wheel: positive away from the user.
    void zoomStepped(int notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    CropController& m_controller;
    bool m_dragging = false;
    QPointF m_lastPosition;
    int m_wheelRemainder = 0;
};
