/*
 * Keeps the help choices in two constant tables, one for each layout, and turns the fitting one
 * into the items of the base class. A choice comes back as an index into the same table, so the
 * order of the rows ties each item to its link.
 */
#include "ui/features/support/view/widgets/support_content.h"

#include "core/configs/app_config.h"
#include "core/foundation/service_registry.h"

#include <array>

namespace {

// The link is a pointer to member: it names which address to read without holding one, so the
// tables can be constexpr.
struct Choice {
    const char* picture;
    const char* titleKey;
    const char* subtitleKey;
    QUrl SupportUrls::*link;
};

// Two tiles side by side over the contact tile across the whole width.
constexpr std::array<Choice, 3> tileTable{{
    {"assets/images/support_1.jpg", "supportQaTitle", "supportQaSubtitle", &SupportUrls::questions},
    {"assets/images/support_2.jpg", "supportLearnTitle", "supportLearnSubtitle",
     &SupportUrls::howTo},
    {"assets/images/support_3.jpg", "supportContactTitle", "supportContactSubtitle",
     &SupportUrls::contact},
}};

constexpr std::array<Choice, 4> menuTable{{
    {"", "supportQaTitle", "", &SupportUrls::questions},
    {"", "supportLearnTitle", "", &SupportUrls::howTo},
    {"", "supportContactTitle", "", &SupportUrls::contact},
    {"", "supportAboutTitle", "", &SupportUrls::catalogue},
}};

template <std::size_t count>
QList<TilePageContent::Item> itemsOf(const std::array<Choice, count>& table, const char* name) {
    // Object names count from 1 while the index counts from 0: the first row of tileTable becomes
    // "supportTile1".
    QList<TilePageContent::Item> items;
    for (std::size_t index = 0; index < count; ++index) {
        items.append({.objectName = QLatin1String(name) + QString::number(index + 1),
                      .picture = QLatin1String(table[index].picture),
                      .titleKey = QLatin1String(table[index].titleKey),
                      .subtitleKey = QLatin1String(table[index].subtitleKey)});
    }
    return items;
}

} // namespace

// The menu entries are shown in capitals.
SupportContent::SupportContent(bool isMobile, QWidget* parent)
    : TilePageContent(isMobile,
                      isMobile ? itemsOf(menuTable, "supportEntry")
                               : itemsOf(tileTable, "supportTile"),
                      Lettering::Capitals, parent)
    , m_isMobile(isMobile) {
    setObjectName(QStringLiteral("SupportContent"));
    connect(this, &TilePageContent::chosen, this, &SupportContent::choose);
}

void SupportContent::choose(int index) {
    // The index is not checked and must be a row of this layout's table: 3 exists in menuTable
    // only.
    QUrl SupportUrls::*link = m_isMobile ? menuTable[index].link : tileTable[index].link;
    const auto config = ServiceRegistry::instance().get<AppConfig>();
    // Without a configuration the signal still goes out, with an empty QUrl.
    emit linkChosen(config ? config->supportUrls().*link : QUrl());
}
