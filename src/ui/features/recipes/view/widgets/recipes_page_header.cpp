/*
 * Wraps a page header with the editing lock and, on desktop, the recipe actions. The constructor
 * builds the widgets without texts, and render() fills them in from the localizations and the
 * cubit's state, at once and again on each state or language change. Presses go to the permission
 * check or to the shared recipe page actions, and what they change in the cubit returns through
 * its signal.
 */
#include "ui/features/recipes/view/widgets/recipes_page_header.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/lock_toggle.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QEvent>
#include <QVBoxLayout>

// The scope must already hold a recipe cubit, because the pointer is dereferenced here, and both
// must outlive the widget, which keeps references to them.
RecipesPageHeader::RecipesPageHeader(AppScope& scope, bool isMobile,
                                     const RecipeSetSlots& pageSlots, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_cubit(*scope.recipeCubit())
    , m_isMobile(isMobile)
    , m_header(new PageHeader(QString(), std::nullopt, this)) {
    setObjectName(QStringLiteral("RecipesPageHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    // The handler does not touch the shown lock. It is redrawn by render() once the cubit reports
    // a different editing state.
    connect(m_header, &PageHeader::lockPressed, this, [this] {
        toggleEditingIfPermitted(m_cubit, m_scope.authCubit()->state(),
                                 permissions::recipeLockToggle);
    });
    // The lock exists before the actions, so that Tab reaches it first.
    m_shownLock = m_cubit.state().isEditingEnabled;
    m_header->showLock(m_shownLock);
    // On mobile this block is skipped, so m_create and m_download stay null and the subtitle is
    // never set.
    if (!isMobile) {
        const QColor primary = ThemeGetter::colorScheme(this).primary;
        m_create = new StyledOutlinedIconButton(
            QString(), AppIcons::icon(AppIcons::Glyph::Folder, primary), this);
        m_create->setObjectName(QStringLiteral("createNewButton"));
        connect(m_create, &QPushButton::clicked, this,
                [this] { recipe_page_actions::createNew(this, m_cubit); });
        m_header->addAction(m_create);
        // A slot may yield no widget; the header then goes straight from creating to downloading.
        if (QWidget* import = RecipeSetSlots::build(pageSlots.importRecipesFile, this))
            m_header->addAction(import);
        m_download = new StyledOutlinedIconButton(
            QString(), AppIcons::icon(AppIcons::Glyph::CloudDownload, primary), this);
        m_download->setObjectName(QStringLiteral("downloadButton"));
        connect(m_download, &QPushButton::clicked, this,
                [this] { recipe_page_actions::download(this, m_cubit); });
        m_header->addAction(m_download);
    }
    connect(&m_cubit, &CubitBase::stateChanged, this, &RecipesPageHeader::render);
    render();
}

void RecipesPageHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

void RecipesPageHeader::render() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const bool editing = m_cubit.state().isEditingEnabled;
    m_header->setTitle(texts.navigationRecipeLabel());
    // The signal also fires for changes that have nothing to do with editing. Comparing with the
    // last shown value limits showLock() to real switches: from false to true it is called once,
    // and further changes while editing leave the lock alone.
    if (m_shownLock != editing) {
        m_shownLock = editing;
        m_header->showLock(editing);
    }
    // This return also guards the button pointers below, which are null on mobile.
    if (m_isMobile)
        return;
    m_header->setSubtitle(texts.recipeSubtitle());
    m_create->setLabel(texts.buttonCreateNew());
    // Only creating depends on the editing state; the download button is not switched here.
    m_create->setEnabled(editing);
    m_download->setLabel(texts.buttonDownload());
}
