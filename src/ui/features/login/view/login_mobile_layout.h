#pragma once

#include "ui/features/login/view/login_layout.h"

class QVBoxLayout;

// The picture over the whole window, the panel centred on it and the language button in
// the top right corner.
class LoginMobileLayout : public LoginLayout {
    Q_OBJECT
public:
    explicit LoginMobileLayout(QWidget* parent = nullptr);

    void adopt(QWidget* languageButton, QWidget* stepView) override;

private:
    QWidget* m_languageBox;
};
