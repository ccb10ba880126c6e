/*
 * Binds the AppConfig interface to addresses fixed at compile time.
 */
#pragma once

#include "core/configs/app_config.h"

class ConfigProduction : public AppConfig {
public:
    QString apiBaseUrl() const override;
    SupportUrls supportUrls() const override;
};
