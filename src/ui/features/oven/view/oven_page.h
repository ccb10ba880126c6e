#pragma once

#include <QWidget>

class AppRouter;
class AppScope;
class RouteStack;

// The "/oven" navigation frame: hosts the child pages in a nested stack that fades
// each new child in, and reports every child that becomes current.
class OvenPage : public QWidget {
    Q_OBJECT
public:
    OvenPage(AppScope& scope, AppRouter& router, const QString& initialChild,
             QWidget* parent = nullptr);

    void pushChild(const QString& childPath);
    void replaceChild(const QString& childPath);
    QString currentChild() const;
    RouteStack* childStack() const { return m_children; }

private:
    QWidget* createChild(const QString& childPath);
    void reportCurrentChild(const QString& childPath);

    AppScope& m_scope;
    AppRouter& m_router;
    RouteStack* m_children;
};
