#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Tells an element when its window crosses the mobile threshold, so that it can lay
// itself out again. Follows the element into whatever window it is moved to.
class LayoutModeWatcher : public QObject {
    Q_OBJECT
public:
    explicit LayoutModeWatcher(QWidget* element);

    bool isMobile() const { return m_isMobile; }

signals:
    void layoutModeChanged(bool isMobile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    void recheck();

    QWidget* m_element;
    QPointer<QWidget> m_window;
    bool m_isMobile = false;
};
