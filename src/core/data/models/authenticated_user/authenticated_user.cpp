/*
 * Turns the login answer's permission text into a list of entries.
 */
#include "core/data/models/authenticated_user/authenticated_user.h"

QStringList AuthenticatedUser::computePermissions(const QString& permissions) {
    // Without this check, splitting an empty text would give one empty entry.
    if (permissions.isEmpty())
        return {};
    return permissions.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}
