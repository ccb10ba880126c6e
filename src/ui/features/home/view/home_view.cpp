#include "ui/features/home/view/home_view.h"

#include "ui/features/home/view/widgets/home_content.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/tile_page_layout.h"

#include <QEvent>
#include <QVBoxLayout>

HomeView::HomeView(QWidget* parent)
    : QWidget(parent)
    , m_desktopHeader(createHeader())
    , m_mobileHeader(createHeader())
    , m_desktopContent(createContent(false))
    , m_mobileContent(createContent(true)) {
    setObjectName(QStringLiteral("HomeView"));
    auto* mobile = new MobileScaffold({m_mobileHeader}, this);
    mobile->contentLayout()->addSpacing(8);
    mobile->addChild(m_mobileContent, 1);
    m_layouts = new LayoutSwitcher(new TilePageLayout(m_desktopHeader, m_desktopContent, this),
                                   mobile, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_layouts);
    retranslate();
}

HomeContent* HomeView::content() const {
    return m_layouts->isMobileLayout() ? m_mobileContent : m_desktopContent;
}

PageHeader* HomeView::header() const {
    return m_layouts->isMobileLayout() ? m_mobileHeader : m_desktopHeader;
}

void HomeView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

PageHeader* HomeView::createHeader() {
    auto* header = new PageHeader(QString(), QString(), this);
    header->setObjectName(QStringLiteral("homeHeader"));
    return header;
}

HomeContent* HomeView::createContent(bool isMobile) {
    auto* content = new HomeContent(isMobile, this);
    connect(content, &HomeContent::childRequested, this, &HomeView::childRequested);
    return content;
}

void HomeView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (PageHeader* header : {m_desktopHeader, m_mobileHeader}) {
        header->setTitle(texts.navigationHomeLabel());
        header->setSubtitle(texts.supportSubtitle());
    }
}
