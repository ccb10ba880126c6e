/*
 * Keeps a list panel and an empty page in one stack and brings both in line with the cubit's
 * state. Mouse clicks from the delegate and keys from the event filter meet in toggleCheck() and
 * select(), which pass the row's device uuid on to the cubit or the page actions. Each
 * stateChanged then runs render(), which syncs the model first and derives the visible page, the
 * buttons and the column width. The mobile form has no title, no pictures and no column width of
 * its own.
 */
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_delegate.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int iconSize = 24;
constexpr int rowGap = 4;

// The button comes without an icon: createTopLine() sets the one for delete, render() the one for
// the filter.
QToolButton* iconButton(const QString& objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

// The cubit is held by reference and has to outlive the list. Members are initialized in the order
// of their declaration, so m_panel and m_emptyPage must stay declared before the widgets that take
// them as parent.
RecipeList::RecipeList(RecipeCubit& cubit, bool isMobile, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_isMobile(isMobile)
    , m_pages(new QStackedLayout(this))
    , m_panel(new QFrame(this))
    , m_title(new QLabel(m_panel))
    , m_delete(iconButton(QStringLiteral("recipeListDelete"), m_panel))
    , m_filter(iconButton(QStringLiteral("recipeListFilter"), m_panel))
    , m_view(new QListView(m_panel))
    , m_model(new RecipeListModel(this))
    , m_delegate(new RecipeListDelegate(!isMobile, this))
    , m_emptyPage(new QWidget(this))
    , m_empty(new QLabel(m_emptyPage)) {
    setObjectName(QStringLiteral("RecipeList"));
    m_panel->setObjectName(QStringLiteral("recipeListPanel"));
    m_panel->setStyleSheet(
        QStringLiteral("QFrame#recipeListPanel { background-color: %1; border-radius: 8px; }")
            .arg(ThemeGetter::colorScheme(this).surfaceVariant.name()));

    m_view->setObjectName(QStringLiteral("recipeListView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // The view may measure one row for all of them, which holds because the delegate's size hint
    // does not look at the index.
    m_view->setUniformItemSizes(true);
    m_view->setSpacing(rowGap / 2);
    // The highlighted row comes from the cubit's state through the model, not from the view's own
    // selection. The view still has a current row for the keyboard.
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setMouseTracking(true);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->viewport()->setAutoFillBackground(false);
    m_view->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // Filtering on the view gets the keys before QListView handles them.
    m_view->installEventFilter(this);
    connect(m_delegate, &RecipeListDelegate::checkClicked, this, &RecipeList::toggleCheck);
    connect(m_delegate, &RecipeListDelegate::rowClicked, this, &RecipeList::select);

    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(createTopLine());
    column->addWidget(m_view, 1);

    m_empty->setObjectName(QStringLiteral("noRecipesAvailable"));
    m_empty->setAlignment(Qt::AlignCenter);
    auto* emptyLayout = new QVBoxLayout(m_emptyPage);
    emptyLayout->addWidget(m_empty);
    m_pages->addWidget(m_panel);
    m_pages->addWidget(m_emptyPage);

    connect(m_delete, &QToolButton::clicked, this,
            [this] { recipe_page_actions::deleteChecked(this, m_cubit); });
    connect(m_filter, &QToolButton::clicked, this,
            [this] { recipe_page_actions::filter(this, m_cubit); });
    connect(&m_cubit, &CubitBase::stateChanged, this, &RecipeList::render);
    // render() sets the maximum width only when it changes, so the starting value has to be
    // applied here.
    if (!m_isMobile) {
        setMinimumWidth(leastWidth);
        setMaximumWidth(m_columnWidth);
    }
    render();
}

QWidget* RecipeList::createTopLine() {
    auto* line = new QWidget(m_panel);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    // When the title is hidden on mobile, the stretch after it still keeps the buttons at the
    // right edge.
    m_title->setVisible(!m_isMobile);
    // The least column beside the open drawer has no room for a long title on one line.
    m_title->setWordWrap(true);
    row->addWidget(m_title);
    row->addStretch();
    m_delete->setIcon(
        AppIcons::icon(AppIcons::Glyph::DeleteOutline, ThemeGetter::colorScheme(this).onSurface));
    row->addWidget(m_delete);
    row->addWidget(m_filter);
    return line;
}

bool RecipeList::showsPanel() const {
    return m_pages->currentWidget() == m_panel;
}

// The delegate reports check clicks only while editing, but Space arrives here in either mode, so
// the lock is tested again.
void RecipeList::toggleCheck(const QModelIndex& index) {
    if (m_cubit.state().isEditingEnabled)
        m_cubit.registerRecipeCheck(index.data(RecipeListModel::DeviceUuidRole).toString());
}

void RecipeList::select(const QModelIndex& index) {
    recipe_page_actions::selectRecipe(this, m_cubit,
                                      index.data(RecipeListModel::DeviceUuidRole).toString());
}

// Space ticks the current row while editing; Enter selects it.
bool RecipeList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_view->currentIndex();
        // Without a current row the key goes on to the view. Space on a current row is consumed
        // even when editing is off and nothing gets ticked.
        if (current.isValid() && key == Qt::Key_Space) {
            toggleCheck(current);
            return true;
        }
        // Key_Return is the main key and Key_Enter the one on the keypad.
        if (current.isValid() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            select(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecipeList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void RecipeList::render() {
    const RecipeCubitState& state = m_cubit.state();
    // The sync has to come first, because the row count below decides which page is shown.
    m_model->sync(state);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_title->setText(texts.recipeListTitle());
    m_empty->setText(m_isMobile ? texts.noRecipesAvailable() : QString());
    // An unset filter and an empty one both count as no filter.
    const bool hasFilter = state.recipeNameFilter && !state.recipeNameFilter->isEmpty();
    // A filter that matches nothing leaves 0 rows but keeps the panel, so the filter button stays
    // in reach to change it. Only 0 rows without a filter bring up the empty page.
    m_pages->setCurrentWidget(m_model->rowCount() == 0 && !hasFilter ? m_emptyPage : m_panel);

    const bool editing = state.isEditingEnabled;
    m_delete->setVisible(editing);
    // Deleting needs at least one ticked recipe.
    m_delete->setEnabled(!state.checkedItems.isEmpty());
    // The optional starts unset and so differs from both true and false, which makes the first
    // render set an icon; later ones do so only when the filter comes or goes.
    if (m_filterIconShowsFilter != hasFilter) {
        m_filterIconShowsFilter = hasFilter;
        const AppColorScheme colors = ThemeGetter::colorScheme(this);
        m_filter->setIcon(AppIcons::icon(hasFilter ? AppIcons::Glyph::FilterFilled
                                                   : AppIcons::Glyph::FilterOutline,
                                         hasFilter ? colors.primary : colors.onSurface));
    }
    m_filter->setToolTip(texts.buttonFilter());
    m_delete->setToolTip(texts.deleteRecipe());
    // Unlocking the editor moves the column from 360 to 400 and locking it moves it back.
    // updateGeometry() makes the parent layout ask for sizeHint() again, which returns the new
    // width.
    if (!m_isMobile && m_columnWidth != (editing ? editingWidth : lockedWidth)) {
        m_columnWidth = editing ? editingWidth : lockedWidth;
        setMaximumWidth(m_columnWidth);
        updateGeometry();
    }
}

// The desktop column asks for its full width here, while the minimum set in the constructor lets a
// narrow window shrink it to leastWidth.
QSize RecipeList::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (!m_isMobile)
        hint.setWidth(m_columnWidth);
    return hint;
}
