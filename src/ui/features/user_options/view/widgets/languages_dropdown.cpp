/*
 * Fills a combo box with the languages of LanguageMenuButton and keeps it in step with the
 * AppCubit. A choice goes to the cubit, and the cubit's state change then sets the shown entry, so
 * a language changed elsewhere appears here too.
 */
#include "ui/features/user_options/view/widgets/languages_dropdown.h"

#include "core/app/cubit/app_cubit.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/themed_combo_box.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"

#include <QHBoxLayout>

namespace {

QString boxStyle(const QColor& colour) {
    return QStringLiteral("QFrame#languagesDropdown { background-color: rgba(%1, %2, %3, %4);"
                          " border-radius: 4px; }"
                          "QFrame#languagesDropdown QComboBox { background-color: transparent; }")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

LanguagesDropdown::LanguagesDropdown(AppCubit& appCubit, QWidget* parent)
    : QFrame(parent)
    , m_appCubit(appCubit)
    , m_combo(new ThemedComboBox(AppIcons::Glyph::ArrowDropDown, this)) {
    setObjectName(QStringLiteral("languagesDropdown"));
    setStyleSheet(boxStyle(ThemeGetter::colorScheme(this).background));
    m_combo->setObjectName(QStringLiteral("languagesCombo"));
    // The name is what the user sees; the code travels as item data and is what both lookups below
    // work with.
    for (const auto& [code, name] : LanguageMenuButton::languages())
        m_combo->addItem(name, code);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->addWidget(m_combo);

    // The activated signal comes only from the user's own choice, so setCurrentIndex in
    // showCurrentLanguage cannot trigger another change.
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        const QString code = m_combo->itemData(index).toString();
        m_appCubit.change(code.isEmpty() ? QStringLiteral("en") : code);
    });
    connect(&m_appCubit, &CubitBase::stateChanged, this, &LanguagesDropdown::showCurrentLanguage);
    showCurrentLanguage();
}

// A code that is not listed gives index -1, which leaves the box without a selection.
void LanguagesDropdown::showCurrentLanguage() {
    m_combo->setCurrentIndex(m_combo->findData(m_appCubit.state().languageCode()));
}
