/*
 * Compares and prints the state by its language code, so en_US and en_GB are equal when the routes
 * match.
 */
#include "core/app/cubit/state/app_cubit_state.h"

QString AppCubitState::languageCode() const {
    return QLocale::languageToCode(locale.language());
}

QString AppCubitState::toString() const {
    return QStringLiteral("AppCubitState(locale: %1, currentRoute: %2)")
        .arg(languageCode(), currentRoute);
}

bool AppCubitState::operator==(const AppCubitState& other) const {
    return languageCode() == other.languageCode() && currentRoute == other.currentRoute;
}
