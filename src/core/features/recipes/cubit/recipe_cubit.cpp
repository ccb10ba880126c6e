#include "core/features/recipes/cubit/recipe_cubit.h"

#include "core/data/repositories/recipes_repository/recipes_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/features/recipes/utils/recipe_commands.h"
#include "core/features/recipes/utils/recipe_repair.h"

#include <QPointer>

#include <algorithm>

namespace {
template <typename Predicate>
std::optional<Recipe> firstRecipe(const QList<Recipe>& recipes, Predicate matches) {
    const auto found = std::find_if(recipes.cbegin(), recipes.cend(), matches);
    return found == recipes.cend() ? std::nullopt : std::optional<Recipe>(*found);
}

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
RecipeCubitState withServerRecipes(RecipeCubitState state,
                                   const std::optional<QList<Recipe>>& recipes) {
    state.recipes = recipes.value_or(QList<Recipe>{});
    state.changes = RecipeChanges{};
    state.checkedItems.clear();
    state.selectedRecipe.reset();
    state.selectedStep.reset();
    return state;
}

std::optional<RecipeStep> firstStep(const std::optional<Recipe>& recipe) {
    return recipe ? recipe->getStep(1) : std::nullopt;
}
} // namespace

RecipeCubit::RecipeCubit(QObject* parent)
    : Cubit(RecipeCubitState{}, parent) {}

QCoro::Task<> RecipeCubit::getRecipes() {
    QPointer<RecipeCubit> self(this);
    auto loading = state();
    loading.isLoading = true;
    loading.errorMessage.reset();
    emitState(std::move(loading));

    RecipesRepository repository;
    const auto result = co_await repository.getAll();
    if (!self)
        co_return;
    setLoading(false);
    if (!result.isSuccess()) {
        setError(result.message);
        co_return;
    }
    auto next = withServerRecipes(state(), result.data);
    next.recipeNameFilter.reset();
    emitState(std::move(next));
}

QList<Recipe> RecipeCubit::getRecipesWithChanges() const {
    const auto& deleteIds = state().changes.deleteIds;
    QList<Recipe> recipes = state().recipes.value_or(QList<Recipe>{});
    recipes.removeIf([&deleteIds](const Recipe& recipe) { return deleteIds.contains(recipe.id); });
    for (const Recipe& changed : state().changes.recipes)
        recipes = addOrReplace(std::move(recipes), changed);
    return recipes;
}

void RecipeCubit::createLocalRecipe() {
    const QList<Recipe> shown = state().recipesWithChanges();
    const auto highest =
        std::max_element(shown.cbegin(), shown.cend(),
                         [](const Recipe& a, const Recipe& b) { return a.number < b.number; });
    const Recipe created =
        RecipesRepository::createLocal(highest == shown.cend() ? 0 : highest->number);

    auto next = state();
    next.changes.recipes.append(created);
    next.selectedRecipe = created;
    next.selectedStep = created.getStep(1);
    next.constraints = m_validator.validate(created);
    emitState(std::move(next));
}

void RecipeCubit::selectRecipe(const QString& deviceUuid) {
    auto next = state();
    next.selectedRecipe = findWithChanges(deviceUuid);
    next.selectedStep = firstStep(next.selectedRecipe);
    next.constraints = constraintsOf(next.selectedRecipe);
    emitState(std::move(next));
}

void RecipeCubit::selectStep(const QString& deviceUuid) {
    if (!state().selectedRecipe)
        return;
    auto next = state();
    next.selectedStep = stepWithUuid(*next.selectedRecipe, deviceUuid);
    emitState(std::move(next));
}

void RecipeCubit::clearSelectedRecipe() {
    auto next = state();
    next.selectedRecipe.reset();
    next.selectedStep.reset();
    emitState(std::move(next));
}

void RecipeCubit::updateSelectedRecipe(const RecipeAction& action) {
    if (!state().selectedRecipe)
        return;
    auto next = state();
    next.selectedRecipe = RecipeCommands::applyRecipeAction(action, *next.selectedRecipe);
    emitState(std::move(next));
}

void RecipeCubit::updateSelectedStep(const RecipeAction& action) {
    const auto& selected = state().selectedRecipe;
    const auto& step = state().selectedStep;
    if (!selected || !step)
        return;
    Recipe edited = *selected;
    edited.recipeSteps = RecipeCommands::applyRecipeStepAction(action, *selected, step);
    RepairedRecipe repaired = RecipeRepair::applyConstraints(m_validator, std::move(edited));

    auto next = state();
    next.selectedStep = stepWithUuid(repaired.recipe, step->deviceUuid);
    next.selectedRecipe = std::move(repaired.recipe);
    next.constraints = repaired.constraints;
    emitState(std::move(next));
    applyChanges();
}

void RecipeCubit::applyChanges() {
    if (!state().selectedRecipe)
        return;
    auto next = state();
    next.changes.recipes = addOrReplace(std::move(next.changes.recipes), *next.selectedRecipe);
    emitState(std::move(next));
}

QList<Recipe> RecipeCubit::addOrReplace(QList<Recipe> list, const Recipe& recipe) {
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
    const QString deviceUuid = state().selectedRecipe->deviceUuid;
    auto next = state();
    next.selectedRecipe = firstRecipe(next.recipes.value_or(QList<Recipe>{}), hasUuid(deviceUuid));
    next.selectedStep = firstStep(next.selectedRecipe);
    next.constraints = constraintsOf(next.selectedRecipe);
    next.changes.recipes.removeIf(hasUuid(deviceUuid));
    emitState(std::move(next));
}

QCoro::Task<> RecipeCubit::createChanges(QString revisionName) {
    if (m_uploading || state().isLoading)
        co_return;
    QPointer<RecipeCubit> self(this);
    m_uploading = true;
    auto loading = state();
    loading.isLoading = true;
    loading.errorMessage.reset();
    emitState(std::move(loading));

    // Built apart from the co_await: GCC 12 destroys an aggregate temporary of a co_await
    // expression twice.
    RecipeChanges upload{.revisionName = std::move(revisionName),
                         .recipes = state().changes.recipes,
                         .deleteIds = state().changes.deleteIds};
    RecipesRepository repository;
    const auto result = co_await repository.createChanges(std::move(upload));
    if (!self)
        co_return;
    m_uploading = false;
    setLoading(false);
    // The back-end names its refusals, such as "RECIPEANDCATEGORYLIMITERROR", in the body.
    if (const auto refusal = bodyMessage(result.errorBody)) {
        setError(refusal);
        co_return;
    }
    if (!result.isSuccess()) {
        setError(result.message);
        co_return;
    }
    emitState(withServerRecipes(state(), result.data));
}

void RecipeCubit::deleteCheckedRecipes() {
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

    auto next = state();
    for (const Recipe& recipe : server) {
        if (isChecked(recipe) && recipe.id != 0)
            next.changes.deleteIds.append(recipe.id);
    }
    QList<Recipe> kept = server;
    kept.removeIf(isChecked);
    next.recipes = std::move(kept);
    next.changes.recipes.removeIf(isChecked);
    next.checkedItems.clear();
    next.isLoading = false;
    next.selectedRecipe.reset();
    next.selectedStep.reset();
    emitState(std::move(next));
}

void RecipeCubit::registerRecipeCheck(const QString& deviceUuid) {
    auto next = state();
    if (!next.checkedItems.remove(deviceUuid))
        next.checkedItems.insert(deviceUuid);
    emitState(std::move(next));
}

void RecipeCubit::setRecipeNameFilter(std::optional<QString> filter) {
    auto next = state();
    next.recipeNameFilter = std::move(filter);
    emitState(std::move(next));
}

void RecipeCubit::toggleEditing() {
    auto next = state();
    next.isEditingEnabled = !next.isEditingEnabled;
    emitState(std::move(next));
}

void RecipeCubit::clearError() {
    setError(std::nullopt);
}

void RecipeCubit::importFileRecipes(const QList<Recipe>& recipes) {
    auto next = state();
    next.changes.recipes.append(recipes);
    emitState(std::move(next));
}

void RecipeCubit::resetEditing() {
    emitState(RecipeCubitState{});
}

void RecipeCubit::setLoading(bool isLoading) {
    auto next = state();
    next.isLoading = isLoading;
    emitState(std::move(next));
}

void RecipeCubit::setError(std::optional<QString> errorMessage) {
    auto next = state();
    next.errorMessage = std::move(errorMessage);
    emitState(std::move(next));
}

// The first recipe of recipesWithChanges with that deviceUuid, without building that list.
std::optional<Recipe> RecipeCubit::findWithChanges(const QString& deviceUuid) const {
    const QList<Recipe>& local = state().changes.recipes;
    const auto onServer =
        firstRecipe(state().recipes.value_or(QList<Recipe>{}), hasUuid(deviceUuid));
    if (onServer) {
        const auto changed = firstRecipe(local, hasUuid(deviceUuid));
        return changed ? changed : onServer;
    }
    return firstRecipe(local, [&deviceUuid](const Recipe& recipe) {
        return recipe.id == 0 && recipe.deviceUuid == deviceUuid;
    });
}

RecipeConstraintSet RecipeCubit::constraintsOf(const std::optional<Recipe>& recipe) const {
    return recipe ? m_validator.validate(*recipe) : RecipeConstraintSet{};
}
