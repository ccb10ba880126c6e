/*
 * Keeps the page's title, subtitle and lock up to date. A press on the lock only asks the cubit to
 * toggle, with the user's permission checked on the way; the icon follows from the cubit's
 * stateChanged, so a refused press leaves it as it was.
 */
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_header.h"

#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/lock_toggle.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QEvent>

// The base starts with an empty title and no subtitle; retranslate at the end of the constructor
// fills them in.
MenuTransferPageHeader::MenuTransferPageHeader(MenuTransferCubit& cubit, const AuthCubit& auth,
                                               QWidget* parent)
    : PageHeader(QString(), std::nullopt, parent)
    , m_cubit(cubit)
    , m_auth(auth)
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("MenuTransferPageHeader"));
    showLock(m_cubit.state().isEditingEnabled);
    connect(this, &PageHeader::lockPressed, this, [this] {
        // The auth state is read at each press, so a change of user counts at once.
        toggleEditingIfPermitted(m_cubit, m_auth.state(), permissions::menuTransferLockToggle);
    });
    connect(&m_cubit, &CubitBase::stateChanged, this,
            [this] { showLock(m_cubit.state().isEditingEnabled); });
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &MenuTransferPageHeader::retranslate);
    retranslate();
}

void MenuTransferPageHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PageHeader::changeEvent(event);
}

void MenuTransferPageHeader::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setTitle(texts.navigationMenuTransferLabel());
    // The subtitle depends on the layout as well as the language, which is why a layout change
    // also runs this method.
    setSubtitle(m_layoutMode->isMobile() ? std::nullopt
                                         : std::optional(texts.navigationMenuTransferSubtitle()));
}
