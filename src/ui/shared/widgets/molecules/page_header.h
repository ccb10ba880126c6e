#pragma once

#include <QWidget>

#include <optional>

class FlowLayout;
class QHBoxLayout;
class QLabel;
class LockIconSwitcher;

// A page's title bar: the bold title with an optional padlock beside it and an optional
// subtitle under it at the left, the action widgets in a row at the right, or under the
// title where the window is too narrow for both.
class PageHeader : public QWidget {
    Q_OBJECT
public:
    PageHeader(const QString& title, const std::optional<QString>& subtitle = std::nullopt,
               QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setSubtitle(const std::optional<QString>& subtitle);
    // Shows the padlock (what a lock callback does elsewhere) with the editing flag; each
    // press then emits lockPressed(). Without this call there is no padlock.
    void showLock(std::optional<bool> editingEnabled);
    void addAction(QWidget* action);

    QLabel* titleLabel() const { return m_title; }
    QLabel* subtitleLabel() const { return m_subtitle; }
    LockIconSwitcher* lock() const { return m_lock; }

signals:
    void lockPressed();

private:
    QHBoxLayout* m_titleRow;
    QLabel* m_title;
    QLabel* m_subtitle;
    LockIconSwitcher* m_lock = nullptr;
    FlowLayout* m_actions;
};
