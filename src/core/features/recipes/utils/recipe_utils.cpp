#include "core/features/recipes/utils/recipe_utils.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_limits.h"
#include "core/foundation/utils/three_digit_number.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace {
QCoro::Task<> download(QPointer<RecipeCubit> cubit,
                       std::function<QCoro::Task<>()> openDownloadDialog) {
    // The dialog shows the download's progress, so the download runs on by itself.
    cubit->getRecipes();
    co_await openDownloadDialog();
    if (cubit)
        cubit->clearError();
}
} // namespace

namespace RecipeUtils {

std::function<void()> buildHandleCreateNew(RecipeCubit& cubit, std::function<void()> noFreeNumber) {
    return [cubit = QPointer<RecipeCubit>(&cubit), noFreeNumber = std::move(noFreeNumber)] {
        if (cubit && !cubit->createLocalRecipe() && noFreeNumber)
            noFreeNumber();
    };
}

std::optional<qint64> nextRecipeNumber(const QList<Recipe>& recipes) {
    qint64 highest = 0;
    for (const Recipe& recipe : recipes)
        highest = std::max(highest, recipe.number);
    if (highest < recipe_limits::highestRecipeNumber)
        return highest + 1;
    QSet<qint64> taken;
    for (const Recipe& recipe : recipes) {
        if (recipe.number >= 1 && recipe.number <= recipe_limits::highestRecipeNumber)
            taken.insert(recipe.number);
    }
    for (qint64 number = 1; number <= recipe_limits::highestRecipeNumber; ++number) {
        if (!taken.contains(number))
            return number;
    }
    return std::nullopt;
}

std::function<void()> buildHandleDownload(RecipeCubit& cubit,
                                          std::function<QCoro::Task<>()> openDownloadDialog) {
    return [cubit = QPointer<RecipeCubit>(&cubit),
            openDownloadDialog = std::move(openDownloadDialog)] {
        if (cubit)
            download(cubit, openDownloadDialog);
    };
}

QString recipeLabel(const Recipe& recipe) {
    return numberedLabel(recipe.number, recipe.name);
}

bool matchesName(const Recipe& recipe, const std::optional<QString>& filter) {
    return !filter || filter->isEmpty() ||
           recipeLabel(recipe).toLower().contains(filter->toLower());
}

QList<Recipe> filterByName(const QList<Recipe>& recipes, const std::optional<QString>& filter) {
    if (!filter || filter->isEmpty())
        return recipes;
    QList<Recipe> shown;
    for (const Recipe& recipe : recipes) {
        if (matchesName(recipe, filter))
            shown.append(recipe);
    }
    return shown;
}

} // namespace RecipeUtils
