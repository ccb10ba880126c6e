/*
 * Shows the reference rows between two rows of buttons and passes the presses on to the cubit. A
 * stack holds both the list and a label for the empty case, and each state change of the cubit
 * picks one of them and updates the buttons that depend on editing. Actions that wait for a dialog
 * are coroutines started by a button press. The after-action callback follows only a press that
 * really reached the cubit with one of the two copying actions, not a cancelled one.
 */
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"

#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/dialogs/category_download_dialog.h"
#include "ui/features/category/view/widgets/category_button.h"
#include "ui/features/category/view/widgets/hierarchy_list_view.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/content_button.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

// The stack is declared before the list and the label in the class, so it exists when they take it
// as their parent; keep that order of the members.
RecipeReferenceListScreen::RecipeReferenceListScreen(CategoryCubit& cubit, bool isMobile,
                                                     std::function<void()> onAfterAction,
                                                     QWidget* parent)
    : HierarchyPanel(isMobile, parent)
    , m_cubit(cubit)
    , m_onAfterAction(std::move(onAfterAction))
    , m_content(new QStackedWidget(this))
    , m_list(new HierarchyListView(cubit, true, isMobile, m_content))
    , m_empty(new QLabel(m_content)) {
    setObjectName(QStringLiteral("recipeReferenceListScreen"));
    m_empty->setObjectName(QStringLiteral("noReferenceItems"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setMinimumHeight(96);
    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);
    column()->addWidget(buildTopControls());
    // The stretch gives the spare height to the stack, so the button rows keep theirs.
    column()->addWidget(m_content, 1);
    column()->addWidget(buildBottomControls());
    connect(&cubit, &CubitBase::stateChanged, this, &RecipeReferenceListScreen::refresh);
    // Both calls use the buttons, so they must come after the two build methods. The first refresh
    // is made by hand because the signal reports only later changes.
    retranslate();
    refresh();
}

QWidget* RecipeReferenceListScreen::buildTopControls() {
    const QIcon icon = isMobile() ? QIcon()
                                  : AppIcons::icon(AppIcons::Glyph::CloudDownload,
                                                   ThemeGetter::colorScheme(this).primary, 18);
    m_download = createCategoryButton(QStringLiteral("downloadButton"), icon, isMobile(), this);
    // The returned task is dropped here on purpose of the call's form: a QCoro task starts at once
    // and runs on without its handle, so nothing waits for its end.
    connect(m_download, &QPushButton::clicked, this, [this] { handleDownload(); });
    // The row and its button are kept as members because placeImportButton needs both to find the
    // place for a later button.
    m_topRow = createButtonRow({m_download});
    return m_topRow;
}

void RecipeReferenceListScreen::placeImportButton(QWidget* button) {
    // Before the download button, with the same share of a mobile row.
    insertIntoButtonRow(m_topRow, m_download, button);
}

QWidget* RecipeReferenceListScreen::buildBottomControls() {
    const QColor primary = ThemeGetter::colorScheme(this).primary;
    const auto iconOf = [&](AppIcons::Glyph glyph) {
        return isMobile() ? QIcon() : AppIcons::icon(glyph, primary, 18);
    };
    m_useReference = createCategoryButton(QStringLiteral("useReferenceButton"),
                                          iconOf(AppIcons::Glyph::FolderCopy), isMobile(), this);
    m_addToCategory =
        createCategoryButton(QStringLiteral("addToCategoryButton"),
                             iconOf(AppIcons::Glyph::DoubleArrowLeft), isMobile(), this);
    connect(m_useReference, &QPushButton::clicked, this, [this] { handleUseReference(); });
    connect(m_addToCategory, &QPushButton::clicked, this,
            &RecipeReferenceListScreen::handleAddToCategory);
    return createButtonRow({m_useReference, m_addToCategory});
}

bool RecipeReferenceListScreen::showsEmptyLabel() const {
    return m_content->currentWidget() == m_empty;
}

void RecipeReferenceListScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    HierarchyPanel::changeEvent(event);
}

void RecipeReferenceListScreen::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setTitle(texts.categoryRecipeReferenceList());
    m_download->setLabel(texts.buttonDownload());
    m_useReference->setLabel(texts.buttonUseReference());
    m_addToCategory->setLabel(texts.buttonAddToCategory());
    m_empty->setText(texts.noReferenceItems());
}

void RecipeReferenceListScreen::refresh() {
    const bool editing = m_cubit.state().isEditingEnabled;
    m_useReference->setEnabled(editing);
    m_addToCategory->setEnabled(editing);
    // The cast gives both branches one type, since a label and a list view pointer do not convert
    // to each other.
    m_content->setCurrentWidget(m_cubit.isResourcesDataEmpty() ? static_cast<QWidget*>(m_empty)
                                                               : m_list);
}

QCoro::Task<> RecipeReferenceListScreen::handleDownload() {
    // The cubit is told to download before the dialog opens on it, and the dialog's end is awaited
    // last, so no member is used after the wait.
    m_cubit.downloadRecipe();
    co_await CategoryDownloadDialog::show(this, m_cubit);
}

// Takes one of three paths. Without reference rows it only tells the user to download first; with
// an empty working list it copies at once; with rows in the working list it asks before replacing
// them.
QCoro::Task<> RecipeReferenceListScreen::handleUseReference() {
    const QPointer<RecipeReferenceListScreen> self(this);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    if (m_cubit.isResourcesDataEmpty()) {
        // See CODING_STYLE.md, "GCC 12 and co_await".
        QString confirm = texts.ok();
        QString message = texts.firstDownload();
        QString title = texts.buttonUseReference();
        // This wait needs no check of the screen afterwards, because nothing of it is used before
        // the return.
        co_await GenericDialog::show(this, std::move(confirm), std::move(message), std::move(title),
                                     GenericDialogType::success);
        co_return;
    }
    if (!m_cubit.isWorkingDataEmpty()) {
        QString confirm = texts.ok();
        QString message = texts.replaceCurrentList();
        QString title = texts.buttonUseReference();
        GenericDialog::Options options{.dismissButton = texts.cancel()};
        const auto answer = co_await GenericDialog::show(
            this, std::move(confirm), std::move(message), std::move(title),
            GenericDialogType::confirmation, std::move(options));
        // The screen may be destroyed while the question is open, so the pointer is tested before
        // any member is used. Every answer but the confirmation, a missing one included, leaves
        // the working list as it was.
        if (!self || answer != GenericDialogResponse::confirm)
            co_return;
    }
    m_cubit.useReferenceRecipe();
    if (m_onAfterAction)
        m_onAfterAction();
}

// Runs without a question or a wait, unlike the other action, so the callback follows in the same
// call.
void RecipeReferenceListScreen::handleAddToCategory() {
    m_cubit.addToCategory();
    if (m_onAfterAction)
        m_onAfterAction();
}
