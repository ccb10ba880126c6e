#pragma once

#include <QAbstractButton>
#include <QImage>

#include <optional>

class QLabel;
class QVariantAnimation;

// A picture tile (the picture covers it and fades in) under a translucent layer with a
// title and a subtitle; a tap anywhere emits clicked().
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QString& picturePath, const std::optional<QString>& title,
                const std::optional<QString>& subtitle, QWidget* parent = nullptr);

    void setTitle(const std::optional<QString>& title);
    void setSubtitle(const std::optional<QString>& subtitle);
    QString title() const;
    QString subtitle() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
    QImage m_picture;
    QVariantAnimation* m_fadeIn;
};
