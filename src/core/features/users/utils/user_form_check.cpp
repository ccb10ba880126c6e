/*
 * Checks the user form, turns it into the account to send and words the error. firstError stops at
 * the first failing check, so one error shows at a time; toUser checks nothing itself and fills a
 * missing role with 0.
 */
#include "core/features/users/utils/user_form_check.h"

namespace {
constexpr int minimumUserNameLength = 4;
constexpr int minimumPasswordLength = 6;
} // namespace

std::optional<UserFormInput::Error> UserFormInput::firstError() const {
    // Sizes count UTF-16 units of the untrimmed text: "anna" passes with 4, "eva" fails with 3.
    if (userName.size() < minimumUserNameLength)
        return Error::UserName;
    if (password.size() < minimumPasswordLength)
        return Error::Password;
    if (!roleId)
        return Error::Role;
    // 0 is what an account without a store is sent with: it names no store.
    if (storeNeeded && storeId.value_or(0) <= 0)
        return Error::Store;
    return std::nullopt;
}

User UserFormInput::toUser(qint64 id) const {
    return User{.id = id,
                .userName = userName,
                .userRoleId = roleId.value_or(0),
                .permissions = QString(),
                .password = password,
                .storeId = storeNeeded ? storeId : std::optional<qint64>(0)};
}

// An empty role compares unequal to both numbers, so no choice means no store needed.
bool UserFormInput::roleNeedsStore(std::optional<qint64> roleId) {
    return roleId == 4 || roleId == 5;
}

QString UserFormInput::errorText(Error error, const AppLocalizations& texts) {
    switch (error) {
    case Error::UserName:
        return texts.editUserNameError();
    case Error::Password:
        return texts.editUserPasswordError();
    case Error::Role:
        return texts.editUserRoleError();
    case Error::Store:
        return texts.editUserStoreError();
    }
    return {};
}
