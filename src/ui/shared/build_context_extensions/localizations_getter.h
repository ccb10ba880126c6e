#pragma once

#include "core/l10n/app_localizations.h"

class QWidget;

// The catalogue a screen element reads its texts from: the language of the nearest
// widget up the parent chain that was given a locale of its own, else of the application
// locale. An unsupported language falls back to English.
class LocalizationsGetter {
public:
    static const AppLocalizations& of(const QWidget* context);
};
