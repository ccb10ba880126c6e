/*
 * Gives the oven frame tests a shared base class and small helpers that turn the drawer and the
 * bar into plain lists of strings. A test compares such a list in one step, so a missing entry and
 * a wrong order both fail. The class adds the scope, language switch, router and frame to what
 * BackendTestCase brings; setUp fills the first three, and the frame stays null until openFrame is
 * called. chooseOven and waitForReport work on that frame and therefore need openFrame first.
 */
#pragma once

#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "text_fit.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/bar_text_room.h"
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/features/oven/view/widgets/oven_app_bar_mobile.h"
#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/features/oven/view/widgets/selection_label.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/oven_device_dropdown.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>

namespace oven_frame {

// In the order of the drawer from the top. Entries that depend on permissions come after these
// five.
inline const QStringList fixedTopRoutes{"home", "recipes", "recipe_category", "menu_transfer",
                                        "oven_settings"};
inline const QStringList bottomRoutes{"system_settings", "support"};

inline QStringList routesOf(const QList<NavigationButtonArgs>& entries) {
    QStringList routes;
    for (const NavigationButtonArgs& entry : entries)
        routes.append(entry.route);
    return routes;
}

// Collects every selected button rather than the first, so two highlighted entries at once show up
// as a longer list.
inline QStringList selectedRoutes(const AppNavigationDrawer& drawer) {
    QStringList routes;
    for (const OvenDrawerButton* button : drawer.buttons()) {
        if (button->isSelected())
            routes.append(button->route());
    }
    return routes;
}

// Gives nullptr when the drawer has no such entry, for instance for a login without the right to
// it.
inline OvenDrawerButton* drawerButton(const AppNavigationDrawer& drawer, const QString& route) {
    for (OvenDrawerButton* button : drawer.buttons()) {
        if (button->route() == route)
            return button;
    }
    return nullptr;
}

inline QStringList labelTexts(const OvenAppBarDesktop& bar) {
    QStringList texts;
    for (const SelectionLabel* label : bar.selectionLabels())
        texts.append(label->text());
    return texts;
}

// The child page has faded in completely, so a picture shows it as the user sees it.
inline bool childShown(const OvenPage& frame) {
    // The fade is a graphics effect on the page, so a page that still has one is not ready; no
    // page at all counts as not shown.
    const QWidget* page = frame.childStack()->currentPage();
    return page && !page->graphicsEffect();
}

// With the pointer away from the bar, so that no button shows its hover look.
inline bool savePicture(OvenPage& frame, const QString& name) {
    QTest::mouseMove(&frame, frame.rect().center());
    return screenshot::save(&frame, name);
}

} // namespace oven_frame

using namespace oven_frame;

// The oven frame with the scope, the language switch and the router behind it, and the steps
// its tests share.
class OvenFrameTestCase : public BackendTestCase {
protected:
    void setUp() override;
    void tearDown() override;
    // The default size gives the desktop layout; a width below 600, such as 400, gives the mobile
    // one.
    OvenPage* openFrame(const QString& child, QSize size = QSize(1280, 800));
    void logInWith(const AuthenticatedUser& user);
    void logInDemo(const QString& name);
    void loadOrganisation();
    void loadOvensOfStore(qint64 storeId);
    std::optional<qint64> currentOvenId() const;
    std::optional<qint64> settingsOvenId() const;
    QString appCubitLanguage() const;
    int settingsRequests(qint64 ovenId) const;
    void chooseOven(const QString& name);
    void waitForReport(const QString& childPath);

    // Declared in the order of building, since members are destroyed in reverse: the frame goes
    // first and the scope last.
    std::unique_ptr<AppScope> m_scope;
    std::unique_ptr<LanguageSwitch> m_languageSwitch;
    std::unique_ptr<AppRouter> m_router;
    std::unique_ptr<OvenPage> m_frame;
};
