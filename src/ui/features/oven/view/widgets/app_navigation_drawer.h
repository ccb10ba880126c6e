#pragma once

#include "ui/features/oven/view/widgets/navigation_button_args.h"
#include "ui/shared/navigation/route_entry.h"

#include <QList>
#include <QWidget>

class AuthCubit;
class OvenDrawerButton;
class QToolButton;
class QVBoxLayout;
class QVariantAnimation;

// The desktop drawer at the left of the frame: a toggle between narrow (icons) and wide
// (icons and labels), the routes placed at the top that the user may open, and at the bottom
// those placed there (the system settings and the support). The entry of the current child
// path is highlighted.
class AppNavigationDrawer : public QWidget {
    Q_OBJECT
public:
    static constexpr int collapsedWidth = 60;
    static constexpr int expandedWidth = 240;
    static constexpr int animationMs = 200;

    AppNavigationDrawer(AuthCubit& authCubit, QList<RouteEntry> routes, const QString& path,
                        QWidget* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    bool isExpanded() const { return m_isExpanded; }
    void toggleExpanded();

    // The five work areas, then the administration pages the user holds the view right for.
    QList<NavigationButtonArgs> buildTopNavigationArgs() const;
    QList<NavigationButtonArgs> buildBottomNavigationArgs() const;
    OvenDrawerButton* renderDrawerButtonFromArgs(const NavigationButtonArgs& args);

    // The entries shown now, top group first.
    QList<OvenDrawerButton*> buttons() const { return m_buttons; }
    QToolButton* toggleButton() const { return m_toggle; }

signals:
    // A press on an entry: the frame shows that child in place of the current one.
    void routeChosen(const QString& route);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void fillColumn(QVBoxLayout* column, const QList<NavigationButtonArgs>& entries);
    void showToggle();
    QList<NavigationButtonArgs> buildNavigationArgs(RouteEntry::Place place) const;

    AuthCubit& m_authCubit;
    QList<RouteEntry> m_routes;
    QString m_path;
    bool m_isExpanded = false;
    QToolButton* m_toggle;
    QVBoxLayout* m_top;
    QVBoxLayout* m_bottom;
    QVariantAnimation* m_widthAnimation;
    QList<OvenDrawerButton*> m_buttons;
};
