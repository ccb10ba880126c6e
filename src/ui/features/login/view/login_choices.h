#pragma once

#include "data/local/app_data_isar.h"

#include <functional>

// The login's stored choices: the terms acceptance and the chosen region, retail chain and
// store in the AppDataIsar record. Without a record (or a database) nothing is written.
class LoginChoices {
public:
    // False when nothing is stored.
    static bool termsAccepted();
    // Reads the record, applies change and puts it back in a write transaction.
    static void update(const std::function<void(AppDataIsar&)>& change);
};
