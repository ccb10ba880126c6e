/*
 * Wraps a CreateRevisionForm in a titled dialog: the form checks the name and emits saved(), and
 * the dialog turns that signal into the answer that show() returns.
 */
#include "ui/shared/dialogs/create_revision_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/create_revision_form.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLineEdit>

namespace {
constexpr int minimumBodyHeight = 150;
} // namespace

CreateRevisionDialog::CreateRevisionDialog(QWidget* parent)
    : TitledDialog(LocalizationsGetter::of(parent).createRevision(), TitleRow::Plain, parent)
    , m_form(new CreateRevisionForm(this)) {
    setObjectName(QStringLiteral("CreateRevisionDialog"));
    m_form->setMinimumHeight(minimumBodyHeight);
    // finishWith() stores the name before it accepts, so the answer is in place when the coroutine
    // waiting for the close resumes.
    connect(m_form, &CreateRevisionForm::saved, this,
            [this](const QString& name) { finishWith(name); });
    setBody(m_form, QMargins(8, 8, 8, 8));
    setInitialFocus(m_form->nameInput()->lineEdit());
}

QCoro::Task<std::optional<QString>> CreateRevisionDialog::show(QWidget* context) {
    return answerOf<QString>(new CreateRevisionDialog(context));
}
