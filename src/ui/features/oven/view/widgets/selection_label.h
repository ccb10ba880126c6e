#pragma once

#include <QWidget>

class QLabel;

// One scope of the logged-in user in the bar: its icon, ":" and the name in a small box.
class SelectionLabel : public QWidget {
    Q_OBJECT
public:
    SelectionLabel(const QString& image, const QString& text, QWidget* parent = nullptr);

    QString image() const { return m_image; }
    QString text() const;

private:
    QString m_image;
    QLabel* m_name;
};
