/*
 * Builds the list once, on first use; callers share it by reference, in an order independent of
 * the numbers.
 */
#include "core/shared/oven_settings/language.h"

const QList<Language>& Language::all() {
    static const QList<Language> languages{
        {4, QStringLiteral("English")},   {12, QStringLiteral("Français")},
        {5, QStringLiteral("Deutsch")},   {1, QStringLiteral("Español")},
        {11, QStringLiteral("Italiano")}, {22, QStringLiteral("日本語")},
    };
    return languages;
}
