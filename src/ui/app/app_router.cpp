#include "ui/app/app_router.h"

#include "ui/app/app_routes.h"
#include "ui/app/child_route_host.h"
#include "ui/app/route_stack.h"

#include <QDebug>

namespace {

const AppRoute* findIn(const QList<AppRoute>& rows, const QString& path) {
    for (const AppRoute& row : rows) {
        if (row.path == path)
            return &row;
    }
    return nullptr;
}

const AppRoute* findByName(const QList<AppRoute>& rows, const QString& name) {
    for (const AppRoute& row : rows) {
        if (row.name == name)
            return &row;
        if (const AppRoute* child = findByName(row.children, name))
            return child;
    }
    return nullptr;
}

// A child path ("home") belongs to the top-level route whose children hold it.
const AppRoute* findChildRoute(const QString& childPath) {
    for (const AppRoute& row : AppRouter::routes()) {
        if (const AppRoute* child = findIn(row.children, childPath))
            return child;
    }
    return nullptr;
}

QString initialChildOf(const AppRoute& row) {
    for (const AppRoute& child : row.children) {
        if (child.isInitial)
            return child.path;
    }
    return row.children.isEmpty() ? QString() : row.children.first().path;
}

} // namespace

const QList<AppRoute>& AppRouter::routes() {
    return appRoutes();
}

QString AppRouter::initialPath() {
    for (const AppRoute& row : routes()) {
        if (row.isInitial)
            return row.path;
    }
    return routes().first().path;
}

QString AppRouter::routeName(const QString& path) {
    const AppRoute* row = path.startsWith('/') ? findIn(routes(), path) : findChildRoute(path);
    return row ? row->name : QString();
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
    if (const auto* host = dynamic_cast<const ChildRouteHost*>(m_stack->currentPage()))
        return m_stack->currentPath() + '/' + host->currentChild();
    return m_stack->currentPath();
}

QWidget* AppRouter::createPage(const QString& routeName) {
    const AppRoute* row = findByName(routes(), routeName);
    return row && row->factory ? row->factory(m_scope, *this) : nullptr;
}

// "/oven/home" opens the frame's row and hands it the child; "/oven" alone its initial child.
QWidget* AppRouter::createTopLevelPage(const QString& path, QString* stackPath) {
    const qsizetype childStart = path.indexOf('/', 1);
    const QString top = childStart < 0 ? path : path.left(childStart);
    QString child = childStart < 0 ? QString() : path.mid(childStart + 1);
    const AppRoute* row = findIn(routes(), top);
    if (!row || (row->children.isEmpty() && childStart >= 0)) {
        qWarning() << "Unknown route" << path;
        return nullptr;
    }
    if (!row->children.isEmpty() && !findIn(row->children, child)) {
        if (!child.isEmpty())
            qWarning() << "Unknown child route" << path << "- showing" << initialChildOf(*row);
        child = initialChildOf(*row);
    }
    QWidget* page = row->factory(m_scope, *this);
    if (auto* host = dynamic_cast<ChildRouteHost*>(page))
        host->pushChild(child);
    *stackPath = row->path;
    return page;
}
