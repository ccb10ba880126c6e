#include "core/app/cubit/app_cubit.h"

AppCubit::AppCubit(QObject* parent)
    : Cubit(AppCubitState{}, parent) {}

void AppCubit::change(const QString& languageCode) {
    auto next = state();
    next.locale = QLocale(QLocale::codeToLanguage(languageCode));
    emitState(std::move(next));
}

void AppCubit::setCurrentPath(const std::optional<QString>& path) {
    auto next = state();
    next.currentRoute = path.value_or(QString());
    emitState(std::move(next));
}
