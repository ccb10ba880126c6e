/*
 * Turns the editor's error keys and the errorMessage texts into localized wording. Each of the two
 * lookups returns its input unchanged when it matches nothing, so an unknown key or server text is
 * shown as it came.
 */
#include "core/features/category/utils/category_errors.h"

#include "core/features/category/utils/menu_row_linking.h"
#include "core/l10n/app_localizations.h"

#include <array>

namespace category_errors {

namespace {
// Keys whose text takes no depth value; each is passed on as the lookup key. A key missing here
// and not handled separately is shown raw.
constexpr std::array plainKeys{
    pleaseSelectAtLeastAnItemFromTheReferenceList,
    cantAddACategoryAsTheChildOfSubcategory,
    depthLevelTwoError,
    cantAddHierarchyToSelectedCategoryError,
    depthLevelOneError,
    cantAddACategoryToASubcategory,
    cantAddACategoryAtDepthTwo,
    noDataReturnedFromThisFile,
};

QString depthText(const std::optional<QVariantMap>& payload) {
    // A dash fills the placeholder when the error came without a depth.
    if (!payload || !payload->contains(depthEntry))
        return QStringLiteral("-");
    return payload->value(depthEntry).toString();
}
} // namespace

// shownErrorMessage recognizes this message by comparing whole texts, so whoever reports the error
// must take the text from here.
QString tooManyRowsMessage() {
    return QStringLiteral("The menu has more than %1 rows").arg(menu_row_linking::maximumRows);
}

QString getLocalizedErrorMessage(const AppLocalizations& texts, const QString& key,
                                 const std::optional<QVariantMap>& payload) {
    if (key == depthOutOfRangeError)
        return texts.depthOutOfRangeError(depthText(payload));
    if (key == maximumHierarchyDepthError)
        return texts.maximumHierarchyDepthError(depthText(payload));
    for (QLatin1StringView plain : plainKeys) {
        if (key == plain)
            return texts.text(plain);
    }
    return key;
}

QString shownErrorMessage(const AppLocalizations& texts, const QString& errorMessage) {
    if (errorMessage == noMenuForFileMessage)
        return texts.noMenuForFile();
    if (errorMessage == tooManyRowsMessage())
        return texts.menuHasTooManyRows(QString::number(menu_row_linking::maximumRows));
    if (errorMessage == recipeLimitCode)
        return texts.maximumRecipeLimitReached();
    return errorMessage;
}

} // namespace category_errors
