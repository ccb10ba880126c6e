/*
 * Turns the known error codes into localised sentences by exact, case-sensitive comparison; a text
 * that matches no code passes through unchanged, so it still reaches the user.
 */
#include "core/features/oven_settings/utils/upload_error_text.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"

QString uploadErrorText(const QString& errorMessage, const AppLocalizations& texts) {
    if (errorMessage == QLatin1String("UNAUTHORIZED"))
        return texts.unauthorized();
    if (errorMessage == QLatin1String(OvenSettingsCubit::noData))
        return texts.noAvailableItems();
    if (errorMessage == QLatin1String(OvenSettingsCubit::anotherOven))
        return texts.settingsOfAnotherOven();
    return errorMessage;
}
