/*
 * Holds a page's wide and narrow layouts side by side in a switcher and answers which header and
 * content belong to the one in use. The derived constructor makes the contents and hands them to
 * setContents(), which creates the switcher; header() and shownContent() read it and may be called
 * only after that. Language changes arrive in changeEvent() and go to the derived page's
 * retranslate().
 */
#include "ui/shared/widgets/molecules/tile_page_view.h"

#include "ui/shared/widgets/molecules/layout_switcher.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/tile_page_layout.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

PageHeader* createHeader(const QString& name, QWidget* parent) {
    // The subtitle is an empty text rather than none, so its label counts as visible from the
    // start.
    auto* header = new PageHeader(QString(), QString(), parent);
    header->setObjectName(name);
    return header;
}

} // namespace

// Index 0 is the wide layout's header and index 1 the narrow one's. They share one object name.
TilePageView::TilePageView(const QString& headerName, QWidget* parent)
    : QWidget(parent)
    , m_headers{createHeader(headerName, this), createHeader(headerName, this)} {}

void TilePageView::setContents(QWidget* desktopContent, QWidget* mobileContent) {
    m_desktopContent = desktopContent;
    m_mobileContent = mobileContent;
    auto* mobile = new MobileScaffold({m_headers[1]}, this);
    mobile->contentLayout()->addSpacing(8);
    mobile->addChild(mobileContent, 1);
    m_layouts =
        new LayoutSwitcher(new TilePageLayout(m_headers[0], desktopContent, this), mobile, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_layouts);
}

PageHeader* TilePageView::header() const {
    return m_layouts->isMobileLayout() ? m_headers[1] : m_headers[0];
}

QWidget* TilePageView::shownContent() const {
    return m_layouts->isMobileLayout() ? m_mobileContent : m_desktopContent;
}

void TilePageView::setHeaderTexts(const QString& title, const QString& subtitle) {
    // Both headers get the texts, so the hidden one is already right when the layout switches.
    for (PageHeader* header : m_headers) {
        header->setTitle(title);
        header->setSubtitle(subtitle);
    }
}

void TilePageView::changeEvent(QEvent* event) {
    // This is the one place here that calls retranslate(), so the derived page has to set its
    // first texts itself.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
