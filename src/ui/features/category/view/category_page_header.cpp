/*
 * Builds the title bar of the menu editor and keeps it in step with the language and with the
 * category cubit. State flows one way: a press on the lock asks the cubit for a change, the cubit
 * reports stateChanged, and refresh then redraws the lock and the "Create new" button. Texts take
 * a separate path, through retranslate, at construction and on a language change.
 */
#include "ui/features/category/view/category_page_header.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/lock_toggle.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/shared/permissions/permissions.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QEvent>
#include <QVBoxLayout>

CategoryPageHeader::CategoryPageHeader(AppScope& scope, bool isMobile,
                                       std::function<void(QWidget* context)> createNewRecipe,
                                       QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_isMobile(isMobile)
    , m_header(new PageHeader(QString(), std::nullopt, this)) {
    setObjectName(QStringLiteral("categoryPageHeader"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    // On mobile m_createNew stays nullptr, so retranslate and refresh test it before use.
    if (!isMobile) {
        m_createNew = new StyledOutlinedIconButton(
            QString(),
            AppIcons::icon(AppIcons::Glyph::FolderOpen, ThemeGetter::colorScheme(this).primary, 18),
            this);
        m_createNew->setObjectName(QStringLiteral("createNewButton"));
        connect(m_createNew, &QPushButton::clicked, this,
                [this, createNewRecipe = std::move(createNewRecipe)] {
                    // Calling an empty std::function would throw, so without a handler the click
                    // does nothing.
                    if (createNewRecipe)
                        createNewRecipe(this);
                });
        m_header->addAction(m_createNew);
    }
    connect(m_header, &PageHeader::lockPressed, this, &CategoryPageHeader::handleEditingChange);
    connect(scope.categoryCubit(), &CubitBase::stateChanged, this, &CategoryPageHeader::refresh);
    // The title and the button were made with empty texts; this first call fills them in.
    retranslate();
    refresh();
}

void CategoryPageHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void CategoryPageHeader::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_header->setTitle(texts.navigationCategoryLabel());
    // std::nullopt leaves the mobile header without a subtitle.
    m_header->setSubtitle(m_isMobile ? std::nullopt : std::optional(texts.categorySubtitle()));
    if (m_createNew)
        m_createNew->setLabel(texts.buttonCreateNew());
}

void CategoryPageHeader::refresh() {
    const bool editing = m_scope.categoryCubit()->state().isEditingEnabled;
    m_header->showLock(editing);
    if (m_createNew)
        m_createNew->setEnabled(editing);
}

// Nothing is redrawn here: if the toggle is refused, no state change arrives and the lock keeps
// its look.
void CategoryPageHeader::handleEditingChange() {
    toggleEditingIfPermitted(*m_scope.categoryCubit(), m_scope.authCubit()->state(),
                             permissions::categoryLockToggle);
}
