/*
 * Collects a user name, a password, a role and a store, and hands a finished User to the save
 * callback once the input passes its check. The role and store live in members that the dropdowns
 * update, while the two texts are read from their inputs at save time. The chosen role decides
 * whether the store is shown and required. Errors from the check and from an earlier refused save
 * share one label.
 */
#include "ui/features/users/view/edit_user_form.h"

#include "core/shared/forms/address_form.h"
#include "ui/shared/admin/form_error_label.h"
#include "ui/shared/admin/record_choice.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QVBoxLayout>

namespace {
constexpr int errorLines = 3;
} // namespace

EditUserForm::EditUserForm(Choices choices, std::optional<User> initial,
                           std::optional<QString> initialError, std::function<void(User)> onSave,
                           QWidget* parent)
    : QWidget(parent)
    , m_choices(std::move(choices))
    , m_onSave(std::move(onSave))
    , m_error(new LineClampLabel(errorLines, this))
    , m_save(new FilledButton(QString(), this)) {
    setObjectName(QStringLiteral("editUserForm"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    m_userName = new TextInput(texts.username(), QString(), this);
    m_userName->setObjectName(QStringLiteral("userName"));
    m_password =
        new TextInput(texts.password(), QString(), TextInput::Options{.obscure = true}, this);
    m_password->setObjectName(QStringLiteral("password"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_userName);
    column->addWidget(m_password);

    // "Anna" and "ANNA" count as the same account. Without an initial record this is false, so a
    // new account gets the role dropdown.
    const bool ownAccount =
        initial && initial->userName.compare(m_choices.ownUserName, Qt::CaseInsensitive) == 0;
    if (ownAccount) {
        // In this branch m_role stays null and nothing can alter m_roleId, so saving sends the
        // role the record came with. In the other branch m_ownRole is the null one, and callers of
        // either getter must expect that.
        m_ownRole =
            new TextInput(texts.role(), QString(), TextInput::Options{.readOnly = true}, this);
        m_ownRole->setObjectName(QStringLiteral("ownRole"));
        m_ownRole->setText(initial->userRole ? initial->userRole->name : QStringLiteral("-"));
        column->addWidget(m_ownRole);
    } else {
        m_role = new RecordChoice(this);
        m_role->setObjectName(QStringLiteral("roleChoice"));
        connect(m_role, &DropdownInput::changed, this, &EditUserForm::chooseRole);
        column->addWidget(new FormControl(texts.role(), m_role, this));
    }
    m_store = new RecordChoice(this);
    m_store->setObjectName(QStringLiteral("storeChoice"));
    connect(m_store, &DropdownInput::changed, this, [this](std::optional<qint64> id) {
        m_storeId = id;
        showError(std::nullopt);
    });
    m_storeControl = new FormControl(texts.store(), m_store, this);
    column->addWidget(m_storeControl);

    styleFormErrorLabel(m_error, parent);
    column->addWidget(m_error);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setText(texts.save());
    column->addWidget(m_save, 0, Qt::AlignRight);
    connect(m_save, &QPushButton::clicked, this, &EditUserForm::save);

    if (initial) {
        m_id = initial->id;
        m_userName->setText(initial->userName);
        // What the dialog was closed with on a refused save; a listed account holds none.
        m_password->setText(initial->password.value_or(QString()));
        m_roleId = initial->userRoleId;
        m_storeId = initial->storeId;
        // Recomputed from the record's role; without a record the default of true stands, so the
        // store is shown until a role says otherwise.
        m_storeNeeded = UserFormInput::roleNeedsStore(m_roleId);
        // Connected only after the fields were filled above, so filling them does not count as
        // typing.
        for (TextInput* input : {m_userName, m_password})
            connect(input, &TextInput::textChanged, this, [this] { showError(std::nullopt); });
    }
    if (m_role)
        m_role->setRecords(m_choices.roles, m_roleId);
    m_store->setRecords(m_choices.stores, m_storeId);
    m_storeControl->setVisible(m_storeNeeded);
    // Comes last so that no signal raised while the choices are being set up can wipe the initial
    // error.
    showError(translatedBackendError(initialError, {QStringLiteral("INVALIDDATA")},
                                     texts.authInvalidDataError()));
}

// The text is kept beside the label so that errorText() can tell no error from an error; nullopt
// hides the label, and any other value shows it.
void EditUserForm::showError(std::optional<QString> text) {
    m_errorText = std::move(text);
    m_error->setText(m_errorText.value_or(QString()));
    m_error->setVisible(m_errorText.has_value());
}

// The store chosen earlier is kept when the new role hides the field, so going back to a role that
// needs one still has it. The storeNeeded flag goes along in save to tell the two cases apart.
void EditUserForm::chooseRole(std::optional<qint64> roleId) {
    m_roleId = roleId;
    m_storeNeeded = UserFormInput::roleNeedsStore(m_roleId);
    m_storeControl->setVisible(m_storeNeeded);
    showError(std::nullopt);
}

void EditUserForm::save() {
    const UserFormInput input{.userName = m_userName->text(),
                              .password = m_password->text(),
                              .roleId = m_roleId,
                              .storeId = m_storeId,
                              .storeNeeded = m_storeNeeded};
    // Only the first problem is shown, and the callback is not called until none is left.
    if (const auto error = input.firstError()) {
        showError(UserFormInput::errorText(*error, LocalizationsGetter::of(this)));
        return;
    }
    // The id is that of the initial record, or 0 for a new account.
    m_onSave(input.toUser(m_id));
}
