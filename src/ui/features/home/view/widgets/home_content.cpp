#include "ui/features/home/view/widgets/home_content.h"

#include "core/shared/assets/asset_bundle.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/navigation_button.h"

#include <QEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include <array>

namespace {

using Text = QString (AppLocalizationsKeys::*)() const;

struct Tile {
    const char* picture;
    Text title;
    Text subtitle;
    const char* route;
};

// Read row by row.
constexpr std::array<Tile, 4> tileTable{{
    {"assets/images/home_1.jpg", &AppLocalizationsKeys::navigationRecipeLabel,
     &AppLocalizationsKeys::recipeSubtitle, "recipes"},
    {"assets/images/home_2.jpg", &AppLocalizationsKeys::navigationCategoryLabel,
     &AppLocalizationsKeys::categorySubtitle, "recipe_category"},
    {"assets/images/home_3.jpg", &AppLocalizationsKeys::navigationMenuTransferLabel,
     &AppLocalizationsKeys::navigationMenuTransferSubtitle, "menu_transfer"},
    {"assets/images/home_4.jpg", &AppLocalizationsKeys::homeOvenTitle,
     &AppLocalizationsKeys::homeOvenSubtitle, "oven_settings"},
}};

constexpr int gap = 8;
constexpr int tilesPerRow = 2;

} // namespace

HomeContent::HomeContent(bool isMobile, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("HomeContent"));
    if (isMobile)
        buildMenu();
    else
        buildTiles();
}

QList<HomeContent::MenuOption> HomeContent::buildMenuTopOptions(const AppLocalizations& texts) {
    return {{"home", texts.navigationHomeLabel()},
            {"recipes", texts.navigationRecipeLabel()},
            {"recipe_category", texts.navigationCategoryLabel()},
            {"menu_transfer", texts.navigationMenuTransferLabel()},
            {"oven_settings", texts.homeOvenTitle()}};
}

QList<HomeContent::MenuOption> HomeContent::buildMenuBottomOptions(const AppLocalizations& texts) {
    return {{"system_settings", texts.navigationSystemSettingsLabel()},
            {"support", texts.navigationSupportLabel()}};
}

void HomeContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HomeContent::buildTiles() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(gap);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (int index = 0; index < int(tileTable.size()); ++index) {
        const Tile& tile = tileTable[index];
        auto* button = new ImageButton(AssetBundle::path(QLatin1String(tile.picture)),
                                       (texts.*tile.title)(), (texts.*tile.subtitle)(), this);
        button->setObjectName(QStringLiteral("homeTile_") + QLatin1String(tile.route));
        const QString route = QLatin1String(tile.route);
        connect(button, &ImageButton::clicked, this, [this, route] { emit childRequested(route); });
        grid->addWidget(button, index / tilesPerRow, index % tilesPerRow);
        m_tiles.append(button);
    }
    for (int line = 0; line < tilesPerRow; ++line) {
        grid->setRowStretch(line, 1);
        grid->setColumnStretch(line, 1);
    }
}

// The main entries from the top, System Settings and Support at the bottom.
void HomeContent::buildMenu() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const auto addEntries = [&](const QList<MenuOption>& options) {
        for (const MenuOption& option : options) {
            auto* entry = new NavigationButton(option.label, this);
            entry->setObjectName(QStringLiteral("homeEntry_") + option.route);
            const QString route = option.route;
            connect(entry, &NavigationButton::clicked, this,
                    [this, route] { emit childRequested(route); });
            column->addWidget(entry);
            column->addSpacing(gap);
            m_entries.append(entry);
        }
    };
    addEntries(buildMenuTopOptions(texts));
    column->addStretch(1);
    addEntries(buildMenuBottomOptions(texts));
}

void HomeContent::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (int index = 0; index < m_tiles.size(); ++index) {
        m_tiles[index]->setTitle((texts.*tileTable[index].title)());
        m_tiles[index]->setSubtitle((texts.*tileTable[index].subtitle)());
    }
    const QList<MenuOption> options = buildMenuTopOptions(texts) + buildMenuBottomOptions(texts);
    for (int index = 0; index < m_entries.size(); ++index)
        m_entries[index]->setLabel(options.value(index).label);
}
