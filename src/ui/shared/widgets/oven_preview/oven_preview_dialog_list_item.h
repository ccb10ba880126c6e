#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QImage>

#include <optional>

// One tile of the oven preview: an outlined tile with the title picture across its
// background (drawn at its opacity; none hides it), over it an optional leading icon, the
// name in bold on one line and, when the tile opens something, a grid icon at its right end.
class OvenPreviewDialogListItem : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int tileHeight = 56;
    static constexpr int pictureHeight = 48;

    struct Content {
        QString name;
        QColor nameColour;
        bool isTappable = false;
        QIcon icon;
        std::optional<double> opacity;
        std::optional<QByteArray> picture;
    };

    explicit OvenPreviewDialogListItem(const Content& content, QWidget* parent = nullptr);

    QString name() const { return text(); }
    QColor nameColour() const { return m_nameColour; }
    bool isTappable() const { return m_isTappable; }
    bool hasPicture() const { return !m_picture.isNull(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintPicture(QPainter& painter, const QRectF& tile);

    QColor m_nameColour;
    bool m_isTappable;
    std::optional<double> m_opacity;
    QImage m_picture;
};
