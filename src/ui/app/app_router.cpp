#include "ui/app/app_router.h"

#include "ui/app/pending_page.h"
#include "ui/app/route_stack.h"
#include "ui/features/login/view/login_page.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/splash/view/splash_page.h"

#include <QHash>

namespace {
const QString ovenPath = QStringLiteral("/oven");
const QString ovenPrefix = QStringLiteral("/oven/");
} // namespace

const QList<AppRouter::Route>& AppRouter::ovenChildren() {
    static const QList<Route> children{
        {"home", "HomeRoute", {}},
        {"recipes", "RecipesRoute", {}},
        {"recipe_category", "CategoryRoute", {}},
        {"menu_transfer", "MenuTransferRoute", {}},
        {"oven_settings", "OvenSettingsRoute", {}},
        {"support", "SupportRoute", {}},
        {"system_settings", "SystemSettingsRoute", {}},
        {"user_options", "UserOptionsRoute", {}},
        {"retail_chains", "RetailChainRoute", {}},
        {"stores", "DashboardRoute", {}},
        {"users", "UsersRoute", {}},
        {"regions", "RegionsRoute", {}},
    };
    return children;
}

const QList<AppRouter::Route>& AppRouter::routes() {
    static const QList<Route> table{
        {ovenPath, "OvenRoute", ovenChildren()},
        {"/login", "LoginRoute", {}},
        {"/splash", "SplashRoute", {}},
    };
    return table;
}

QString AppRouter::initialPath() {
    return QStringLiteral("/splash");
}

QString AppRouter::initialOvenChild() {
    return QStringLiteral("recipes");
}

QString AppRouter::routeName(const QString& path) {
    const QList<Route>& candidates = path.startsWith('/') ? routes() : ovenChildren();
    for (const Route& route : candidates) {
        if (route.path == path)
            return route.name;
    }
    return {};
}

AppRouter::AppRouter(AppScope& scope, QObject* parent)
    : QObject(parent)
    , m_scope(scope)
    , m_stack(new RouteStack(RouteStack::Transition::None)) {
    connect(m_stack, &RouteStack::pageBecameCurrent, this,
            [this] { emit pageBecameCurrent(currentPath()); });
}

AppRouter::~AppRouter() {
    // Until a window takes the pages in, they are the router's.
    if (m_stack && !m_stack->parent())
        delete m_stack;
}

QWidget* AppRouter::view() const {
    return m_stack;
}

void AppRouter::start() {
    push(initialPath());
}

void AppRouter::push(const QString& path) {
    QString stackPath;
    if (QWidget* page = createTopLevelPage(path, &stackPath))
        m_stack->push(stackPath, page);
}

void AppRouter::replace(const QString& path) {
    QString stackPath;
    if (QWidget* page = createTopLevelPage(path, &stackPath))
        m_stack->replace(stackPath, page);
}

void AppRouter::replaceAll(const QString& path) {
    QString stackPath;
    if (QWidget* page = createTopLevelPage(path, &stackPath))
        m_stack->replaceAll(stackPath, page);
}

bool AppRouter::pop() {
    return m_stack->pop();
}

QString AppRouter::currentPath() const {
    if (auto* frame = qobject_cast<OvenPage*>(m_stack->currentPage()))
        return ovenPrefix + frame->currentChild();
    return m_stack->currentPath();
}

QWidget* AppRouter::createTopLevelPage(const QString& path, QString* stackPath) {
    if (path == ovenPath || path.startsWith(ovenPrefix)) {
        QString child = path.mid(ovenPrefix.size());
        if (routeName(child).isEmpty()) {
            qWarning() << "Unknown child route" << path << "- showing" << initialOvenChild();
            child = initialOvenChild();
        }
        *stackPath = ovenPath;
        return new OvenPage(m_scope, *this, child);
    }
    const QString name = routeName(path);
    if (name.isEmpty()) {
        qWarning() << "Unknown route" << path;
        return nullptr;
    }
    *stackPath = path;
    return createPage(name);
}

QWidget* AppRouter::createPage(const QString& routeName) {
    if (routeName == QLatin1String("SplashRoute"))
        return new SplashPage(m_scope, *this);
    if (routeName == QLatin1String("LoginRoute"))
        return new LoginPage(m_scope, *this);
    // Pages whose features are not built yet stand as empty pages under their route names.
    return new PendingPage(routeName);
}
