/*
 * Lays out a password field, a refusal line and an import button, and emits the typed text on a
 * click or on Return. The owner calls setTrying(true) when a try starts, setTrying(false) when it
 * ends, and showRefusal() if the password was refused.
 */
#include "ui/features/file_export/view/dialogs/password_form.h"

#include "ui/shared/admin/form_error_label.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int gap = 24;
constexpr int refusalLines = 3;
} // namespace

PasswordForm::PasswordForm(QWidget* parent)
    : QWidget(parent)
    , m_password(new TextInput(LocalizationsGetter::of(parent).password(), QString(),
                               TextInput::Options{.obscure = true}, this))
    , m_refusal(new LineClampLabel(refusalLines, this))
    , m_import(new FilledButton(LocalizationsGetter::of(parent).importUSBFile(), this)) {
    setObjectName(QStringLiteral("PasswordForm"));
    m_password->setObjectName(QStringLiteral("passwordInput"));
    m_import->setObjectName(QStringLiteral("importButton"));
    styleFormErrorLabel(m_refusal, parent);
    m_refusal->hide();
    connect(m_import, &QPushButton::clicked, this, [this] { emit submitted(m_password->text()); });
    // Return clicks the button instead of emitting by itself: click() does nothing on a disabled
    // button, so Return is blocked too while a password is tried.
    connect(m_password->lineEdit(), &QLineEdit::returnPressed, m_import, &QPushButton::click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_password);
    column->addWidget(m_refusal);
    column->addSpacing(gap);
    column->addWidget(m_import, 0, Qt::AlignRight);
    column->addStretch(1);
}

void PasswordForm::setTrying(bool trying) {
    m_import->setEnabled(!trying);
    // Only the start of a try hides the refusal; its end leaves the label alone, for showRefusal()
    // to fill.
    if (trying)
        m_refusal->hide();
}

void PasswordForm::showRefusal(const QString& text) {
    m_refusal->setText(text);
    m_refusal->show();
}
