/*
 * Picks the text for a back-end error by exact, case-sensitive match against the codes given.
 */
#include "core/shared/forms/address_form.h"

std::optional<QString> translatedBackendError(const std::optional<QString>& message,
                                              const QStringList& knownCodes,
                                              const QString& knownText) {
    if (message && knownCodes.contains(*message))
        return knownText;
    return message;
}
