#pragma once

#include "core/data/local/app_data_isar.h"

#include <functional>
#include <optional>

// The login's stored choices: the terms acceptance and the chosen region, retail chain and
// store in the AppDataIsar record. Without a record (or a database) nothing is written.
class LoginChoices {
public:
    // The stored record; none without one or when it cannot be read (written to the log).
    static std::optional<AppDataIsar> stored();
    // False when nothing is stored.
    static bool termsAccepted();
    // Reads the record, applies change and puts it back in a write transaction.
    static void update(const std::function<void(AppDataIsar&)>& change);
};
