#pragma once

#include <QTreeView>

class HierarchyNodeDelegate;

// The tree list of a stored revision. A node opens or closes only through expandRequested
// (its expand button, or the arrow keys), so that its owner keeps the open nodes; a tap on
// the rest of a row, Enter or Space emit rowTapped. Each level is indented by 64 (32 on a
// phone).
class HierarchyTreeView : public QTreeView {
    Q_OBJECT
public:
    static constexpr int desktopIndentation = 64;
    static constexpr int mobileIndentation = 32;

    explicit HierarchyTreeView(QWidget* parent = nullptr);

    void setMobile(bool isMobile);
    HierarchyNodeDelegate* nodeDelegate() const { return m_delegate; }
    // The rectangle of a row's expand button in viewport coordinates; empty on rows that
    // cannot be opened.
    QRect expandButtonRect(const QModelIndex& index) const;

signals:
    void expandRequested(const QModelIndex& index);
    void rowTapped(const QModelIndex& index);

protected:
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // True when the press hit an expand button, which then asked for the change.
    bool pressExpandButton(QMouseEvent* event);

    HierarchyNodeDelegate* m_delegate;
    bool m_pressOnButton = false;
};
