/*
 * Makes a flat icon button whose 24-pixel icon is coloured from the parent's theme, so the parent
 * must not be null; it also owns the button.
 */
#include "ui/features/oven/view/widgets/app_bar_button.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QToolButton>

QToolButton* createAppBarButton(const QString& objectName, AppIcons::Glyph glyph, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(24, 24));
    button->setIcon(AppIcons::icon(glyph, ThemeGetter::colorScheme(parent).onPrimaryContainer));
    return button;
}
