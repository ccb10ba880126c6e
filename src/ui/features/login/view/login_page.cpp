/*
 * Creates the LoginView as its own child and lays it out without margins, so that the view fills
 * the whole page.
 */
#include "ui/features/login/view/login_page.h"

#include "ui/features/login/view/login_view.h"

#include <QVBoxLayout>

LoginPage::LoginPage(AppScope& scope, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_view(new LoginView(scope, navigator, this)) {
    setObjectName(QStringLiteral("LoginRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
