#pragma once

#include "ui/features/login/view/forms/select_form.h"

// The retail-chain step of the login: the retail chain to work for.
class SelectChainForm : public SelectForm {
    Q_OBJECT
public:
    SelectChainForm(AppScope& scope, Navigator& navigator, NextHandler onNext, BackHandler onBack,
                    QWidget* parent = nullptr);
};
