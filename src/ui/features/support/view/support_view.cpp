#include "ui/features/support/view/support_view.h"

#include "ui/features/support/view/widgets/support_content.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/tile_page_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int versionPixelSize = 12;

// "v", a gap of 4 and the version, in small label text.
QWidget* versionLabel(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("versionLabel"));
    QFont font = parent->font();
    font.setPixelSize(versionPixelSize);
    font.setWeight(QFont::Medium);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (const QString& text : {QStringLiteral("v"), QString::fromLatin1(SupportView::version)}) {
        auto* label = new QLabel(text, box);
        label->setFont(font);
        row->addWidget(label);
    }
    return box;
}

} // namespace

SupportView::SupportView(QWidget* parent)
    : QWidget(parent)
    , m_desktopHeader(createHeader())
    , m_mobileHeader(createHeader())
    , m_desktopContent(createContent(false))
    , m_mobileContent(createContent(true)) {
    setObjectName(QStringLiteral("SupportView"));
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

SupportContent* SupportView::content() const {
    return m_layouts->isMobileLayout() ? m_mobileContent : m_desktopContent;
}

PageHeader* SupportView::header() const {
    return m_layouts->isMobileLayout() ? m_mobileHeader : m_desktopHeader;
}

void SupportView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

PageHeader* SupportView::createHeader() {
    auto* header = new PageHeader(QString(), QString(), this);
    header->setObjectName(QStringLiteral("supportHeader"));
    header->addAction(versionLabel(header));
    return header;
}

SupportContent* SupportView::createContent(bool isMobile) {
    auto* content = new SupportContent(isMobile, this);
    connect(content, &SupportContent::linkChosen, this, &SupportView::linkChosen);
    return content;
}

void SupportView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (PageHeader* header : {m_desktopHeader, m_mobileHeader}) {
        header->setTitle(texts.navigationSupportLabel());
        header->setSubtitle(texts.supportSubtitle());
    }
}
