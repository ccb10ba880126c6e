/*
 * Puts a yes-or-no question before a deletion. The two buttons end the dialog with a bool, which
 * show awaits; closing it any other way leaves no answer, and show turns that into false. Deleting
 * is left to the caller, which must act only on true.
 */
#include "ui/features/recipes/view/dialogs/recipes_delete_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/filled_error_button.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

RecipesDeleteDialog::RecipesDeleteDialog(const std::optional<QString>& text, QWidget* parent)
    : TitledDialog(LocalizationsGetter::of(parent).deleteRecipe(), TitleRow::OnErrorColour,
                   parent) {
    setObjectName(QStringLiteral("RecipesDeleteDialog"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    // Only a missing text brings the standard message; an empty one that is present shows as it
    // is.
    m_message = new QLabel(text.value_or(texts.pleaseConfirmYourDeleteAction() + QLatin1Char('\n') +
                                         texts.thisActionCannotBeUndone()),
                           this);
    m_message->setObjectName(QStringLiteral("deleteMessage"));
    m_message->setWordWrap(true);
    // Plain text keeps a message that looks like markup from being rendered as rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium));
    m_cancel = new FilledErrorButton(texts.cancel().toUpper(), this);
    m_cancel->setObjectName(QStringLiteral("deleteCancelButton"));
    m_delete = new OutlinedErrorButton(texts.delete_().toUpper(), this);
    m_delete->setObjectName(QStringLiteral("deleteConfirmButton"));
    // Enter keeps to the safe answer.
    m_cancel->setDefault(true);
    // Without this, Delete would become the default button while it has the focus, and Enter would
    // confirm. Now it takes a click or the space bar.
    m_delete->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] { finishWith(false); });
    connect(m_delete, &QPushButton::clicked, this, [this] { finishWith(true); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_delete);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(24);
    column->addWidget(m_message);
    column->addLayout(buttons);
    setBody(body);
    // Cancel starts with the focus too, so the space bar also gives the harmless answer.
    setInitialFocus(m_cancel);
}

QCoro::Task<bool> RecipesDeleteDialog::show(QWidget* context, std::optional<QString> text) {
    const std::optional<bool> answer =
        co_await answerOf<bool>(new RecipesDeleteDialog(text, context));
    co_return answer.value_or(false);
}
