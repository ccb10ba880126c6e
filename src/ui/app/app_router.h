#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AppScope;
class RouteStack;
class QWidget;

// The route table and the top-level navigation: "/splash", "/login" and the "/oven"
// navigation frame, whose children are shown by the frame's own nested stack.
class AppRouter : public QObject {
    Q_OBJECT
public:
    struct Route {
        QString path;
        QString name;
        QList<Route> children;
    };

    static const QList<Route>& routes();
    static const QList<Route>& ovenChildren();
    static QString initialPath();
    static QString initialOvenChild();
    // The route name of a top-level path or of an "/oven" child path; empty when unknown.
    static QString routeName(const QString& path);

    explicit AppRouter(AppScope& scope, QObject* parent = nullptr);
    ~AppRouter() override;

    QWidget* view() const;
    void start();

    void push(const QString& path);
    void replace(const QString& path);
    void replaceAll(const QString& path);
    bool pop();

    // Full path of the page on top, "/oven/<child>" inside the frame.
    QString currentPath() const;

    QWidget* createPage(const QString& routeName);

signals:
    void pageBecameCurrent(const QString& path);

private:
    QWidget* createTopLevelPage(const QString& path, QString* stackPath);

    AppScope& m_scope;
    QPointer<RouteStack> m_stack;
};
