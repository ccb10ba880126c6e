/*
 * Keeps an outlined button's size policy, line limit and style in step with two width modes. Each
 * mode's setter stores its flag and runs applyStyle(), which also runs on a layout change, fetches
 * the style anew and lays the flags over it. Both setters write the horizontal policy and the line
 * limit, so the later call wins on those.
 */
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/styles/themed_primary_outlined_button_style.h"

StyledOutlinedIconButton::StyledOutlinedIconButton(const QString& label, const QIcon& icon,
                                                   QWidget* parent)
    : ContentButton(label, icon, parent)
    , m_layoutMode(new LayoutModeWatcher(this)) {
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &StyledOutlinedIconButton::applyStyle);
    applyStyle();
}

void StyledOutlinedIconButton::setFillsWidth(bool fillsWidth) {
    m_fillsWidth = fillsWidth;
    setSizePolicy(fillsWidth ? QSizePolicy::Expanding : QSizePolicy::Minimum,
                  sizePolicy().verticalPolicy());
    setMaximumLines(fillsWidth ? 2 : 1);
    applyStyle();
}

void StyledOutlinedIconButton::setWrapsWhenNarrow(bool wraps) {
    m_wrapsWhenNarrow = wraps;
    // Never wider than its one line; a second line makes it taller than a button's one-line
    // height.
    setSizePolicy(wraps ? QSizePolicy::Maximum : QSizePolicy::Minimum,
                  wraps ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    setMaximumLines(wraps ? 2 : 1);
    applyStyle();
}

QSize StyledOutlinedIconButton::sizeHint() const {
    // With the Maximum policy the hint is the upper limit, so the one-line width caps the button
    // while it may still shrink below it.
    return m_wrapsWhenNarrow ? oneLineSizeHint() : ContentButton::sizeHint();
}

void StyledOutlinedIconButton::applyStyle() {
    ButtonStyle style = ThemedPrimaryOutlinedButtonStyle::fromContext(this);
    // Lifts the width limit alone; the style's maximum height stays.
    if (m_fillsWidth && style.maximumSize)
        style.maximumSize->setWidth(QWIDGETSIZE_MAX);
    setButtonStyle(style);
    // The row is centred in every layout; the style only widens it on desktop.
    setContentAlignment(Qt::AlignCenter);
    setLabelFillsRow(m_fillsWidth || m_wrapsWhenNarrow);
}
