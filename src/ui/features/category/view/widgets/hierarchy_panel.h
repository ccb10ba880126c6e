#pragma once

#include <QFrame>

#include <initializer_list>

class QLabel;
class QVBoxLayout;

// The rounded panel of each menu list: on the desktop a bold title, then the list's rows of
// controls and the list itself, a small gap after each.
class HierarchyPanel : public QFrame {
    Q_OBJECT
public:
    QLabel* titleLabel() const { return m_title; }

protected:
    HierarchyPanel(bool isMobile, QWidget* parent);

    void setTitle(const QString& title);
    QVBoxLayout* column() const { return m_column; }
    // A row of buttons: at the right on the desktop, sharing the width on a phone.
    QWidget* createButtonRow(std::initializer_list<QWidget*> buttons);
    // One more button in such a row, before another of its buttons.
    static void insertIntoButtonRow(QWidget* row, QWidget* before, QWidget* button);
    bool isMobile() const { return m_isMobile; }
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isMobile;
    QLabel* m_title;
    QVBoxLayout* m_column;
};
