#pragma once

#include "core/data/models/retail_chain/retail_chain.h"
#include "ui/shared/admin/address_list_page.h"

// The retail chains of the organisation, behind the "retailChains.screen.lockToggle" lock;
// the retail chain the user is logged on cannot be deleted.
class RetailChainPage : public RecordListPage<RetailChain> {
public:
    explicit RetailChainPage(AppScope& scope, QWidget* parent = nullptr);

    static RecordListDescription<RetailChain> description(AppScope& scope);
};

// The add flow of a retail chain, as the page's Add button and the login's empty list run it.
std::function<void()> buildHandleCreateRetailChain(QWidget* context, AppScope& scope);
