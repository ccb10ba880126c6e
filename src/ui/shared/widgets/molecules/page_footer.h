#pragma once

#include <QFrame>
#include <QList>

class LayoutModeWatcher;

// The row of a page's buttons: on wide windows a bar with the buttons at its right end,
// on narrow windows the buttons spread over the full width.
class PageFooter : public QFrame {
    Q_OBJECT
public:
    explicit PageFooter(const QList<QWidget*>& children, QWidget* parent = nullptr);

    void addChild(QWidget* child);
    bool isMobileLayout() const;

private:
    void relayout();

    QList<QWidget*> m_children;
    LayoutModeWatcher* m_layoutMode;
};
