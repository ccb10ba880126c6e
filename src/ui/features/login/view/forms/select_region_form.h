#pragma once

#include "ui/features/login/view/forms/select_form.h"

// The region step of the login: the region to work in.
class SelectRegionForm : public SelectForm {
    Q_OBJECT
public:
    SelectRegionForm(AppScope& scope, Navigator& navigator, NextHandler onNext, BackHandler onBack,
                     QWidget* parent = nullptr);
};
