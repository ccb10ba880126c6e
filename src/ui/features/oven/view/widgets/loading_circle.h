#pragma once

#include <QWidget>

class QVariantAnimation;

// An indeterminate progress circle: a turning arc in the primary colour.
class LoadingCircle : public QWidget {
    Q_OBJECT
public:
    explicit LoadingCircle(int diameter, QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(m_diameter, m_diameter); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    QVariantAnimation* m_turn;
};
