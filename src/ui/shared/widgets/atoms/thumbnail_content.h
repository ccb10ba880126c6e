#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>

#include <optional>

class QLabel;
class ElidedLabel;

// The text drawn inside a title thumbnail: the recipe number (when there is one) and the
// name in the title colour, cut with an ellipsis.
class ThumbnailContent : public QWidget {
    Q_OBJECT
public:
    ThumbnailContent(const std::optional<QString>& number, const QString& name,
                     const QColor& nameColor, const QMargins& padding, QWidget* parent = nullptr);

    void setNumber(const std::optional<QString>& number);
    void setName(const QString& name);
    void setNameColor(const QColor& color);

    QLabel* numberLabel() const { return m_number; }
    ElidedLabel* nameLabel() const { return m_name; }

private:
    QLabel* m_number;
    ElidedLabel* m_name;
};
