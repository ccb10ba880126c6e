/*
 * Builds the frame of bar, drawer and child stack and turns navigation requests into changes of
 * that stack. Pushing, replacing and going to a child each try uncover() first and ask the
 * navigator for a new page only when the path is not stacked yet. The stack then announces its
 * current page, and that report, one turn of the event loop later, hands the path to the bar, the
 * drawer and the app cubit. Navigation methods therefore never set the path themselves, and path()
 * can briefly lag behind currentChild().
 */
#include "ui/features/oven/view/oven_page.h"

#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/navigation/navigator.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/utils/current_oven_settings_loader.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

OvenPage::OvenPage(AppScope& scope, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_navigator(navigator)
    , m_appBar(new OvenAppBar(scope, navigator.childRoutes(), QString(), this))
    , m_drawer(
          new AppNavigationDrawer(*scope.authCubit(), navigator.childRoutes(), QString(), this))
    , m_children(new RouteStack(RouteStack::Transition::Fade, this))
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("OvenRoute"));
    // Not kept in a member: the page is its parent, so it lives exactly as long as the frame.
    new CurrentOvenSettingsLoader(*scope.ovenCubit(), *scope.ovenSettingsCubit(), this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_drawer);
    row->addWidget(m_children, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_appBar);
    layout->addLayout(row, 1);

    connect(m_children, &RouteStack::pageBecameCurrent, this,
            [this](const QString& path) { reportCurrentChild(path); });
    connect(m_drawer, &AppNavigationDrawer::routeChosen, this, &OvenPage::replaceChild);
    connect(m_appBar, &OvenAppBar::childRequested, this, &OvenPage::goToChild);
    // The drawer belongs to the desktop layout only.
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, m_drawer,
            [this](bool isMobile) { m_drawer->setVisible(!isMobile); });
    // The signal tells of later changes, so the first state is set by hand.
    m_drawer->setVisible(!m_layoutMode->isMobile());
}

OvenPage* OvenPage::of(const QWidget* context) {
    // The search begins at the parent, so a frame passed as context does not find itself.
    for (QWidget* widget = context ? context->parentWidget() : nullptr; widget;
         widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<OvenPage*>(widget))
            return frame;
    }
    return nullptr;
}

void OvenPage::pushChild(const QString& childPath) {
    if (uncover(childPath))
        return;
    // Without a page from the navigator the stack stays as it is.
    if (QWidget* page = m_navigator.createChild(childPath))
        m_children->push(childPath, page);
}

void OvenPage::replaceChild(const QString& childPath) {
    if (uncover(childPath))
        return;
    if (QWidget* page = m_navigator.createChild(childPath))
        m_children->replace(childPath, page);
}

void OvenPage::goToChild(const QString& childPath) {
    if (uncover(childPath))
        return;
    if (QWidget* page = m_navigator.createChild(childPath))
        m_children->replaceAll(childPath, page);
}

QString OvenPage::currentChild() const {
    return m_children->currentPath();
}

// Goes back to the child when it is in the stack already; the pages above it are dropped.
bool OvenPage::uncover(const QString& childPath) {
    // Checked before popping, as the loop below would otherwise drop pages in search of a path
    // that is not there. With a, b, c stacked, asking for a pops c and then b.
    if (!m_children->paths().contains(childPath))
        return false;
    while (m_children->currentPath() != childPath && m_children->pop()) {
    }
    return true;
}

// The path is captured by value, so two changes in quick succession are reported one after the
// other, each with its own path. With the page as the timer's context, a report still waiting is
// dropped when the page is destroyed.
void OvenPage::reportCurrentChild(const QString& childPath) {
    // Reported after the frame in which the child became current.
    QTimer::singleShot(0, this, [this, childPath] { applyPath(childPath); });
}

void OvenPage::applyPath(const QString& childPath) {
    m_path = childPath;
    m_appBar->setPath(childPath);
    m_drawer->setPath(childPath);
    m_scope.appCubit()->setCurrentPath(childPath);
}
