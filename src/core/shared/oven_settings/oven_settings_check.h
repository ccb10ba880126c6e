#pragma once

#include "core/data/models/oven_settings/oven_settings.h"

#include <QString>

#include <optional>

// Settings that come from outside the editor (an export file) hold only values the editor
// offers. The first setting whose value its table lacks, named with the value ("loudness 7");
// none when every one is offered. The temperatures are checked against the presets of the
// record's own unit.
std::optional<QString> settingOutsideItsTable(const OvenSettings& settings);
