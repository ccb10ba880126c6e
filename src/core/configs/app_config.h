#pragma once

#include "core/configs/support_urls.h"

#include <QString>

// The built-in configuration, registered in the ServiceRegistry as AppConfig at start-up.
class AppConfig {
public:
    virtual ~AppConfig() = default;

    // The built-in base address of the back-end, ending in "/api" without a trailing "/".
    virtual QString apiBaseUrl() const = 0;
    virtual SupportUrls supportUrls() const = 0;
};
