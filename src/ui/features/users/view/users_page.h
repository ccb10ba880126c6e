#pragma once

#include "core/data/models/user/user.h"
#include "ui/shared/admin/record_list_page.h"

// The user accounts the back-end returns for the logged-in user, with their role, store and
// retail chain, behind the "users.screen.lockToggle" lock. The logged-in user's own account
// and the last account cannot be deleted.
class UsersPage : public RecordListPage<User> {
public:
    explicit UsersPage(AppScope& scope, QWidget* parent = nullptr);

    static RecordListDescription<User> description(AppScope& scope);
};
