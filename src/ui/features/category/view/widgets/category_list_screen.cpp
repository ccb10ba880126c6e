/*
 * Lays out the panel of the working menu and keeps it in step with the cubit. The constructor
 * stacks four parts in a column: the create-list button, the category buttons, a stack holding
 * both the list and the empty drop area, and the preview buttons. Clicks go to the cubit, either
 * directly or after a confirmation dialog. A state change runs refresh, which works out from the
 * cubit what is enabled, visible or on top. Labels are set by retranslate, at construction and
 * again on a language change.
 */
#include "ui/features/category/view/widgets/category_list_screen.h"

#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/widgets/category_button.h"
#include "ui/features/category/view/widgets/hierarchy_empty_drop_area.h"
#include "ui/features/category/view/widgets/hierarchy_list_view.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/asset_icon_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Applied to the edit and delete icons while no row is selected; the buttons are only dimmed by
// it, not disabled.
constexpr double unselectedIconOpacity = 0.6;
} // namespace

// The class declares m_content before m_list and m_empty, so the stack already exists when both
// take it as their parent.
CategoryListScreen::CategoryListScreen(CategoryCubit& cubit, bool isMobile, QWidget* parent)
    : HierarchyPanel(isMobile, parent)
    , m_cubit(cubit)
    , m_content(new QStackedWidget(this))
    , m_list(new HierarchyListView(cubit, false, isMobile, m_content))
    , m_empty(new HierarchyEmptyDropArea(cubit, isMobile, m_content)) {
    setObjectName(QStringLiteral("categoryListScreen"));
    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);
    column()->addWidget(buildTopControls());
    column()->addWidget(buildCategoryButtons());
    column()->addWidget(m_content, 1);
    column()->addWidget(buildBottomControls());
    connect(&cubit, &CubitBase::stateChanged, this, &CategoryListScreen::refresh);
    // Both calls use the button pointers without a null check, so they must follow the build
    // methods that set them. The explicit refresh gives the first display, as stateChanged reports
    // only later changes.
    retranslate();
    refresh();
}

QWidget* CategoryListScreen::buildTopControls() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QIcon icon = isMobile() ? QIcon()
                                  : AppIcons::icon(AppIcons::Glyph::CreateNewFolder,
                                                   ThemeGetter::colorScheme(this).primary, 18);
    m_createList = createCategoryButton(QStringLiteral("createListButton"), icon, isMobile(), row);
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    connect(m_createList, &QPushButton::clicked, this, [this] { handleOnCreateListPressed(); });
    // On mobile the stretch factor of 1 gives the button the whole row; on desktop the stretch
    // added after it keeps it at the left edge.
    layout->addWidget(m_createList, isMobile() ? 1 : 0);
    if (!isMobile())
        layout->addStretch();
    return row;
}

QWidget* CategoryListScreen::buildCategoryButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // With the spacing at 0 the gaps are explicit: 8 pixels after the new-category button and 8 at
    // the end. The leading stretch pushes the group to the right.
    layout->setSpacing(0);
    layout->addStretch();
    const QColor primary = ThemeGetter::colorScheme(this).primary;
    if (isMobile()) {
        auto* button = new QToolButton(row);
        button->setIcon(AppIcons::icon(AppIcons::Glyph::AddCircle, primary, 24));
        button->setIconSize(QSize(24, 24));
        connect(button, &QToolButton::clicked, &m_cubit, &CategoryCubit::addNewCategory);
        // The two layouts use different button classes, so the member is a plain QWidget and
        // retranslate has to cast it before setting a label.
        m_newCategory = button;
    } else {
        auto* button = new StyledOutlinedIconButton(
            QString(), AppIcons::icon(AppIcons::Glyph::AddCircle, primary, 16), row);
        button->setMinimumSize(94, 32);
        button->setWrapsWhenNarrow(true);
        connect(button, &QPushButton::clicked, &m_cubit, &CategoryCubit::addNewCategory);
        m_newCategory = button;
    }
    m_newCategory->setObjectName(QStringLiteral("newCategoryButton"));
    layout->addWidget(m_newCategory);
    layout->addSpacing(8);
    m_edit = new AssetIconButton(QStringLiteral("assets/icons/icon_edit.svg"),
                                 QStringLiteral("Edit"), row);
    m_edit->setObjectName(QStringLiteral("editButton"));
    // The button stays clickable with nothing selected, so the selection is checked at the click.
    connect(m_edit, &QToolButton::clicked, this, [this] {
        if (m_cubit.hasSelectedWorkingData())
            m_cubit.editCategory();
    });
    m_delete = new AssetIconButton(QStringLiteral("assets/icons/icon_bin.svg"),
                                   QStringLiteral("Delete"), row);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    connect(m_delete, &QToolButton::clicked, this, [this] { handleOnDeletePressed(); });
    layout->addWidget(m_edit);
    layout->addWidget(m_delete);
    layout->addSpacing(8);
    return row;
}

QWidget* CategoryListScreen::buildBottomControls() {
    m_ovenPreview = createCategoryButton(QStringLiteral("ovenPreviewButton"), {}, isMobile(), this);
    m_preview = createCategoryButton(QStringLiteral("previewButton"), {}, isMobile(), this);
    connect(m_ovenPreview, &QPushButton::clicked, &m_cubit, &CategoryCubit::previewOven);
    connect(m_preview, &QPushButton::clicked, &m_cubit, &CategoryCubit::preview);
    return createButtonRow({m_ovenPreview, m_preview});
}

bool CategoryListScreen::showsEmptyArea() const {
    return m_content->currentWidget() == m_empty;
}

void CategoryListScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    HierarchyPanel::changeEvent(event);
}

void CategoryListScreen::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setTitle(texts.categoryCategoryList());
    m_createList->setLabel(texts.buttonCreateList());
    // The cast gives null for the mobile QToolButton, which shows only its icon; its text reaches
    // the user through the accessible name and the tooltip below.
    if (auto* button = qobject_cast<ContentButton*>(m_newCategory))
        button->setLabel(texts.buttonNewCategory());
    m_newCategory->setAccessibleName(texts.buttonNewCategory());
    m_newCategory->setToolTip(texts.buttonNewCategory());
    m_ovenPreview->setLabel(texts.buttonOvenPreview());
    m_preview->setLabel(texts.buttonPreview());
    m_empty->retranslate();
}

// Recomputes the whole display from the cubit's current state instead of tracking what changed, so
// it can run at any time and repeatedly.
void CategoryListScreen::refresh() {
    const CategoryCubitState& state = m_cubit.state();
    const bool editing = state.isEditingEnabled;
    const bool hasRows = !m_cubit.isWorkingDataEmpty();
    const std::optional<MenuRow>& selection = state.working.selectedItem;
    // The preview needs a selected row that holds a category or a recipe, while the oven preview
    // below needs only some row in the list. Both need editing enabled.
    const bool canPreview =
        hasRows && editing && selection && (selection->item->category || selection->item->recipe);
    m_createList->setEnabled(editing);
    m_newCategory->setEnabled(editing);
    m_edit->setVisible(editing);
    m_delete->setVisible(editing);
    const double iconOpacity = selection ? 1.0 : unselectedIconOpacity;
    m_edit->setIconOpacity(iconOpacity);
    m_delete->setIconOpacity(iconOpacity);
    m_ovenPreview->setEnabled(editing && hasRows);
    m_preview->setEnabled(canPreview);
    // The list and the drop area are different pointer types; casting one to QWidget gives the
    // conditional expression a common type.
    m_content->setCurrentWidget(hasRows ? static_cast<QWidget*>(m_list) : m_empty);
}

// Asks before deleting. The row ids are read before the dialog opens and live in the coroutine, so
// the confirmed deletion covers the rows marked at the click, even if the selection changes
// meanwhile.
QCoro::Task<> CategoryListScreen::handleOnDeletePressed() {
    const QPointer<CategoryListScreen> self(this);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const QList<MenuRowId> rowIds = m_cubit.getWorkingDataForDelete();
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QString confirm = texts.ok();
    QString title = texts.deleteCategory();
    // With nothing to delete, the dialog only tells the user to select something; its answer is
    // ignored.
    if (rowIds.isEmpty()) {
        QString message = texts.selectCategories();
        co_await GenericDialog::show(this, std::move(confirm), std::move(message), std::move(title),
                                     GenericDialogType::confirmation);
        co_return;
    }
    QString message = texts.wantToDelete();
    GenericDialog::Options options{.dismissButton = texts.cancel()};
    const auto answer =
        co_await GenericDialog::show(this, std::move(confirm), std::move(message), std::move(title),
                                     GenericDialogType::confirmation, std::move(options));
    // The screen may be destroyed while the dialog is open. The guarded pointer is tested first,
    // because m_cubit is reached through this object.
    if (self && answer == GenericDialogResponse::confirm)
        m_cubit.deleteCategory(rowIds);
}

QCoro::Task<> CategoryListScreen::handleOnCreateListPressed() {
    // An empty list has nothing to lose, so neither the question nor createList runs.
    if (m_cubit.isWorkingDataEmpty())
        co_return;
    const QPointer<CategoryListScreen> self(this);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    QString confirm = texts.ok();
    QString message = texts.removeItems();
    QString title = texts.buttonCreateList();
    GenericDialog::Options options{.dismissButton = texts.cancel()};
    const auto answer =
        co_await GenericDialog::show(this, std::move(confirm), std::move(message), std::move(title),
                                     GenericDialogType::confirmation, std::move(options));
    if (self && answer == GenericDialogResponse::confirm)
        m_cubit.createList();
}
