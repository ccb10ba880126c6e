#pragma once

#include <QWidget>

class QFrame;
class QLabel;

// A collapsible panel whose open state its owner keeps: a tap on the header emits
// titleTapped(); the owner flips the flag with setExpanded(). The body shows only while
// expanded.
class ControlledExpansionTile : public QWidget {
    Q_OBJECT
public:
    ControlledExpansionTile(bool expanded, QWidget* title, QWidget* body,
                            QWidget* parent = nullptr);

    void setExpanded(bool expanded);
    bool isExpanded() const { return m_expanded; }
    // The least width the tile takes once open, open or not: an owner that keeps room for it
    // does not change width as the tile opens.
    int leastOpenWidth() const;

    QFrame* header() const { return m_header; }
    QWidget* body() const { return m_body; }

signals:
    void titleTapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followHeaderInFocusChain(QWidget* body);
    void fadeInBody();

    QFrame* m_header;
    QLabel* m_badge;
    QFrame* m_bodyBox;
    QWidget* m_body;
    bool m_expanded = false;
};
