/*
 * Keeps the recipes in order beside an index from deviceUuid to position. Appending extends both,
 * and removing rebuilds the index because later positions shift.
 */
#include "core/features/recipes/cubit/state/recipe_change_list.h"

RecipeChangeList::RecipeChangeList(const QList<Recipe>& recipes)
    : m_recipes(recipes) {
    reindex();
}

const Recipe* RecipeChangeList::find(const QString& deviceUuid) const {
    const qsizetype* position = m_firstPosition.find(deviceUuid);
    return position ? &m_recipes.at(*position) : nullptr;
}

void RecipeChangeList::append(const Recipe& recipe) {
    // Inserted before the recipe is appended, while size() is still its future position: with
    // three recipes held, the fourth gets 3.
    m_firstPosition.insert(recipe.deviceUuid, m_recipes.size());
    m_recipes.append(recipe);
}

void RecipeChangeList::append(const QList<Recipe>& recipes) {
    for (const Recipe& recipe : recipes)
        append(recipe);
}

void RecipeChangeList::addOrReplace(const Recipe& recipe) {
    // A replacement keeps both deviceUuid and position, so the index needs no update.
    const qsizetype* position = m_firstPosition.find(recipe.deviceUuid);
    if (!position)
        append(recipe);
    else if (m_recipes.at(*position) != recipe)
        m_recipes.replace(*position, recipe);
}

void RecipeChangeList::reindex() {
    m_firstPosition = {};
    qsizetype position = 0;
    for (const Recipe& recipe : m_recipes)
        m_firstPosition.insert(recipe.deviceUuid, position++);
}
