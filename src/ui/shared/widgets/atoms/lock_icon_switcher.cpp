/*
 * Shows one of two padlock icons for an optional editing state. A press does not alter the state
 * here; the icon changes only through setEditingEnabled(), and an unset state shows the closed
 * lock.
 */
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

namespace {

constexpr int glyphSize = 16;

} // namespace

LockIconSwitcher::LockIconSwitcher(std::optional<bool> editingEnabled, QWidget* parent)
    : QToolButton(parent) {
    setFixedSize(28, 16);
    setIconSize(QSize(glyphSize, glyphSize));
    setCursor(Qt::PointingHandCursor);
    setEditingEnabled(editingEnabled);
}

void LockIconSwitcher::setEditingEnabled(std::optional<bool> editingEnabled) {
    // Stored first, because showsOpenLock() on the next line reads this member.
    m_editingEnabled = editingEnabled;
    const auto glyph = showsOpenLock() ? AppIcons::Glyph::LockOpen : AppIcons::Glyph::LockClosed;
    setIcon(AppIcons::icon(glyph, ThemeGetter::colorScheme(this).onSurface, glyphSize));
}
