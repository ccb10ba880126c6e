/*
 * Puts a fixed question and one delete button into the titled dialog frame. The button's click
 * stores true through finishWith(), and show() hands that to the awaiting caller.
 */
#include "ui/shared/dialogs/confirm_delete_dialog.h"

#include "ui/shared/widgets/atoms/outlined_error_button.h"

#include <QLabel>
#include <QVBoxLayout>

ConfirmDeleteDialog::ConfirmDeleteDialog(QWidget* parent)
    : TitledDialog(QStringLiteral("Confirm Delete"), TitleRow::OnErrorColour, parent)
    , m_delete(new OutlinedErrorButton(QStringLiteral("Delete"), this)) {
    setObjectName(QStringLiteral("ConfirmDeleteDialog"));
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    connect(m_delete, &QPushButton::clicked, this, [this] { finishWith(true); });

    auto* body = new QWidget(this);
    auto* message =
        new QLabel(QStringLiteral("Press delete to confirm the removal of this item"), body);
    message->setObjectName(QStringLiteral("confirmDeleteMessage"));
    message->setWordWrap(true);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(32);
    column->addWidget(message);
    column->addWidget(m_delete, 0, Qt::AlignRight);
    setBody(body);
}

// openUntilClosed() reads the answer after the dialog has closed and then schedules its deletion,
// so callers must not keep a pointer to it.
QCoro::Task<std::optional<bool>> ConfirmDeleteDialog::show(QWidget* context) {
    return answerOf<bool>(new ConfirmDeleteDialog(context));
}
