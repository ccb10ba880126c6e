#pragma once

#include <QFrame>

#include <optional>

class QLabel;

// A panel on the primary-container colour: a bold title (only when there is one) above
// its child.
class PrimaryContainer : public QFrame {
    Q_OBJECT
public:
    PrimaryContainer(QWidget* child, const std::optional<QString>& title = std::nullopt,
                     QWidget* parent = nullptr);

    void setTitle(const std::optional<QString>& title);
    QLabel* titleLabel() const { return m_title; }
    QWidget* child() const { return m_child; }

private:
    QLabel* m_title;
    QWidget* m_child;
};
