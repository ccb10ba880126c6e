#pragma once

#include <QList>
#include <QMargins>
#include <QWidget>

class QFrame;
class QVBoxLayout;

// A page frame: a panel on the surface colour inside an outer padding of 8, holding its
// children from top to bottom. DesktopScaffold and MobileScaffold fix the shape.
class PageScaffold : public QWidget {
    Q_OBJECT
public:
    void addChild(QWidget* child, int stretch = 0);
    QVBoxLayout* contentLayout() const { return m_content; }
    QFrame* panel() const { return m_panel; }

protected:
    PageScaffold(const QList<QWidget*>& children, const QMargins& innerPadding, QWidget* parent);

private:
    QFrame* m_panel;
    QVBoxLayout* m_content;
};
