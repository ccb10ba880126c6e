/*
 * Builds the narrow recipe page as one column and keeps it in step with the recipe cubit. The
 * constructor makes the widgets once; after that render() alone turns the cubit's state into
 * texts, visibility and the shown body page. The page's own buttons do not change these widgets
 * directly: their clicks pass the cubit to recipe_page_actions, and a state change brings render()
 * back. List and editor share one stacked layout, so a selected recipe replaces the list instead
 * of standing beside it.
 */
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"

#include "core/app/app_scope.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_utils.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/features/recipes/view/widgets/recipes_page_header.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/mobile_scaffold.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int breadcrumbHeight = 24;

} // namespace

// The list, editor area and footer are built from m_cubit, which works because the class declares
// that reference before them. Members are initialised in the order of declaration, so it must stay
// first.
RecipesPageMobileLayout::RecipesPageMobileLayout(AppScope& scope, const RecipeSetSlots& pageSlots,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_cubit(*scope.recipeCubit())
    , m_header(new RecipesPageHeader(scope, true, pageSlots, this))
    , m_body(new QStackedLayout)
    , m_list(new RecipeList(m_cubit, true, this))
    , m_content(new RecipeContent(m_cubit, *scope.ovenSettingsCubit(), true, this))
    , m_footer(new RecipesPageFooter(m_cubit, true, pageSlots, this)) {
    setObjectName(QStringLiteral("RecipesPageMobileLayout"));
    m_body->addWidget(m_list);
    m_body->addWidget(m_content);
    auto* body = new QWidget(this);
    body->setLayout(m_body);

    auto* scaffold = new MobileScaffold({m_header}, this);
    scaffold->contentLayout()->setSpacing(8);
    scaffold->addChild(createBreadcrumb());
    scaffold->addChild(createActions(pageSlots));
    scaffold->addChild(body, 1);
    scaffold->addChild(m_footer);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    connect(&m_cubit, &CubitBase::stateChanged, this, &RecipesPageMobileLayout::render);
    // The first render has to come after createBreadcrumb() and createActions(), since it uses the
    // buttons and labels that they make, which are null until then.
    render();
}

QWidget* RecipesPageMobileLayout::createBreadcrumb() {
    auto* line = new QWidget(this);
    line->setFixedHeight(breadcrumbHeight);
    m_breadcrumb = new QPushButton(line);
    m_breadcrumb->setObjectName(QStringLiteral("recipeListBreadcrumb"));
    m_breadcrumb->setFlat(true);
    m_breadcrumb->setCursor(Qt::PointingHandCursor);
    m_breadcrumb->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_breadcrumb->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px 4px;"
                                               " background: transparent; color: %1; }")
                                    .arg(ThemeGetter::colorScheme(this).primary.name()));
    connect(m_breadcrumb, &QPushButton::clicked, this, [this] {
        // Clearing the selection is handed over as a callback, so leaveRecipe decides whether and
        // when it runs. The QPointer turns null if the cubit is destroyed before that, and the
        // callback then does nothing.
        recipe_page_actions::leaveRecipe(this, m_cubit, [cubit = QPointer<RecipeCubit>(&m_cubit)] {
            if (cubit)
                cubit->clearSelectedRecipe();
        });
    });
    m_selectedLabel = new QLabel(line);
    m_selectedLabel->setObjectName(QStringLiteral("selectedRecipeLabel"));
    // A recipe name may contain characters that look like tags; plain text shows them as typed.
    m_selectedLabel->setTextFormat(Qt::PlainText);
    m_selectedLabel->setFont(m_breadcrumb->font());
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_breadcrumb);
    row->addWidget(m_selectedLabel, 1);
    return line;
}

QWidget* RecipesPageMobileLayout::createActions(const RecipeSetSlots& pageSlots) {
    m_actions = new QWidget(this);
    m_actions->setObjectName(QStringLiteral("recipeListActions"));
    auto* row = new QHBoxLayout(m_actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_create = new StyledOutlinedIconButton(QString(), QIcon(), m_actions);
    m_create->setObjectName(QStringLiteral("createNewButton"));
    connect(m_create, &QPushButton::clicked, this,
            [this] { recipe_page_actions::createNew(this, m_cubit); });
    // Invisible while editing is off, yet keeping its place in the row.
    auto* invisible = new QGraphicsOpacityEffect(m_create);
    // The opacity stays at 0 for good. render() switches the whole effect on to hide the button
    // and off to draw it normally.
    invisible->setOpacity(0.0);
    m_create->setGraphicsEffect(invisible);
    m_download = new StyledOutlinedIconButton(QString(), QIcon(), m_actions);
    m_download->setObjectName(QStringLiteral("downloadButton"));
    connect(m_download, &QPushButton::clicked, this,
            [this] { recipe_page_actions::download(this, m_cubit); });
    // Without an import factory this is null and the row holds two buttons. They then share the
    // width equally, as three do otherwise, because each is added with stretch 1.
    QWidget* import = RecipeSetSlots::build(pageSlots.importRecipesFile, m_actions);
    m_create->setFillsWidth(true);
    m_download->setFillsWidth(true);
    row->addWidget(m_create, 1);
    if (import)
        row->addWidget(import, 1);
    row->addWidget(m_download, 1);
    return m_actions;
}

// Reads the answer from the stacked layout, so it tells what the last render() chose and not what
// the cubit holds at this moment.
bool RecipesPageMobileLayout::showsContent() const {
    return m_body->currentWidget() == m_content;
}

// The texts are set in code, so a language change needs a new render() to fetch them again.
void RecipesPageMobileLayout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// Can be called at any time after construction: it sets each value from the current state and
// relies on nothing from the previous call.
void RecipesPageMobileLayout::render() {
    const RecipeCubitState& state = m_cubit.state();
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_breadcrumb->setText(texts.recipeListTitle());
    const auto& selected = state.selectedRecipe;
    // With the label "Bread" the line reads "Recipe List" followed by "/ Bread"; without a
    // selection only the breadcrumb's own text remains.
    m_selectedLabel->setText(selected ? QStringLiteral("/ ") + RecipeUtils::recipeLabel(*selected)
                                      : QString());
    m_actions->setVisible(!selected);
    m_create->setLabel(texts.buttonCreateNew());
    m_create->setEnabled(state.isEditingEnabled);
    // Works opposite to the line above: with editing on, the effect is off and the button shows;
    // with editing off, the effect hides a button that is also disabled. Hiding it with setVisible
    // would let the other buttons move into its place.
    m_create->graphicsEffect()->setEnabled(!state.isEditingEnabled);
    m_download->setLabel(texts.buttonDownload());
    // The two pointers have different types, so both are cast to QWidget for the conditional
    // expression to have one type.
    m_body->setCurrentWidget(selected ? static_cast<QWidget*>(m_content)
                                      : static_cast<QWidget*>(m_list));
}
