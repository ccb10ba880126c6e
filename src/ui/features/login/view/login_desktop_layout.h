#pragma once

#include "ui/features/login/view/login_layout.h"

class QHBoxLayout;

// Two equal halves: the picture on the left, the panel with the language button and the
// steps on the right.
class LoginDesktopLayout : public LoginLayout {
    Q_OBJECT
public:
    explicit LoginDesktopLayout(QWidget* parent = nullptr);

    void adopt(QWidget* languageButton, QWidget* stepView) override;

private:
    QHBoxLayout* m_languageRow;
};
