/*
 * Shows the options view across the whole page and gives it a log-out callback. That starts a
 * coroutine which asks about edits, logs out, replaces the page stack and hands the outcome to the
 * notice, in this order.
 */
#include "ui/features/user_options/view/user_options_page.h"

#include "core/app/app_scope.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "ui/features/user_options/view/user_options_view.h"
#include "ui/shared/dialogs/stored_login_notice.h"
#include "ui/shared/dialogs/unsaved_edits_question.h"
#include "ui/shared/navigation/navigator.h"

#include <QPointer>
#include <QVBoxLayout>

#include <functional>

namespace {
// Asks first while edits are not uploaded; kept edits change nothing. The log-out leaves
// "/login" alone in the stack.
QCoro::Task<> logOut(QWidget* page, AppScope& scope, Navigator& navigator) {
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QCoro::Task<bool> asked =
        UnsavedEditsQuestion::mayDiscard(page, scope, UnsavedEditsQuestion::Leaving::logOut);
    if (!co_await std::move(asked))
        co_return;
    // The notice needs the window, as the page itself may be gone once replaceAll() has run. The
    // login page comes whatever logOut() returns.
    const QPointer<QWidget> window(page->window());
    const bool forgotten = co_await AuthenticationFlows::logOut(scope);
    navigator.replaceAll(QStringLiteral("/login"));
    StoredLoginNotice::showUnlessForgotten(window, forgotten);
}

std::function<void()> buildHandleLogout(QWidget* page, AppScope& scope, Navigator& navigator) {
    // Holds the page, the scope and the navigator without owning them, so it must not be called
    // after one of them is gone.
    return [page, &scope, &navigator] { logOut(page, scope, navigator); };
}
} // namespace

UserOptionsPage::UserOptionsPage(AppScope& scope, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_view(new UserOptionsView(scope, buildHandleLogout(this, scope, navigator), this)) {
    setObjectName(QStringLiteral("UserOptionsRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
