#include "ui/features/user_options/view/user_options_page.h"

#include "core/app/app_scope.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "ui/features/user_options/view/user_options_view.h"
#include "ui/shared/dialogs/unsaved_edits_question.h"
#include "ui/shared/navigation/navigator.h"

#include <QVBoxLayout>

namespace {
// Asks first while edits are not uploaded; the log-out leaves "/login" alone in the stack.
std::function<void()> logOutHandler(QWidget* page, AppScope& scope, Navigator& navigator) {
    return AuthenticationFlows::buildHandleLogout(
        scope,
        [page, &scope] {
            return UnsavedEditsQuestion::mayDiscard(page, scope,
                                                    UnsavedEditsQuestion::Leaving::logOut);
        },
        [&navigator] { navigator.replaceAll(QStringLiteral("/login")); });
}
} // namespace

UserOptionsPage::UserOptionsPage(AppScope& scope, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_view(new UserOptionsView(scope, logOutHandler(this, scope, navigator), this)) {
    setObjectName(QStringLiteral("UserOptionsRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
