/*
 * Creates the MenuTransferView as its own child, passes it the scope and the page slots, and lets
 * it fill the page without margins.
 */
#include "ui/features/menu_transfer/view/menu_transfer_page.h"

#include "ui/features/menu_transfer/view/menu_transfer_view.h"

#include <QVBoxLayout>

MenuTransferPage::MenuTransferPage(AppScope& scope, const MenuTransferPageSlots& pageSlots,
                                   QWidget* parent)
    : QWidget(parent)
    , m_view(new MenuTransferView(scope, pageSlots, this)) {
    setObjectName(QStringLiteral("MenuTransferRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
