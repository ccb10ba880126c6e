#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/oven_settings/oven_settings.h"

#include <optional>
#include <tuple>

// What the settings import reads of an export file (ExportFileContent): its oven settings,
// none when absent or null. The recipes and the reference list are not read.
struct ExportFileSettings : FieldListRecord<ExportFileSettings> {
    static constexpr const char* recordName = "export file";

    std::optional<OvenSettings> settings;

    static constexpr auto fields = std::tuple{
        field("settings", &ExportFileSettings::settings),
    };

    bool operator==(const ExportFileSettings&) const = default;
};
