#pragma once

#include "core/l10n/app_localizations.h"

#include <QString>

// What the send dialog says for the error of a transfer: the codes the transfer holder sets
// itself in the user's language, every other error text (the oven's, the library's, the
// back-end's) as it is. The dialog puts "Error: " before it.
QString transferErrorText(const QString& errorMessage, const AppLocalizations& texts);
