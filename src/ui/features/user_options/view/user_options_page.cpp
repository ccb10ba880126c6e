#include "ui/features/user_options/view/user_options_page.h"

#include "core/app/app_scope.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "ui/app/app_router.h"
#include "ui/features/user_options/view/user_options_view.h"

#include <QVBoxLayout>

UserOptionsPage::UserOptionsPage(AppScope& scope, AppRouter& router, QWidget* parent)
    : QWidget(parent)
    , m_view(new UserOptionsView(
          scope,
          AuthenticationFlows::buildHandleLogout(
              scope, [&router] { router.replaceAll(QStringLiteral("/login")); }),
          this)) {
    setObjectName(QStringLiteral("UserOptionsRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
