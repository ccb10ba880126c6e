/*
 * Turns paths into pages by looking them up in the route table and calling the factory of the row
 * found. push, replace and replaceAll first have createTopLevelPage build the page, with its child
 * already in place, and touch the stack only when a page came back, so an unknown route leaves the
 * current page showing. Child pages take the way from path to name to row: createChild asks
 * routeName, then createPage.
 */
#include "ui/app/app_router.h"

#include "ui/app/app_routes.h"
#include "ui/shared/navigation/route_stack.h"

#include <QDebug>

namespace {

// The result points into the list passed in, so that list must outlive it; the route table is
// static and does.
const AppRoute* findIn(const QList<AppRoute>& rows, const QString& path) {
    for (const AppRoute& row : rows) {
        if (row.path == path)
            return &row;
    }
    return nullptr;
}

// Goes depth first, a row before its children, and the first match wins, so a name used twice
// would hide the later row.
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

// A page with child routes (the navigation frame) holds their stack as a direct child; the
// router opens it at a child and reads its current child there, knowing nothing else of it.
RouteStack* childStackOf(const QWidget* page) {
    return page ? page->findChild<RouteStack*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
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
    // The leading slash chooses the lookup: "/oven" is sought among the top-level rows, "home"
    // among the children. A full path such as "/oven/home" equals no row's path and gives an empty
    // name.
    const AppRoute* row = path.startsWith('/') ? findIn(routes(), path) : findChildRoute(path);
    return row ? row->name : QString();
}

const QList<RouteEntry>& AppRouter::childRouteEntries() {
    static const QList<RouteEntry> entries = [] {
        QList<RouteEntry> children;
        for (const AppRoute& row : routes()) {
            // Appending to a list of RouteEntry copies just that base part of the row; factory and
            // children stay behind.
            for (const AppRoute& child : row.children)
                children.append(child);
        }
        return children;
    }();
    return entries;
}

AppRouter::AppRouter(AppScope& scope, QObject* parent)
    : QObject(parent)
    , m_scope(scope)
    , m_stack(new RouteStack(RouteStack::Transition::None)) {
    connect(m_stack, &RouteStack::pageBecameCurrent, this,
            [this] { emit pageBecameCurrent(currentPath()); });
}

// The QPointer reads null once a window has destroyed the stack, so it is not deleted twice.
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
    if (const RouteStack* children = childStackOf(m_stack->currentPage()))
        return m_stack->currentPath() + '/' + children->currentPath();
    return m_stack->currentPath();
}

QWidget* AppRouter::createPage(const QString& routeName) {
    const AppRoute* row = findByName(routes(), routeName);
    return row && row->factory ? row->factory(m_scope, *this) : nullptr;
}

const QList<RouteEntry>& AppRouter::childRoutes() const {
    return childRouteEntries();
}

QWidget* AppRouter::createChild(const QString& childPath) {
    // A leading slash is refused here because routeName would otherwise find top-level rows too,
    // and "/login" would open inside the frame.
    const QString name = childPath.startsWith('/') ? QString() : routeName(childPath);
    if (name.isEmpty()) {
        qWarning() << "Unknown child route" << childPath;
        return nullptr;
    }
    return createPage(name);
}

// "/oven/home" opens the frame's row and hands it the child; "/oven" alone its initial child.
QWidget* AppRouter::createTopLevelPage(const QString& path, QString* stackPath) {
    // The search starts behind the leading slash: in "/oven/home" it finds index 5, which gives
    // "/oven" and "home".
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
    // The stack is looked up right after the factory returns, so a page with child routes must
    // create it in its constructor.
    RouteStack* children = row->children.isEmpty() ? nullptr : childStackOf(page);
    if (QWidget* childPage = children ? createChild(child) : nullptr)
        children->push(child, childPage);
    *stackPath = row->path;
    // The stack gets "/oven" and not "/oven/home", because currentPath() appends the child itself.
    return page;
}
