/*
 * Makes the title bar shared by the category dialogs, taking its font and colours from the
 * parent's theme at the moment of the call.
 */
#include "ui/features/category/view/dialogs/category_dialog_title_bar.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_title_bar.h"

DialogTitleBar* createCategoryDialogTitleBar(const QString& title, QWidget* parent) {
    DialogTitleBar::Look look;
    look.font = ThemeGetter::font(parent, ThemeGetter::textTheme(parent).titleLarge.bold());
    look.textColor = ThemeGetter::colorScheme(parent).onPrimaryContainer;
    look.padding = QMargins(16, 12, 16, 12);
    look.background = ThemeGetter::appColors(parent).neutralColor;
    look.topCornerRadius = 8;
    // Callers pass the title in normal case; the capitals are made here.
    return new DialogTitleBar(title.toUpper(), look, parent);
}
