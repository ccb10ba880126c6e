/*
 * Builds the icon and the title label once and sets them in a left-aligned flow row; afterwards
 * setTitle changes the text alone.
 */
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_control_header.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QLabel>

RecipeStepControlHeader::RecipeStepControlHeader(const QString& iconPath, const QString& title,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(title, this)) {
    auto* icon = new QLabel(this);
    icon->setFixedSize(iconSize, iconSize);
    // The theme colour and the pixel ratio are read once, at construction, and setTitle leaves the
    // picture as it is.
    icon->setPixmap(MonochromeIcon::pixmap(iconPath, ThemeGetter::colorScheme(this).onSurface,
                                           iconSize, devicePixelRatioF()));
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodySmall.bold()));
    // A heading too long for a narrow panel goes under the icon and wraps there.
    m_title->setWordWrap(true);
    auto* row = new FlowLayout(this, Qt::AlignLeft);
    // Without margins of its own the heading starts flush with the edge of the widget.
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(icon);
    row->addWidget(m_title);
}

void RecipeStepControlHeader::setTitle(const QString& title) {
    m_title->setText(title);
}
