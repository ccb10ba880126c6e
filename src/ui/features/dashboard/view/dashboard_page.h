#pragma once

// Folder ui/features/dashboard: the stores page with its statistics and their CSV export.

#include "core/data/models/store/store.h"
#include "ui/shared/admin/address_list_page.h"

// The stores with their transfer statistics, behind the "dashboard.screen.lockToggle" lock:
// devices, status, users, attempts and the last success and error per store, the stores'
// addresses, and once unlocked add, edit, delete and the CSV export of the statistics rows.
// The store the user is logged on cannot be deleted.
class DashboardPage : public RecordListPage<Store> {
public:
    explicit DashboardPage(AppScope& scope, QWidget* parent = nullptr);

    static RecordListDescription<Store> description(AppScope& scope);
};

// The add flow of a store, as the page's Add button and the login's empty list run it.
std::function<void()> buildHandleCreateStore(QWidget* context, AppScope& scope);
