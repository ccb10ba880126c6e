#include "oven_page.h"

#include "app/app_router.h"
#include "app/app_scope.h"
#include "app/cubit/app_cubit.h"
#include "app/route_stack.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

OvenPage::OvenPage(AppScope& scope, AppRouter& router, const QString& initialChild,
                   QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_router(router)
    , m_children(new RouteStack(RouteStack::Transition::Fade, this)) {
    setObjectName(QStringLiteral("OvenRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_children);
    connect(m_children, &RouteStack::pageBecameCurrent, this,
            [this](const QString& path) { reportCurrentChild(path); });
    pushChild(initialChild);
}

void OvenPage::pushChild(const QString& childPath) {
    if (QWidget* page = createChild(childPath))
        m_children->push(childPath, page);
}

void OvenPage::replaceChild(const QString& childPath) {
    if (QWidget* page = createChild(childPath))
        m_children->replace(childPath, page);
}

QString OvenPage::currentChild() const {
    return m_children->currentPath();
}

QWidget* OvenPage::createChild(const QString& childPath) {
    const QString name = AppRouter::routeName(childPath);
    if (name.isEmpty() || childPath.startsWith('/')) {
        qWarning() << "Unknown child route" << childPath;
        return nullptr;
    }
    return m_router.createPage(name);
}

void OvenPage::reportCurrentChild(const QString& childPath) {
    // Reported after the frame in which the child became current.
    QPointer<OvenPage> self(this);
    QTimer::singleShot(0, this, [self, childPath] {
        if (self)
            self->m_scope.appCubit()->setCurrentPath(childPath);
    });
}
