/*
 * Asks for a filter text and returns it through show. Apply, or Enter in the field, ends the
 * dialog with the text as it stands, while Cancel rejects it without an answer. Callers must keep
 * the two outcomes apart: an empty text is an answer, a missing one is not.
 */
#include "ui/features/recipes/view/dialogs/recipes_filter_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Equal limits fix the width at 300. In a body that wide, the margins of 16 on both sides leave
// 300 - 32 = 268 for the search field.
DialogShape filterShape() {
    DialogShape shape;
    shape.minimumWidth = 300;
    shape.maximumWidth = 300;
    return shape;
}

} // namespace

RecipesFilterDialog::RecipesFilterDialog(const std::optional<QString>& initialFilter,
                                         QWidget* parent)
    : DialogHost(parent, filterShape()) {
    setObjectName(QStringLiteral("RecipesFilterDialog"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    setWindowTitle(texts.buttonFilter());
    auto* title = new QLabel(texts.buttonFilter().toUpper(), this);
    title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_search = new TextInput(texts.recipeSearch(), texts.addRecipeName(), this);
    m_search->setObjectName(QStringLiteral("recipeSearchInput"));
    // With no current filter the field starts empty.
    m_search->setText(initialFilter.value_or(QString()));
    m_cancel = new QPushButton(texts.cancel().toUpper(), this);
    m_cancel->setObjectName(QStringLiteral("filterCancelButton"));
    // Keeps Cancel from taking over as the default button when it has the focus, so Enter still
    // applies.
    m_cancel->setAutoDefault(false);
    m_apply = new FilledButton(texts.recipeTitleApplyButton().toUpper(), this);
    m_apply->setObjectName(QStringLiteral("filterApplyButton"));
    m_apply->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The text is read at the click, not when the dialog is built. The type passed here and the
    // one show asks answerOf for go together: change both or neither.
    connect(m_apply, &QPushButton::clicked, this, [this] { finishWith(m_search->text()); });
    // Enter in the field applies, as the default button does elsewhere in the dialog.
    connect(m_search->lineEdit(), &QLineEdit::returnPressed, m_apply, &QPushButton::click);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(title);
    column->addWidget(m_search);
    column->addLayout(buttons);
    contentLayout()->addWidget(body);
    // The focus goes to the inner line edit, so typing can start at once.
    setInitialFocus(m_search->lineEdit());
}

QCoro::Task<std::optional<QString>>
RecipesFilterDialog::show(QWidget* context, std::optional<QString> initialFilter) {
    co_return co_await answerOf<QString>(new RecipesFilterDialog(initialFilter, context));
}
