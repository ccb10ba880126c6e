#include "ui/features/menu_transfer/view/menu_transfer_page.h"

#include "ui/features/menu_transfer/view/menu_transfer_view.h"

#include <QVBoxLayout>

MenuTransferPage::MenuTransferPage(AppScope& scope,
                                   PreviewDialog::OvenPreviewFactory recipeOvenPreview,
                                   QWidget* parent)
    : QWidget(parent)
    , m_view(new MenuTransferView(scope, std::move(recipeOvenPreview), this)) {
    setObjectName(QStringLiteral("MenuTransferRoute"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}
