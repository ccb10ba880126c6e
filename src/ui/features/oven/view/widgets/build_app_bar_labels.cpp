#include "ui/features/oven/view/widgets/build_app_bar_labels.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

QHash<QString, QString> buildAppBarLabels(const QWidget* context) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    return {
        {"home", texts.navigationHomeLabel()},
        {"recipes", texts.navigationRecipeLabel()},
        {"recipe_category", texts.navigationCategoryLabel()},
        {"menu_transfer", texts.navigationMenuTransferLabel()},
        {"oven_settings", texts.homeOvenTitle()},
        {"system_settings", texts.navigationSystemSettingsLabel()},
        {"support", texts.navigationSupportLabel()},
        {"user_options", QString()},
    };
}
