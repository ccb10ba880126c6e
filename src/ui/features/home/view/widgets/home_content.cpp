#include "ui/features/home/view/widgets/home_content.h"

#include "core/l10n/app_localizations.h"
#include "core/shared/assets/asset_bundle.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/navigation_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int gap = 8;
constexpr int tilesPerRow = 2;

} // namespace

HomeContent::HomeContent(bool isMobile, const QList<RouteEntry>& routes, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("HomeContent"));
    if (isMobile)
        buildMenu(routes);
    else
        buildTiles(routes);
}

void HomeContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HomeContent::buildTiles(const QList<RouteEntry>& routes) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(gap);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (const RouteEntry& route : routes) {
        if (route.tile.picture.isEmpty())
            continue;
        // Read row by row.
        const int index = int(m_tiles.size());
        auto* button =
            new ImageButton(AssetBundle::path(route.tile.picture), texts.text(route.labelKey),
                            texts.text(route.tile.subtitleKey), this);
        button->setObjectName(QStringLiteral("homeTile_") + route.path);
        connect(button, &ImageButton::clicked, this,
                [this, path = route.path] { emit childRequested(path); });
        grid->addWidget(button, index / tilesPerRow, index % tilesPerRow);
        m_tiles.append(button);
        m_shown.append(route);
    }
    for (int line = 0; line < tilesPerRow; ++line) {
        grid->setRowStretch(line, 1);
        grid->setColumnStretch(line, 1);
    }
}

// The work areas from the top, System Settings and Support at the bottom.
void HomeContent::buildMenu(const QList<RouteEntry>& routes) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const auto addEntries = [&](RouteEntry::Place place) {
        for (const RouteEntry& route : routes) {
            if (!route.isWorkArea() || route.place != place)
                continue;
            auto* entry = new NavigationButton(texts.text(route.labelKey), this);
            entry->setObjectName(QStringLiteral("homeEntry_") + route.path);
            connect(entry, &NavigationButton::clicked, this,
                    [this, path = route.path] { emit childRequested(path); });
            column->addWidget(entry);
            column->addSpacing(gap);
            m_entries.append(entry);
            m_shown.append(route);
        }
    };
    addEntries(RouteEntry::Place::Top);
    column->addStretch(1);
    addEntries(RouteEntry::Place::Bottom);
}

void HomeContent::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (int index = 0; index < m_tiles.size(); ++index) {
        m_tiles[index]->setTitle(texts.text(m_shown[index].labelKey));
        m_tiles[index]->setSubtitle(texts.text(m_shown[index].tile.subtitleKey));
    }
    for (int index = 0; index < m_entries.size(); ++index)
        m_entries[index]->setLabel(texts.text(m_shown[index].labelKey));
}
