/*
 * Fills the page with a SupportView, without margins, and hands each link the view reports to the
 * page's own LinkOpener, so the view itself opens nothing.
 */
#include "ui/features/support/view/support_page.h"

#include "ui/features/support/view/support_view.h"

#include <QVBoxLayout>

SupportPage::SupportPage(LinkOpener opener, QWidget* parent)
    : QWidget(parent)
    , m_opener(std::move(opener))
    , m_view(new SupportView(this)) {
    setObjectName(QStringLiteral("SupportRoute"));
    connect(m_view, &SupportView::linkChosen, this,
            [this](const QUrl& link) { m_opener.open(link); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
