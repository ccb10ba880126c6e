#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QVariantMap>

#include <optional>

class AppLocalizations;

// The editing errors of the menu editor. A key goes to the state's dialogErrorMessage and is
// also the catalogue key of its text; the fixed English texts go to errorMessage.
namespace category_errors {

using namespace Qt::Literals::StringLiterals;

inline constexpr auto pleaseSelectAtLeastAnItemFromTheReferenceList =
    "pleaseSelectAtLeastAnItemFromTheReferenceList"_L1;
inline constexpr auto cantAddACategoryAsTheChildOfSubcategory =
    "cantAddACategoryAsTheChildOfSubcategory"_L1;
inline constexpr auto depthLevelTwoError = "depthLevelTwoError"_L1;
inline constexpr auto depthOutOfRangeError = "depthOutOfRangeError"_L1;
inline constexpr auto maximumHierarchyDepthError = "maximumHierarchyDepthError"_L1;
inline constexpr auto cantAddHierarchyToSelectedCategoryError =
    "cantAddHierarchyToSelectedCategoryError"_L1;
inline constexpr auto depthLevelOneError = "depthLevelOneError"_L1;
inline constexpr auto cantAddACategoryToASubcategory = "cantAddACategoryToASubcategory"_L1;
inline constexpr auto cantAddACategoryAtDepthTwo = "cantAddACategoryAtDepthTwo"_L1;
inline constexpr auto noDataReturnedFromThisFile = "noDataReturnedFromThisFile"_L1;

// The payload entry that the two texts with a number show.
inline constexpr auto depthEntry = "depth"_L1;

inline constexpr auto subcategorySelectedMessage = "Can't add a category to a sub category."_L1;
inline constexpr auto depthTwoSelectedMessage = "Can't add a category at depth 2."_L1;
inline constexpr auto noDataReturnedMessage =
    "No data could be returned from this file. Password might be incorrect"_L1;
inline constexpr auto noMenuForFileMessage = "The back-end gave no menu for this file"_L1;
// The back-end's code for a menu beyond its limits.
inline constexpr auto recipeLimitCode = "RECIPEANDCATEGORYLIMITERROR"_L1;

// The refusal of a list with more rows than menu_row_linking::maximumRows.
QString tooManyRowsMessage();

// The text an error dialog shows for the key: the catalogue text of the keys above, with the
// payload's "depth" (or "-" without one) where the text has a number; any other text as it is.
QString getLocalizedErrorMessage(const AppLocalizations& texts, const QString& key,
                                 const std::optional<QVariantMap>& payload);

// An errorMessage as the download and upload dialogs and the USB import show it: the
// catalogue text of noMenuForFileMessage, tooManyRowsMessage and recipeLimitCode, any other
// text as it is.
QString shownErrorMessage(const AppLocalizations& texts, const QString& errorMessage);

} // namespace category_errors
