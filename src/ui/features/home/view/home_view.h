#pragma once

#include "ui/shared/navigation/route_entry.h"
#include "ui/shared/widgets/molecules/tile_page_view.h"

class HomeContent;

// The home page's two layouts: the header over the tiles on wide windows, over the
// navigation menu in the mobile page frame on narrow ones.
class HomeView : public TilePageView {
    Q_OBJECT
public:
    explicit HomeView(QList<RouteEntry> routes, QWidget* parent = nullptr);

    // The content of the layout shown now.
    HomeContent* content() const;

signals:
    void childRequested(const QString& childRoute);

protected:
    void retranslate() override;

private:
    HomeContent* createContent(bool isMobile);

    QList<RouteEntry> m_routes;
};
