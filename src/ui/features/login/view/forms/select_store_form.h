#pragma once

#include "ui/features/login/view/forms/select_form.h"

// The store step of the login: the store whose ovens the user works with.
class SelectStoreForm : public SelectForm {
    Q_OBJECT
public:
    SelectStoreForm(AppScope& scope, Navigator& navigator, NextHandler onNext, BackHandler onBack,
                    QWidget* parent = nullptr);
};
