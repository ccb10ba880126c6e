/*
 * Edits the interface language and the current route inside update().
 */
#include "core/app/cubit/app_cubit.h"

AppCubit::AppCubit(QObject* parent)
    : Cubit(AppCubitState{}, parent) {}

void AppCubit::change(const QString& languageCode) {
    update([&languageCode](AppCubitState& state) {
        // A code that Qt does not know becomes QLocale::AnyLanguage.
        state.locale = QLocale(QLocale::codeToLanguage(languageCode));
    });
}

void AppCubit::setCurrentPath(const std::optional<QString>& path) {
    // No path is stored as an empty route.
    update([&path](AppCubitState& state) { state.currentRoute = path.value_or(QString()); });
}
