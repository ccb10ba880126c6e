#pragma once

// Folder ui/features/oven: the navigation frame (bar, drawer, child pages), not the ovens.

#include <QWidget>

class AppNavigationDrawer;
class AppScope;
class LayoutModeWatcher;
class Navigator;
class OvenAppBar;
class RouteStack;

// The "/oven" navigation frame: the bar on top, the drawer at the left (desktop only) and
// the nested stack of child pages, which fades each new child in. Every child that becomes
// current is reported, after the frame in which it did, to the bar, the drawer and
// AppCubit::setCurrentPath. While the frame is open, the current oven's settings are loaded
// whenever another oven becomes current.
//
// Child pages are keyed by their path: a path stands at most once in the stack, and
// navigating to a path already there goes back to that page instead of stacking a copy.
class OvenPage : public QWidget {
    Q_OBJECT
public:
    // Empty until the router (or a test) pushes the first child; the navigator builds each
    // child page and names the frame's child routes.
    OvenPage(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);

    // The frame around context, or nullptr outside one; child pages navigate through it.
    static OvenPage* of(const QWidget* context);

    void pushChild(const QString& childPath);
    // In place of the current child: the stack does not grow.
    void replaceChild(const QString& childPath);
    // That child alone, as the bar's buttons and the mobile menu go.
    void goToChild(const QString& childPath);
    QString currentChild() const;
    RouteStack* childStack() const { return m_children; }

    // The child path last reported; empty until the first report.
    QString path() const { return m_path; }
    OvenAppBar* appBar() const { return m_appBar; }
    AppNavigationDrawer* drawer() const { return m_drawer; }

private:
    bool uncover(const QString& childPath);
    void reportCurrentChild(const QString& childPath);
    void applyPath(const QString& childPath);

    AppScope& m_scope;
    Navigator& m_navigator;
    QString m_path;
    OvenAppBar* m_appBar;
    AppNavigationDrawer* m_drawer;
    RouteStack* m_children;
    LayoutModeWatcher* m_layoutMode;
};
