/*
 * Keeps the interface language and the current route together in one AppCubitState, held by the
 * Cubit base.
 */
#pragma once

#include "core/app/cubit/state/app_cubit_state.h"
#include "core/shared/cubit.h"

#include <optional>

class AppCubit : public Cubit<AppCubitState> {
    Q_OBJECT
public:
    explicit AppCubit(QObject* parent = nullptr);

    void change(const QString& languageCode);
    void setCurrentPath(const std::optional<QString>& path);
};
