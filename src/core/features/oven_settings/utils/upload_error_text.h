#pragma once

#include "core/l10n/app_localizations.h"

#include <QString>

// What the upload dialog says for an error of the settings holder: "UNAUTHORIZED",
// "NO_DATA" and "ANOTHER_OVEN" in the user's language, every other error text as it is. The
// dialog puts "Error: " before it.
QString uploadErrorText(const QString& errorMessage, const AppLocalizations& texts);
