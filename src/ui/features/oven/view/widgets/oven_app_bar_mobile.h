#pragma once

#include "ui/shared/navigation/route_entry.h"

#include <QWidget>

class QLabel;
class QToolButton;

// The mobile bar: the menu button back to the home page (the mobile navigation menu), the
// title of the current page and the options button to the user options.
class OvenAppBarMobile : public QWidget {
    Q_OBJECT
public:
    OvenAppBarMobile(QList<RouteEntry> routes, const QString& path, QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // A new path from the frame; the title follows it.
    void setPath(const QString& path);
    bool isHome() const { return m_isHome; }
    QString title() const;

    QToolButton* menuButton() const { return m_menu; }
    QToolButton* optionsButton() const { return m_options; }

signals:
    void childRequested(const QString& childPath);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTitle();
    void goHome();

    QList<RouteEntry> m_routes;
    QString m_path;
    bool m_isHome = true;
    QToolButton* m_menu;
    QLabel* m_title;
    QToolButton* m_options;
};
