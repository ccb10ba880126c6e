#pragma once

#include <QSize>
#include <QWidget>

class QFrame;
class QLabel;

// A label above a box of a fixed size on the surface colour, clipped to corners of 8, in
// which a background and a foreground (a ThumbnailContent) are stacked.
class ThumbnailPreview : public QWidget {
    Q_OBJECT
public:
    ThumbnailPreview(const QString& label, QWidget* background, QWidget* foreground,
                     const QSize& size, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QFrame* box() const { return m_box; }
    QLabel* labelWidget() const { return m_label; }

    // The size of the menu title thumbnails.
    static constexpr QSize titleSize{254, 56};

private:
    QLabel* m_label;
    QFrame* m_box;
};
