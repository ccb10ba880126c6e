/*
 * Each press replaces the last menu with a new one that the owner's builder fills, and the chosen
 * action comes back to the owner as selected(). The style is fetched at construction and again
 * whenever the layout mode changes.
 */
#include "ui/shared/widgets/atoms/styled_dropdown_button.h"

#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/styles/themed_primary_outlined_icon_button_style.h"

#include <QAction>

StyledDropdownButton::StyledDropdownButton(const QString& label, MenuBuilder menuBuilder,
                                           const QIcon& icon, QWidget* parent)
    : ContentButton(label, icon, parent)
    , m_menuBuilder(std::move(menuBuilder))
    , m_hasIcon(!icon.isNull())
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setLabel(label);
    setMaximumLines(m_hasIcon ? 1 : 2);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &StyledDropdownButton::applyStyle);
    connect(this, &QPushButton::clicked, this, &StyledDropdownButton::openMenu);
    applyStyle();
}

void StyledDropdownButton::setLabel(const QString& label) {
    ContentButton::setLabel(label);
    setToolTip(label);
}

void StyledDropdownButton::applyStyle() {
    setButtonStyle(ThemedPrimaryOutlinedIconButtonStyle::fromContext(this));
}

void StyledDropdownButton::openMenu() {
    // A closed menu deletes itself, which empties the guarded pointer; deleteLater() covers one
    // that is still there and lets a handler of it that is running finish first.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    if (m_menuBuilder)
        m_menuBuilder(*m_menu);
    connect(m_menu, &QMenu::triggered, this, [this](QAction* action) {
        const QVariant data = action->data();
        // Only an invalid QVariant falls back to the text, so an action with the number 7 as data
        // sends "7".
        emit selected(data.isValid() ? data.toString() : action->text());
    });
    m_menu->popup(mapToGlobal(menuOffset));
}
