#pragma once

#include "core/l10n/app_localizations.h"

#include <QList>
#include <QWidget>

class ImageButton;
class NavigationButton;

// Where the home page leads: four picture tiles on the wide layout, the application's
// navigation menu on the narrow one. Each choice emits childRequested() with its child route.
class HomeContent : public QWidget {
    Q_OBJECT
public:
    struct MenuOption {
        QString route;
        QString label;
        bool operator==(const MenuOption&) const = default;
    };

    HomeContent(bool isMobile, QWidget* parent = nullptr);

    static QList<MenuOption> buildMenuTopOptions(const AppLocalizations& texts);
    static QList<MenuOption> buildMenuBottomOptions(const AppLocalizations& texts);

    QList<ImageButton*> tiles() const { return m_tiles; }
    QList<NavigationButton*> menuEntries() const { return m_entries; }

signals:
    void childRequested(const QString& childRoute);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildTiles();
    void buildMenu();
    void retranslate();

    QList<ImageButton*> m_tiles;
    QList<NavigationButton*> m_entries;
};
