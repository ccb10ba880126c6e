/*
 * Gives each dialog request the text that CategoryCubitState::toJson writes as currentAction.
 */
#include "core/features/category/cubit/state/category_action.h"

QString categoryActionName(CategoryAction action) {
    switch (action) {
    case CategoryAction::none:
        return QStringLiteral("none");
    case CategoryAction::newCategory:
        return QStringLiteral("newCategory");
    case CategoryAction::preview:
        return QStringLiteral("preview");
    case CategoryAction::ovenPreview:
        return QStringLiteral("ovenPreview");
    case CategoryAction::editCategory:
        return QStringLiteral("editCategory");
    }
    // Reached only by a value that is none of the enumerators; the result is then a null string.
    return QString();
}
