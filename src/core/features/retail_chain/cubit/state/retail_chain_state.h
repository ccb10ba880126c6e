#pragma once

#include "core/data/convertors/ordered_json_object.h"
#include "core/data/models/retail_chain/retail_chain.h"

#include <QList>
#include <QString>

#include <optional>

// The retail chains of the organisation and the retail chains page's editing lock.
struct RetailChainState {
    std::optional<QString> errorMessage;
    bool isLoading = false;
    bool isEditingEnabled = false;
    QList<RetailChain> retailChains;

    bool operator==(const RetailChainState&) const = default;

    // Written for diagnostics only; nothing reads it back.
    OrderedJsonObject toJson() const;
};
