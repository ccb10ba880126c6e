#pragma once

#include <QPushButton>

class QLabel;

// A full-width tile with a bold label at the left and a chevron at the right; a tap
// emits clicked().
class NavigationButton : public QPushButton {
    Q_OBJECT
public:
    explicit NavigationButton(const QString& label, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    QString label() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QLabel* m_label;
};
