/*
 * Runs the recipe editor by rewriting one shared state through update. Downloaded recipes sit in
 * recipes, while edits collect in changes until a server list replaces both. A title edit touches
 * only selectedRecipe and waits for applyChanges, whereas a step edit is repaired and recorded at
 * once. Downloads and uploads share isLoading and errorMessage, and m_uploading marks an upload
 * that has not been answered yet.
 */
#include "core/features/recipes/cubit/recipe_cubit.h"

#include "core/data/convertors/record_bounds.h"
#include "core/data/repositories/recipes_repository/recipes_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/features/recipes/utils/recipe_commands.h"
#include "core/features/recipes/utils/recipe_repair.h"
#include "core/features/recipes/utils/recipe_utils.h"

#include <algorithm>

namespace {
// The result is a copy, so callers may pass a temporary list such as the one value_or makes.
template <typename Recipes, typename Predicate>
std::optional<Recipe> firstRecipe(const Recipes& recipes, Predicate matches) {
    const auto found = std::find_if(recipes.cbegin(), recipes.cend(), matches);
    return found == recipes.cend() ? std::nullopt : std::optional<Recipe>(*found);
}

// The predicate holds a reference to the text, so it must not outlive the string it was given.
auto hasUuid(const QString& deviceUuid) {
    return [&deviceUuid](const Recipe& recipe) { return recipe.deviceUuid == deviceUuid; };
}

std::optional<RecipeStep> stepWithUuid(const Recipe& recipe, const QString& deviceUuid) {
    const auto& steps = recipe.recipeSteps;
    const auto found = std::find_if(steps.cbegin(), steps.cend(), [&](const RecipeStep& step) {
        return step.deviceUuid == deviceUuid;
    });
    return found == steps.cend() ? std::nullopt : std::optional<RecipeStep>(*found);
}

// The back-end's list replaces everything local. It carries new deviceUuids, so checks and
// the selection would match nothing.
std::optional<RecipeStep> firstStep(const std::optional<Recipe>& recipe) {
    return recipe ? recipe->getStep(1) : std::nullopt;
}

// The recipe (or none) with its step 1; what the title editor held for the previous one
// is gone with it.
void select(RecipeCubitState& state, std::optional<Recipe> recipe) {
    // The step is read before the recipe is moved away; in the other order firstStep would look
    // into a moved-from recipe.
    state.selectedStep = firstStep(recipe);
    state.selectedRecipe = std::move(recipe);
    state.pendingTitlePicture = false;
}

void takeServerRecipes(RecipeCubitState& state, QList<Recipe> recipes) {
    state.recipes = std::move(recipes);
    state.changes = LocalRecipeChanges{};
    state.checkedItems.clear();
    select(state, std::nullopt);
}
} // namespace

RecipeCubit::RecipeCubit(QObject* parent)
    : Cubit(RecipeCubitState{}, parent) {}

QCoro::Task<> RecipeCubit::getRecipes() {
    return download(Arrival::replaceEdits);
}

QCoro::Task<> RecipeCubit::refreshRecipes() {
    return download(Arrival::keepEdits);
}

QCoro::Task<> RecipeCubit::download(Arrival arrival) {
    // A download starts without the stale error; the load's own loading-on then changes nothing.
    startLoading();
    co_await loadList(&fetchAll<RecipesRepository>,
                      [arrival](RecipeCubitState& state, QList<Recipe> recipes) {
                          // Asked when the answer arrives, not when the request leaves, so edits
                          // made during the wait count. The early return keeps the name filter as
                          // well.
                          if (arrival == Arrival::keepEdits && state.hasUnsavedChanges())
                              return;
                          takeServerRecipes(state, std::move(recipes));
                          // Reset here and not in takeServerRecipes, because an upload shares that
                          // function and leaves the filter in place.
                          state.recipeNameFilter.reset();
                      });
}

QList<Recipe> RecipeCubit::getRecipesWithChanges() const {
    return state().recipesAfterUpload();
}

bool RecipeCubit::createLocalRecipe() {
    // No more than an import takes, so that every export imports back.
    if (state().recipesAfterUpload().size() >= record_bounds::mostRecipes)
        return false;
    // With 41 as the highest shown number this gives 42; createLocal then receives 41 and numbers
    // the recipe 42. An empty result means that no number is free.
    const std::optional<qint64> number =
        RecipeUtils::nextRecipeNumber(state().recipesWithChanges());
    if (!number)
        return false;
    // The repository numbers the recipe one after the number it is given.
    const Recipe created = RecipesRepository::createLocal(*number - 1);

    // Entry, selection and constraints change in one update, so no state pairs the new recipe with
    // the constraints of the previous one.
    update([this, &created](RecipeCubitState& state) {
        state.changes.recipes.append(created);
        select(state, created);
        state.constraints = m_validator.validate(created);
    });
    return true;
}

void RecipeCubit::selectRecipe(const QString& deviceUuid) {
    update([this, &deviceUuid](RecipeCubitState& state) {
        // An unknown deviceUuid gives no recipe, which select turns into no step and constraintsOf
        // into an empty set. The constraints come second because they are computed from the recipe
        // just selected.
        select(state, findWithChanges(deviceUuid));
        state.constraints = constraintsOf(state.selectedRecipe);
    });
}

void RecipeCubit::selectStep(const QString& deviceUuid) {
    if (!state().selectedRecipe)
        return;
    update([&deviceUuid](RecipeCubitState& state) {
        // A deviceUuid that no step has clears the step while the recipe stays selected.
        state.selectedStep = stepWithUuid(*state.selectedRecipe, deviceUuid);
    });
}

void RecipeCubit::clearSelectedRecipe() {
    update([](RecipeCubitState& state) { select(state, std::nullopt); });
}

void RecipeCubit::updateSelectedRecipe(const RecipeAction& action) {
    if (!state().selectedRecipe)
        return;
    // The list of changes is not touched, so until applyChanges the edit exists only in
    // selectedRecipe. The state's hasPendingTitleEdit notices it by comparing that recipe with the
    // shown list.
    update([&action](RecipeCubitState& state) {
        state.selectedRecipe = recipe_commands::applyRecipeAction(action, *state.selectedRecipe);
    });
}

void RecipeCubit::setTitlePicturePending(bool pending) {
    if (!state().selectedRecipe)
        return;
    update([pending](RecipeCubitState& state) { state.pendingTitlePicture = pending; });
}

void RecipeCubit::updateSelectedStep(const RecipeAction& action) {
    const auto& selected = state().selectedRecipe;
    const auto& step = state().selectedStep;
    if (!selected || !step)
        return;
    // The edit goes into a copy, because the step command still reads the unedited recipe and
    // step.
    Recipe edited = *selected;
    edited.recipeSteps = recipe_commands::applyRecipeStepAction(action, *selected, step);
    RepairedRecipe repaired = recipe_repair::applyConstraints(m_validator, std::move(edited));

    // The reference step points into the current state, which update is about to change, so the
    // deviceUuid is copied out first.
    const QString stepUuid = step->deviceUuid;
    update([&repaired, &stepUuid](RecipeCubitState& state) {
        // The step is looked up again because the command and the repair may have changed it; if
        // it is gone, no step is selected. This has to happen before the repaired recipe is moved
        // into the state.
        state.selectedStep = stepWithUuid(repaired.recipe, stepUuid);
        state.selectedRecipe = std::move(repaired.recipe);
        state.constraints = repaired.constraints;
    });
    // The whole recipe is recorded, so a title edit still waiting in selectedRecipe is recorded
    // along with the step.
    applyChanges();
}

void RecipeCubit::applyChanges() {
    if (!state().selectedRecipe)
        return;
    // Several edits of one recipe leave one entry, as addOrReplace finds the earlier one by
    // deviceUuid.
    update(
        [](RecipeCubitState& state) { state.changes.recipes.addOrReplace(*state.selectedRecipe); });
}

QList<Recipe> RecipeCubit::addOrReplace(QList<Recipe> list, const Recipe& recipe) {
    // Only the first match is replaced. The iterator is const, so the write goes by index, and a
    // list shared with other holders detaches before it.
    const auto found = std::find_if(list.cbegin(), list.cend(), hasUuid(recipe.deviceUuid));
    if (found == list.cend())
        list.append(recipe);
    else
        list[found - list.cbegin()] = recipe;
    return list;
}

void RecipeCubit::resetChanges() {
    if (!state().selectedRecipe)
        return;
    // Both predicates below refer to this text, so it is a copy that survives select replacing the
    // selected recipe.
    const QString deviceUuid = state().selectedRecipe->deviceUuid;
    update([this, &deviceUuid](RecipeCubitState& state) {
        select(state, firstRecipe(state.recipes.value_or(QList<Recipe>{}), hasUuid(deviceUuid)));
        state.constraints = constraintsOf(state.selectedRecipe);
        state.changes.recipes.removeIf(hasUuid(deviceUuid));
    });
}

QCoro::Task<> RecipeCubit::createChanges(QString revisionName) {
    // Refused, not dropped: the upload dialog would otherwise report a success.
    if (m_uploading || state().isLoading) {
        setError(QString::fromLatin1(transferRunningError));
        co_return;
    }
    // This flag keeps a second upload out even when deleteCheckedRecipes switches isLoading off
    // during the wait.
    m_uploading = true;
    startLoading();

    // See CODING_STYLE.md, "GCC 12 and co_await".
    RecipeChanges upload = state().changes.toRecipeChanges();
    upload.revisionName = std::move(revisionName);
    RecipesRepository repository;
    const auto result = co_await forThisUser(repository.createChanges(std::move(upload)));
    // The answer was dropped because resetEditing ran meanwhile. Nothing may be touched here, not
    // even m_uploading, which a newer upload may have set again.
    if (!result)
        co_return;
    // Both flags go off before the answer is examined, so the error returns below leave the editor
    // ready for another upload.
    m_uploading = false;
    setLoading(false);
    // The back-end names its refusals, such as "RECIPEANDCATEGORYLIMITERROR", in the body.
    if (const auto refusal = bodyMessage(result->errorBody)) {
        setError(refusal);
        co_return;
    }
    // Without a name in the body the answer's own message is shown. After either failure the local
    // changes are still there for another try.
    if (!result->isSuccess()) {
        setError(result->message);
        co_return;
    }
    update([&result](RecipeCubitState& state) {
        takeServerRecipes(state, result->data.value_or(QList<Recipe>{}));
    });
}

void RecipeCubit::deleteCheckedRecipes() {
    // A copy, because the update below replaces the list while still working from this one.
    const QList<Recipe> server = state().recipes.value_or(QList<Recipe>{});
    const auto isNew = [](const Recipe& recipe) { return recipe.id == 0; };
    const auto& local = state().changes.recipes;
    // Nothing is shown, so nothing can be checked.
    if (server.isEmpty() && std::none_of(local.cbegin(), local.cend(), isNew))
        return;
    const QSet<QString>& checked = state().checkedItems;
    const auto isChecked = [&checked](const Recipe& recipe) {
        return checked.contains(recipe.deviceUuid);
    };

    update([&server, &isChecked](RecipeCubitState& state) {
        for (const Recipe& recipe : server) {
            // If a stored recipe with id 7 and a new one with id 0 are checked, only 7 is noted
            // for the back-end; the new one just leaves the local changes.
            if (isChecked(recipe) && recipe.id != 0)
                state.changes.deleteIds.append(recipe.id);
        }
        QList<Recipe> kept = server;
        kept.removeIf(isChecked);
        state.recipes = std::move(kept);
        // The local version has to go too, or recipesAfterUpload would append it again as a change
        // that no server recipe has.
        state.changes.recipes.removeIf(isChecked);
        // Cleared after both removals, since they ask isChecked, which reads the checks.
        state.checkedItems.clear();
        state.isLoading = false;
        select(state, std::nullopt);
    });
}

void RecipeCubit::registerRecipeCheck(const QString& deviceUuid) {
    update([&deviceUuid](RecipeCubitState& state) {
        // QSet::remove tells whether the entry was there, so one call checks a recipe and the next
        // unchecks it.
        if (!state.checkedItems.remove(deviceUuid))
            state.checkedItems.insert(deviceUuid);
    });
}

void RecipeCubit::setRecipeNameFilter(std::optional<QString> filter) {
    update([&filter](RecipeCubitState& state) { state.recipeNameFilter = std::move(filter); });
}

void RecipeCubit::toggleEditing() {
    update([](RecipeCubitState& state) { state.isEditingEnabled = !state.isEditingEnabled; });
}

void RecipeCubit::clearError() {
    setError(std::nullopt);
}

void RecipeCubit::importFileRecipes(const QList<Recipe>& recipes) {
    // Imported recipes with the same deviceUuid all stay in the list and are counted as changes;
    // recipesAfterUpload takes the last of them.
    update([&recipes](RecipeCubitState& state) { state.changes.recipes.append(recipes); });
}

// When its answer is dropped, createChanges returns without clearing m_uploading. Left set, the
// flag would refuse the next user's uploads.
void RecipeCubit::resetEditing() {
    // An upload still on its way belongs to the user before: its answer is dropped.
    m_uploading = false;
    resetForTheNextUser();
}

void RecipeCubit::startLoading() {
    update([](RecipeCubitState& state) {
        state.isLoading = true;
        state.errorMessage.reset();
    });
}

void RecipeCubit::setError(std::optional<QString> errorMessage) {
    update(
        [&errorMessage](RecipeCubitState& state) { state.errorMessage = std::move(errorMessage); });
}

// The first recipe of recipesWithChanges with that deviceUuid, without building that list.
std::optional<Recipe> RecipeCubit::findWithChanges(const QString& deviceUuid) const {
    const RecipeChangeList& local = state().changes.recipes;
    const auto onServer =
        firstRecipe(state().recipes.value_or(QList<Recipe>{}), hasUuid(deviceUuid));
    if (onServer) {
        const Recipe* changed = local.find(deviceUuid);
        return changed ? *changed : onServer;
    }
    // Only id 0 counts here, as in recipesWithChanges: a change with a server id whose recipe is
    // not in the list is not shown, so it cannot be selected.
    return firstRecipe(local, [&deviceUuid](const Recipe& recipe) {
        return recipe.id == 0 && recipe.deviceUuid == deviceUuid;
    });
}

RecipeConstraintSet RecipeCubit::constraintsOf(const std::optional<Recipe>& recipe) const {
    return recipe ? m_validator.validate(*recipe) : RecipeConstraintSet{};
}
