#pragma once

#include <QWidget>

class QLabel;

// One scope of the logged-in user in the bar: its icon, ":" and the name in a small box.
// In a narrow bar the name is cut with an ellipsis; its tooltip then tells it whole.
class SelectionLabel : public QWidget {
    Q_OBJECT
public:
    SelectionLabel(const QString& image, const QString& text, QWidget* parent = nullptr);

    QString image() const { return m_image; }
    // The whole name, also while it is shown cut.
    QString text() const { return m_text; }
    QLabel* nameLabel() const { return m_name; }
    // The name as far as a bar can ever show it.
    QString measuredName() const { return m_measuredName; }
    // The name cut to this text width; a width at least as wide as the name shows it whole.
    void showName(int textWidth);

private:
    QString m_image;
    QString m_text;
    QString m_measuredName;
    QLabel* m_name;
};
