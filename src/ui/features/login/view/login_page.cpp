#include "ui/features/login/view/login_page.h"

#include "ui/features/login/view/login_view.h"

#include <QVBoxLayout>

LoginPage::LoginPage(AppScope& scope, AppRouter& router, QWidget* parent)
    : QWidget(parent)
    , m_view(new LoginView(scope, router, this)) {
    setObjectName(QStringLiteral("LoginRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
