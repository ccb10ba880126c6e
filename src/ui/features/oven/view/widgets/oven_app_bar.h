#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QWidget>

class AppScope;
class LayoutModeWatcher;
class OvenAppBarDesktop;
class OvenAppBarMobile;
class QStackedLayout;

// The bar on top of the frame, in its desktop or its mobile form as the window's size asks;
// it follows the window across the mobile threshold.
class OvenAppBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;
    static constexpr int lineWidth = 2;

    // routes: the frame's child routes, whose titles and manual pages the bar shows.
    OvenAppBar(AppScope& scope, const QList<RouteEntry>& routes, const QString& path,
               QWidget* parent = nullptr);

    void setPath(const QString& path);
    bool showsMobile() const;
    OvenAppBarDesktop* desktop() const { return m_desktop; }
    OvenAppBarMobile* mobile() const { return m_mobile; }

signals:
    // A button of the bar asks the frame to go to that child.
    void childRequested(const QString& childPath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showForm(bool isMobile);

    QStackedLayout* m_forms;
    OvenAppBarDesktop* m_desktop;
    OvenAppBarMobile* m_mobile;
    LayoutModeWatcher* m_layoutMode;
};
