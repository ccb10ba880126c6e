#include "core/features/category/utils/category_errors.h"

#include "core/l10n/app_localizations.h"

#include <array>

namespace category_errors {

namespace {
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
    if (!payload || !payload->contains(depthEntry))
        return QStringLiteral("-");
    return payload->value(depthEntry).toString();
}
} // namespace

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

} // namespace category_errors
