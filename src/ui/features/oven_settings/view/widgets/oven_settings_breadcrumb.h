#pragma once

#include <QWidget>

class LineClampLabel;
class QToolButton;

// The way back from an open group to the list of groups: a flat button "OVEN SETTINGS", then
// "/ " and the group's title, both in upper case and bold. On a row under 400 pixels the
// button's text is cut to 96 pixels; the title takes up to two lines of what is left and is
// cut only beyond them.
class OvenSettingsBreadcrumb : public QWidget {
    Q_OBJECT
public:
    explicit OvenSettingsBreadcrumb(QWidget* parent = nullptr);

    void setGroupTitle(const QString& title);
    QToolButton* homeButton() const { return m_home; }
    LineClampLabel* titleLabel() const { return m_title; }

    static constexpr int narrowRowWidth = 400;
    static constexpr int narrowButtonTextWidth = 96;

signals:
    void backRequested();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showHomeText();

    QToolButton* m_home;
    LineClampLabel* m_title;
};
