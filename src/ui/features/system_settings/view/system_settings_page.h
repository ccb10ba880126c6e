#pragma once

#include "core/data/models/oven/oven.h"
#include "ui/shared/admin/record_list_page.h"

class Navigator;

// The ovens of the logged-in user's store, behind the "systemSettings.screen.lockToggle"
// lock. Narrow windows show three columns and a View action that opens an oven read-only.
class SystemSettingsPage : public RecordListPage<Oven> {
public:
    SystemSettingsPage(AppScope& scope, Navigator& navigator, QWidget* parent = nullptr);

    static RecordListDescription<Oven> description(AppScope& scope);
};
