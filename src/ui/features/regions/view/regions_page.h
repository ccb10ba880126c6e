#pragma once

#include "core/data/models/region/region.h"
#include "ui/shared/admin/address_list_page.h"

// The regions of the organisation, behind the "regions.screen.lockToggle" lock; the region
// the session is scoped to cannot be deleted.
class RegionsPage : public RecordListPage<Region> {
public:
    explicit RegionsPage(AppScope& scope, QWidget* parent = nullptr);

    static RecordListDescription<Region> description(AppScope& scope);
};

// The add flow of a region: the dialog again after every refusal, until a create succeeds or
// the dialog is closed. The login's empty region list offers it too.
std::function<void()> buildHandleCreateRegion(QWidget* context, AppScope& scope);
