#pragma once

// Folder ui/features/system_settings: the store's ovens, their list page and the oven form.

#include "core/data/models/oven/oven.h"
#include "ui/shared/admin/record_list_page.h"

// The ovens of the logged-in user's store, behind the "systemSettings.screen.lockToggle"
// lock. Narrow windows show three columns and a View action that opens an oven read-only.
class SystemSettingsPage : public RecordListPage<Oven> {
public:
    explicit SystemSettingsPage(AppScope& scope, QWidget* parent = nullptr);

    static RecordListDescription<Oven> description(AppScope& scope);
};
