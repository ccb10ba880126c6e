/*
 * Shows one step at a time, drawn by render() from m_inputs. The paging buttons do not switch the
 * card themselves: page() finds the neighbour of the selected step and reports its device uuid
 * through the callback, and the card and the indicator follow when the owner calls setInputs()
 * with the new selection. Tile taps take a separate way out, as the settingTapped signal.
 */
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_mobile.h"

#include "core/features/recipes/utils/format_cooking_time.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Upper limit for page(). The indicator text has its own literal 3, which must stay equal to this.
constexpr int stepCount = 3;
constexpr int pagingButtonWidth = 48;
// A fixed width keeps the paging buttons from shifting when the number between them changes.
constexpr int indicatorWidth = 64;

} // namespace

// The paging buttons are created in the initializer list, which works because the QWidget base
// they use as parent and for the theme is already constructed by then.
RecipeOvenPreviewMobile::RecipeOvenPreviewMobile(std::function<void(const QString&)> onPickStep,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_onPickStep(std::move(onPickStep))
    , m_totalLabel(new QLabel(this))
    , m_totalTime(new QLabel(this))
    , m_card(new RecipeStepPanel(false, true, this))
    , m_indicator(new QLabel(this))
    , m_previous(createPagingButton(QStringLiteral("previousStep"), -1))
    , m_next(createPagingButton(QStringLiteral("nextStep"), 1)) {
    setObjectName(QStringLiteral("RecipeOvenPreviewMobile"));
    const AppTextTheme text = ThemeGetter::textTheme(this);
    m_totalLabel->setFont(ThemeGetter::font(this, text.bodyMedium));
    m_totalTime->setObjectName(QStringLiteral("totalCookingTime"));
    m_totalTime->setFont(ThemeGetter::font(this, text.headlineLarge.bold()));
    m_indicator->setObjectName(QStringLiteral("stepIndicator"));
    m_indicator->setFont(ThemeGetter::font(this, text.headlineSmall.bold()));
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setFixedWidth(indicatorWidth);
    connect(m_card, &RecipeStepPanel::tileTapped, this, &RecipeOvenPreviewMobile::settingTapped);

    // The time goes under its caption when the two do not fit beside each other.
    auto* header = new FlowLayout(nullptr, Qt::AlignHCenter | Qt::AlignVCenter);
    header->setSpacing(8);
    m_totalLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    m_totalTime->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    header->addWidget(m_totalLabel);
    header->addWidget(m_totalTime);
    auto* paging = new QHBoxLayout;
    paging->setSpacing(16);
    // Stretches at both ends keep the buttons and the indicator together in the middle.
    paging->addStretch();
    paging->addWidget(m_previous);
    paging->addWidget(m_indicator);
    paging->addWidget(m_next);
    paging->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addLayout(header);
    column->addWidget(m_card, 0, Qt::AlignHCenter);
    column->addSpacing(8);
    column->addLayout(paging);
    setTabOrder(m_previous, m_next);
    render();
}

// The direction, -1 or 1, selects the chevron and is also the offset given to page(), so the arrow
// and the move always agree.
QToolButton* RecipeOvenPreviewMobile::createPagingButton(const QString& objectName, int direction) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setFixedWidth(pagingButtonWidth);
    button->setIconSize(QSize(24, 24));
    button->setIcon(
        AppIcons::icon(direction < 0 ? AppIcons::Glyph::ChevronLeft : AppIcons::Glyph::ChevronRight,
                       ThemeGetter::colorScheme(this).onSurface));
    // QToolButton takes focus only by Tab by default; StrongFocus adds focus by click.
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, this, [this, direction] { page(direction); });
    return button;
}

// Does nothing without a selected step or without a callback.
void RecipeOvenPreviewMobile::page(int direction) {
    const auto& selected = m_inputs.selectedStep;
    if (!selected || !m_onPickStep)
        return;
    // From step 1 going back, the target is 1 - 1 = 0 and the tap is ignored; from step 2 going
    // on, it is 3, which is then looked up in the recipe.
    const qint64 target = selected->stepNumber + direction;
    if (target < 1 || target > stepCount)
        return;
    // A recipe without the neighbouring step stays where it is.
    if (const std::optional<RecipeStep> step = m_inputs.recipe.getStep(target))
        m_onPickStep(step->deviceUuid);
}

void RecipeOvenPreviewMobile::setInputs(const RecipeOvenPreviewInputs& inputs) {
    if (inputs == m_inputs)
        return;
    m_inputs = inputs;
    render();
}

void RecipeOvenPreviewMobile::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// The total comes from the recipe's steps, but the card draws selectedStep itself, not the
// recipe's step of that number.
void RecipeOvenPreviewMobile::render() {
    m_totalLabel->setText(LocalizationsGetter::of(this).recipeTotalCookingTime());
    m_totalTime->setText(formatCookingTime(m_inputs.totalCookingTime()));
    const auto& selected = m_inputs.selectedStep;
    // Without a selection the card is hidden and the indicator reads "0 / 3"; with step 2 selected
    // it reads "2 / 3".
    m_card->setVisible(selected.has_value());
    if (selected) {
        m_card->setInputs(
            {*selected,
             RecipeStepPanel::cardStateOf(*selected, selected, m_inputs.isEditingEnabled,
                                          m_inputs.constraints),
             m_inputs.constraints, m_inputs.temperatureUnit});
    }
    m_indicator->setText(QString::number(selected ? selected->stepNumber : 0) +
                         QStringLiteral(" / 3"));
}
