/*
 * Creates one content for the wide layout and one for the narrow layout from the same routes and
 * hands both to the base class. A choice in either is forwarded through childRequested().
 */
#include "ui/features/home/view/home_view.h"

#include "ui/features/home/view/widgets/home_content.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

HomeView::HomeView(QList<RouteEntry> routes, QWidget* parent)
    : TilePageView(QStringLiteral("homeHeader"), parent)
    , m_routes(std::move(routes)) {
    setObjectName(QStringLiteral("HomeView"));
    setContents(createContent(false), createContent(true));
    retranslate();
}

HomeContent* HomeView::content() const {
    // The cast holds because setContents() is given only what createContent() makes, and that is a
    // HomeContent both times.
    return static_cast<HomeContent*>(shownContent());
}

HomeContent* HomeView::createContent(bool isMobile) {
    auto* content = new HomeContent(isMobile, m_routes, this);
    connect(content, &HomeContent::childRequested, this, &HomeView::childRequested);
    return content;
}

void HomeView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setHeaderTexts(texts.navigationHomeLabel(), texts.supportSubtitle());
}
