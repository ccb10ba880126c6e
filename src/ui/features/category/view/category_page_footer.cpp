#include "ui/features/category/view/category_page_footer.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/dialogs/category_upload_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

CategoryPageFooter::CategoryPageFooter(AppScope& scope, bool isMobile, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_isMobile(isMobile)
    , m_sendSlot(createSlot(QStringLiteral("sendButtonPlace")))
    , m_saveSlot(createSlot(QStringLiteral("saveButtonPlace")))
    , m_upload(new StyledOutlinedIconButton(QString(), QIcon(), this))
    , m_footer(new PageFooter({m_sendSlot, m_saveSlot, m_upload}, this)) {
    setObjectName(QStringLiteral("categoryPageFooter"));
    m_upload->setObjectName(QStringLiteral("cloudUploadButton"));
    // On a phone the buttons of the two places share the row; the upload text keeps one line
    // there, for the row has no height for a second.
    if (isMobile) {
        m_upload->setFillsWidth(true);
        m_upload->setMaximumLines(1);
        for (QWidget* widget : {m_sendSlot, m_saveSlot})
            widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        m_upload->setMaximumLines(2);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_footer);
    connect(m_upload, &QPushButton::clicked, this, [this] { handleRevisionAndUpload(); });
    connect(scope.categoryCubit(), &CubitBase::stateChanged, this, &CategoryPageFooter::refresh);
    retranslate();
    refresh();
}

QWidget* CategoryPageFooter::createSlot(const QString& objectName) {
    auto* slot = new QWidget(this);
    slot->setObjectName(objectName);
    auto* layout = new QHBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    // Empty until its button comes.
    slot->hide();
    return slot;
}

void CategoryPageFooter::placeSendButton(QWidget* button) {
    place(m_sendSlot, button);
}

void CategoryPageFooter::placeSaveButton(QWidget* button) {
    place(m_saveSlot, button);
}

void CategoryPageFooter::place(QWidget* slot, QWidget* button) {
    slot->layout()->addWidget(button);
    slot->show();
}

void CategoryPageFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CategoryPageFooter::retranslate() {
    m_upload->setLabel(LocalizationsGetter::of(this).buttonCloudUpload());
}

void CategoryPageFooter::refresh() {
    const CategoryCubitState& state = m_scope.categoryCubit()->state();
    m_upload->setEnabled(state.isEditingEnabled && !state.isLoading);
}

QCoro::Task<> CategoryPageFooter::handleRevisionAndUpload() {
    const QPointer<CategoryPageFooter> self(this);
    const std::optional<QString> name = co_await CreateRevisionDialog::show(this);
    if (!name || !self)
        co_return;
    CategoryCubit& cubit = *m_scope.categoryCubit();
    // The upload runs on while its dialog shows it: loading at once, then the outcome.
    const QCoro::Task<bool> upload = cubit.uploadToCloud(*name);
    co_await CategoryUploadDialog::show(this, cubit);
}
