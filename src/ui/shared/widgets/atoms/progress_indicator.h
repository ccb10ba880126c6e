#pragma once

#include <QWidget>

class QVariantAnimation;

// A circular progress indicator of unknown duration: an arc in the theme's primary colour
// that turns while it is shown.
class ProgressIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ProgressIndicator(int diameter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* m_turn;
};
