#pragma once

#include "core/data/models/role/role.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"
#include "core/features/users/utils/user_form_check.h"

#include <QWidget>

#include <functional>
#include <optional>

class FilledButton;
class FormControl;
class LineClampLabel;
class RecordChoice;
class TextInput;

// The form of a user account: user name, password, role and, for the roles that work for one
// store, the store. The password is never taken from the back-end's record: an edit asks for
// it again. Users editing their own account see their role read-only.
class EditUserForm : public QWidget {
    Q_OBJECT
public:
    struct Choices {
        QList<Role> roles;
        QList<Store> stores;
        // The logged-in user's name, compared without regard to letter case.
        QString ownUserName;
    };

    EditUserForm(Choices choices, std::optional<User> initial, std::optional<QString> initialError,
                 std::function<void(User)> onSave, QWidget* parent = nullptr);

    TextInput* userNameInput() const { return m_userName; }
    TextInput* passwordInput() const { return m_password; }
    RecordChoice* roleChoice() const { return m_role; }
    TextInput* ownRole() const { return m_ownRole; }
    RecordChoice* storeChoice() const { return m_store; }
    FormControl* storeControl() const { return m_storeControl; }
    FilledButton* saveButton() const { return m_save; }
    std::optional<QString> errorText() const { return m_errorText; }

private:
    void showError(std::optional<QString> text);
    void chooseRole(std::optional<qint64> roleId);
    void save();

    Choices m_choices;
    std::function<void(User)> m_onSave;
    qint64 m_id = 0;
    std::optional<qint64> m_roleId;
    std::optional<qint64> m_storeId;
    bool m_storeNeeded = true;
    TextInput* m_userName;
    TextInput* m_password;
    RecordChoice* m_role = nullptr;
    TextInput* m_ownRole = nullptr;
    RecordChoice* m_store;
    FormControl* m_storeControl;
    LineClampLabel* m_error;
    FilledButton* m_save;
    std::optional<QString> m_errorText;
};
