/*
 * Builds the menu editor's footer and runs the upload from it. The buttons supplied by the slots
 * and the upload button go into one PageFooter; the cubit's state decides whether uploading is
 * possible, and a click asks for a revision name before the upload starts.
 */
#include "ui/features/category/view/category_page_footer.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/dialogs/category_upload_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/page_slots/recipe_set_slots.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

CategoryPageFooter::CategoryPageFooter(AppScope& scope, bool isMobile,
                                       const RecipeSetSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope) {
    setObjectName(QStringLiteral("categoryPageFooter"));
    // The supplied buttons come first in the list, the upload button last.
    QList<QWidget*> buttons = pageSlots.buildFooterButtons(this);
    // Created without a label; retranslate() sets it below and again at each language change.
    m_upload = new StyledOutlinedIconButton(QString(), QIcon(), this);
    m_upload->setObjectName(QStringLiteral("cloudUploadButton"));
    // On a phone the three buttons share the row, each label on up to two lines.
    m_upload->setMaximumLines(2);
    buttons.append(m_upload);
    for (QWidget* widget : buttons) {
        // A slot may supply another kind of widget, which keeps its own width behaviour.
        if (auto* button = qobject_cast<StyledOutlinedIconButton*>(widget))
            button->setFillsWidth(isMobile);
    }
    m_footer = new PageFooter(buttons, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_footer);
    connect(m_upload, &QPushButton::clicked, this, [this] { handleRevisionAndUpload(); });
    connect(scope.categoryCubit(), &CubitBase::stateChanged, this, &CategoryPageFooter::refresh);
    // Both run once by hand, as neither a language change nor a state change need come before the
    // footer is shown.
    retranslate();
    refresh();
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
    // A running load keeps the button off even while editing is enabled.
    m_upload->setEnabled(state.isEditingEnabled && !state.isLoading);
}

QCoro::Task<> CategoryPageFooter::handleRevisionAndUpload() {
    const QPointer<CategoryPageFooter> self(this);
    const std::optional<QString> name = co_await CreateRevisionDialog::show(this);
    // Without a name nothing is uploaded. If the footer is gone, its scope member must not be read
    // any more.
    if (!name || !self)
        co_return;
    CategoryCubit& cubit = *m_scope.categoryCubit();
    // The upload runs on while its dialog shows it: loading at once, then the outcome.
    const QCoro::Task<bool> upload = cubit.uploadToCloud(*name);
    // The dialog gets the cubit and not the task, so it can follow the upload only through the
    // cubit.
    co_await CategoryUploadDialog::show(this, cubit);
}
