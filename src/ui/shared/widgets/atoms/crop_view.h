#pragma once

#include <QPointF>
#include <QWidget>

class CropController;

// The box of the cropper: the picked picture at its own pixel size placed by the editor
// transform, under the fixed red frame. A drag moves the picture without bound and ends
// with the preview following. The wheel does not zoom: it passes on to what holds the box,
// so a scrolling form scrolls over it.
class CropView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize maximumBoxSize{320, 128};

    explicit CropView(CropController& controller, QWidget* parent = nullptr);

    QSize sizeHint() const override { return maximumBoxSize; }

signals:
    // A drag has put the picture somewhere else.
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CropController& m_controller;
    bool m_dragging = false;
    QPointF m_lastPosition;
};
