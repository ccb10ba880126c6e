#include "ui/features/support/view/widgets/support_content.h"

#include "core/configs/app_config.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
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
    QUrl SupportUrls::*link;
};

constexpr std::array<Tile, 3> tileTable{{
    {"assets/images/support_1.jpg", &AppLocalizationsKeys::supportQaTitle,
     &AppLocalizationsKeys::supportQaSubtitle, &SupportUrls::questions},
    {"assets/images/support_2.jpg", &AppLocalizationsKeys::supportLearnTitle,
     &AppLocalizationsKeys::supportLearnSubtitle, &SupportUrls::howTo},
    {"assets/images/support_3.jpg", &AppLocalizationsKeys::supportContactTitle,
     &AppLocalizationsKeys::supportContactSubtitle, &SupportUrls::contact},
}};

struct Entry {
    Text label;
    QUrl SupportUrls::*link;
};

// Shown in capitals.
constexpr std::array<Entry, 4> menuTable{{
    {&AppLocalizationsKeys::supportQaTitle, &SupportUrls::questions},
    {&AppLocalizationsKeys::supportLearnTitle, &SupportUrls::howTo},
    {&AppLocalizationsKeys::supportContactTitle, &SupportUrls::contact},
    {&AppLocalizationsKeys::supportAboutTitle, &SupportUrls::catalogue},
}};

constexpr int gap = 8;

} // namespace

SupportContent::SupportContent(bool isMobile, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("SupportContent"));
    if (isMobile)
        buildMenu();
    else
        buildTiles();
    retranslate();
}

void SupportContent::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Two tiles side by side over the contact tile across the whole width.
void SupportContent::buildTiles() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(gap);
    for (int index = 0; index < int(tileTable.size()); ++index) {
        const Tile& tile = tileTable[index];
        auto* button = new ImageButton(AssetBundle::path(QLatin1String(tile.picture)), std::nullopt,
                                       std::nullopt, this);
        button->setObjectName(QStringLiteral("supportTile%1").arg(index + 1));
        connect(button, &ImageButton::clicked, this, [this, link = tile.link] { choose(link); });
        const bool lastRow = index == 2;
        grid->addWidget(button, index / 2, lastRow ? 0 : index % 2, 1, lastRow ? 2 : 1);
        m_tiles.append(button);
    }
    for (int line = 0; line < 2; ++line) {
        grid->setRowStretch(line, 1);
        grid->setColumnStretch(line, 1);
    }
}

void SupportContent::buildMenu() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    for (int index = 0; index < int(menuTable.size()); ++index) {
        auto* entry = new NavigationButton(QString(), this);
        entry->setObjectName(QStringLiteral("supportEntry%1").arg(index + 1));
        connect(entry, &NavigationButton::clicked, this,
                [this, link = menuTable[index].link] { choose(link); });
        column->addWidget(entry);
        m_entries.append(entry);
    }
    column->addStretch(1);
}

void SupportContent::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (int index = 0; index < m_tiles.size(); ++index) {
        m_tiles[index]->setTitle((texts.*tileTable[index].title)());
        m_tiles[index]->setSubtitle((texts.*tileTable[index].subtitle)());
    }
    for (int index = 0; index < m_entries.size(); ++index)
        m_entries[index]->setLabel((texts.*menuTable[index].label)().toUpper());
}

void SupportContent::choose(QUrl SupportUrls::*link) {
    const auto config = ServiceRegistry::instance().get<AppConfig>();
    emit linkChosen(config ? config->supportUrls().*link : QUrl());
}
