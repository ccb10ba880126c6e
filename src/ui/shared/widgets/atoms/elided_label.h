#pragma once

#include <QColor>
#include <QWidget>

// One line of text cut with an ellipsis when it does not fit the width it gets.
class ElidedLabel : public QWidget {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }
    // An invalid colour draws in the palette's text colour.
    void setColor(const QColor& color);
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_color;
};
