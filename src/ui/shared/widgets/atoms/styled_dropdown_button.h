#pragma once

#include "ui/shared/widgets/atoms/content_button.h"

#include <QMenu>
#include <QPointer>

#include <functional>

class LayoutModeWatcher;

// An outlined button that opens a menu built afresh by the owner's builder on each press.
// Choosing an entry emits selected() with the entry's value: the action's data as text,
// or its text when it carries no data.
class StyledDropdownButton : public ContentButton {
    Q_OBJECT
public:
    using MenuBuilder = std::function<void(QMenu& menu)>;

    StyledDropdownButton(const QString& label, MenuBuilder menuBuilder, const QIcon& icon = {},
                         QWidget* parent = nullptr);

    // The label is the tooltip too.
    void setLabel(const QString& label);
    // The open menu, or nullptr; mainly for tests.
    QMenu* menu() const { return m_menu.data(); }
    static constexpr QPoint menuOffset{8, -108};

signals:
    void selected(const QString& value);

private:
    void applyStyle();
    void openMenu();

    MenuBuilder m_menuBuilder;
    bool m_hasIcon;
    LayoutModeWatcher* m_layoutMode;
    // Guarded: the menu goes with the button, and no handler may then write into it.
    QPointer<QMenu> m_menu;
};
