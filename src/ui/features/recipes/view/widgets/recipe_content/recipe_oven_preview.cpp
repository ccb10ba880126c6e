/*
 * Shows the oven preview of a recipe in a desktop or a mobile form, switching as the layout mode
 * changes. Inputs flow down through setInputs(), which keeps a copy and passes it to the shown
 * form. Choices flow back through callbacks to the cubit, or as a signal that asks the owner for
 * an edit dialog. Without a cubit the same widget serves as a read-only preview.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_mobile.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/widgets/molecules/shown_page_layout.h"

RecipeOvenPreview::RecipeOvenPreview(RecipeCubit* cubit, bool showSettings, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_layouts(new ShownPageLayout(this)) {
    setObjectName(QStringLiteral("RecipeOvenPreview"));
    // Both forms share this callback. The cubit is null in a read-only preview, and picking a step
    // then does nothing.
    const auto pickStep = [this](const QString& deviceUuid) {
        if (m_cubit)
            m_cubit->selectStep(deviceUuid);
    };
    m_desktop = new RecipeOvenPreviewDesktop(
        showSettings, pickStep,
        [this](const RecipeAction& action) {
            if (m_cubit)
                m_cubit->updateSelectedStep(action);
        },
        this);
    m_mobile = new RecipeOvenPreviewMobile(pickStep, this);
    // The mobile form only reports which setting was tapped, and the signal is passed on as it is.
    // The desktop form instead hands over finished changes through its callback above.
    connect(m_mobile, &RecipeOvenPreviewMobile::settingTapped, this,
            &RecipeOvenPreview::editDialogRequested);
    m_layouts->addWidget(m_desktop);
    m_layouts->addWidget(m_mobile);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            &RecipeOvenPreview::showLayout);
    showLayout();
}

// Shows the recipe at step 1 with editing off, no settings and no temperature unit. No cubit is
// attached, so the preview stays on the inputs given here unless the caller sets others.
QWidget* RecipeOvenPreview::createReadOnly(const Recipe& recipe, QWidget* parent) {
    auto* preview = new RecipeOvenPreview(nullptr, false, parent);
    preview->setInputs({recipe, recipe.getStep(1), false, {}, std::nullopt});
    return preview;
}

bool RecipeOvenPreview::isMobileLayout() const {
    return m_layouts->currentWidget() == m_mobile;
}

void RecipeOvenPreview::setInputs(const RecipeOvenPreviewInputs& inputs) {
    // The copy is kept for the form that is hidden now; showLayout() hands it over on the next
    // switch.
    m_inputs = inputs;
    // Only the shown form follows each change; the other catches up when it is shown.
    if (isMobileLayout())
        m_mobile->setInputs(inputs);
    else
        m_desktop->setInputs(inputs);
}

void RecipeOvenPreview::showLayout() {
    const bool isMobile = m_layoutMode->isMobile();
    QWidget* shown = isMobile ? static_cast<QWidget*>(m_mobile) : static_cast<QWidget*>(m_desktop);
    QWidget* hidden = isMobile ? static_cast<QWidget*>(m_desktop) : static_cast<QWidget*>(m_mobile);
    // Only the shown form's size counts.
    hidden->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    shown->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_layouts->setCurrentWidget(shown);
    // Must follow setCurrentWidget(), because setInputs() picks its target by the current widget.
    // Called earlier, it would update the form being hidden and leave the new one with old inputs.
    setInputs(m_inputs);
}
