/*
 * A tool button whose menu is filled from a fixed list of languages. Choosing an entry only tells
 * the cubit; the button's text changes when the cubit reports its new state, so it also follows
 * changes made elsewhere. The cubit is held by reference and must outlive the button.
 */
#include "ui/shared/widgets/molecules/language_menu_button.h"

#include "core/app/cubit/app_cubit.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QMenu>

LanguageMenuButton::LanguageMenuButton(AppCubit& appCubit, QWidget* parent)
    : QToolButton(parent)
    , m_appCubit(appCubit)
    , m_menu(new QMenu(this)) {
    setObjectName(QStringLiteral("languageButton"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setIcon(AppIcons::icon(AppIcons::Glyph::Language, ThemeGetter::colorScheme(this).onSurface));
    setIconSize(QSize(24, 24));
    // The gap of 8 between icon and code; no arrow, the code says what it opens.
    setStyleSheet(QStringLiteral("QToolButton { padding-left: 4px; spacing: 8px; }"
                                 "QToolButton::menu-indicator { image: none; width: 0; }"));

    m_menu->setObjectName(QStringLiteral("languageMenu"));
    m_menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0 16px; }"));
    for (const auto& [code, name] : languages()) {
        QAction* action = m_menu->addAction(name);
        action->setData(code);
        // The code is copied into the lambda because the loop's binding is gone by the time the
        // action is triggered.
        connect(action, &QAction::triggered, this,
                [this, code = code] { m_appCubit.change(code); });
    }
    setMenu(m_menu);

    connect(&m_appCubit, &CubitBase::stateChanged, this, &LanguageMenuButton::showCurrentCode);
    // The signal covers later changes only, so the first text is set here.
    showCurrentCode();
}

const QList<QPair<QString, QString>>& LanguageMenuButton::languages() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const QList<QPair<QString, QString>> entries{
        {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"},
        {"es", "Español"}, {"it", "Italiano"}, {"nl", "Nederlands"},
        {"sv", "Svenska"}, {"ja", "日本語"},   {"pt", "Português"},
    };
    return entries;
}

void LanguageMenuButton::showCurrentCode() {
    setText(m_appCubit.state().languageCode().toUpper());
}
