/*
 * Puts the slot-built buttons and the cloud upload button into one page footer and keeps the
 * upload button in step with the recipe cubit. State changes, language changes and the start and
 * end of an upload all run through render(), which works out label, count and enabled state
 * afresh.
 */
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/widgets/cloud_upload_button.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

RecipesPageFooter::RecipesPageFooter(RecipeCubit& cubit, bool isMobile,
                                     const RecipeSetSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_upload(new CloudUploadButton(this)) {
    setObjectName(QStringLiteral("RecipesPageFooter"));
    m_upload->setFillsWidth(isMobile);
    QList<QWidget*> children = pageSlots.buildFooterButtons(this);
    // The loop sees only the slot buttons: m_upload is appended after it and already has its
    // width. A slot widget of another type keeps its own width.
    for (QWidget* button : children) {
        // On a phone the footer's buttons share its width.
        if (auto* shared = qobject_cast<StyledOutlinedIconButton*>(button))
            shared->setFillsWidth(isMobile);
    }
    children.append(m_upload);
    m_footer = new PageFooter(children, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_footer);
    connect(m_upload, &QPushButton::clicked, this, &RecipesPageFooter::upload);
    connect(&m_cubit, &CubitBase::stateChanged, this, &RecipesPageFooter::render);
    // The signal reports only later changes, so the current state is drawn here once.
    render();
}

// One press uploads once: the button stays disabled from the press until the upload dialog
// has closed.
QCoro::Task<> RecipesPageFooter::upload() {
    if (m_isUploading)
        co_return;
    // The footer can be destroyed while the coroutine is suspended. The guarded pointer is then
    // null, and the member writes after the await are skipped.
    QPointer<RecipesPageFooter> self(this);
    m_isUploading = true;
    // m_isUploading is not part of the cubit's state, so changing it emits no signal and the
    // button must be redrawn by hand.
    render();
    co_await recipe_page_actions::upload(this, m_cubit);
    if (!self)
        co_return;
    m_isUploading = false;
    render();
}

void RecipesPageFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void RecipesPageFooter::render() {
    const RecipeCubitState& state = m_cubit.state();
    const qsizetype count = state.changesCount();
    m_upload->setLabel(LocalizationsGetter::of(this).buttonCloudUpload());
    m_upload->setCount(count);
    // With 3 changes while editing the button is enabled; a count of 0, a loading cubit or a
    // running upload is each enough to disable it.
    m_upload->setEnabled(state.isEditingEnabled && count != 0 && !state.isLoading &&
                         !m_isUploading);
}
