#pragma once

#include "core/features/recipes/cubit/state/recipe_cubit_state.h"
#include "core/features/recipes/utils/recipe_action.h"
#include "core/features/recipes/utils/recipe_validator.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The recipe editor's holder for the whole run: the server list, the recipe and step being
// edited, the local changes not yet uploaded, the checks, the name filter and the editing
// lock. Recipes and steps are found by deviceUuid. Back-end failures end in errorMessage.
class RecipeCubit : public Cubit<RecipeCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit RecipeCubit(QObject* parent = nullptr);

    // Downloads the server list. On success the list is replaced and the selection, the
    // filter, the checks and the local changes are dropped; on failure only the error is set.
    QCoro::Task<> getRecipes();
    // The same download, unasked (after a menu upload): an answer that finds unsaved edits,
    // made while it was on its way, leaves the list and the edits as they are.
    QCoro::Task<> refreshRecipes();
    // The recipes as they would be after an upload: the server list without the deleted
    // ones, each local change put in place by deviceUuid or appended.
    QList<Recipe> getRecipesWithChanges() const;

    // A new local recipe numbered after the highest shown number, selected with its step 1.
    // Numbers keep three digits: past 999 the smallest free number is taken, and with none
    // free, or with as many recipes as the oven numbers, nothing is created and false is
    // returned.
    bool createLocalRecipe();
    // Selects the first shown recipe with that deviceUuid and its step 1; none clears the
    // selection and the constraints.
    void selectRecipe(const QString& deviceUuid);
    // Selects the selected recipe's step with that deviceUuid, or none.
    void selectStep(const QString& deviceUuid);
    void clearSelectedRecipe();

    // A title command on the selected recipe; recorded only by applyChanges.
    void updateSelectedRecipe(const RecipeAction& action);
    // The title editor holds a picked picture for the selected recipe that is not applied
    // yet (or no longer). Any change of the selection forgets it.
    void setTitlePicturePending(bool pending);
    // A step command on the selected step, then the repair; the recipe is recorded as changed.
    void updateSelectedStep(const RecipeAction& action);
    // Records the selected recipe in the local changes.
    void applyChanges();
    // The list with the element of the recipe's deviceUuid replaced, or the recipe appended.
    static QList<Recipe> addOrReplace(QList<Recipe> list, const Recipe& recipe);
    // Drops the selected recipe's local changes and selects its server version; a recipe
    // that exists only locally is removed.
    void resetChanges();

    // Uploads the local changes as the named revision. While a download or an upload is
    // running nothing is sent and errorMessage becomes transferRunningError.
    QCoro::Task<> createChanges(QString revisionName);
    // Removes the checked recipes locally; the server ids among them are deleted by the next
    // upload.
    void deleteCheckedRecipes();
    void registerRecipeCheck(const QString& deviceUuid);
    void setRecipeNameFilter(std::optional<QString> filter);
    // Opens or closes the editing lock. The page's lock button calls it only for a user
    // holding "recipe.screen.lockToggle".
    void toggleEditing();
    void clearError();
    // Appends the recipes to the local changes, replacing nothing.
    void importFileRecipes(const QList<Recipe>& recipes);

    // Back to an empty recipe list: selection, checks, filter and local changes are dropped,
    // and so are the answers of downloads and uploads still on their way.
    void resetEditing() override;

    // The error of an upload refused because a download or an upload was running.
    static constexpr const char* transferRunningError = "RECIPETRANSFERRUNNINGERROR";

private:
    enum class Arrival { replaceEdits, keepEdits };
    QCoro::Task<> download(Arrival arrival);
    // Loading on with the stale error gone, as a download or an upload starts.
    void startLoading();
    void setError(std::optional<QString> errorMessage);
    std::optional<Recipe> findWithChanges(const QString& deviceUuid) const;
    RecipeConstraintSet constraintsOf(const std::optional<Recipe>& recipe) const;

    RecipeValidator m_validator;
    bool m_uploading = false;
};
