/*
 * Keeps the bit mask and the ordered array in step: insert is the one place that writes them, and
 * the constructor and unite go through it.
 */
#include "core/features/recipes/utils/recipe_constraint_set.h"

RecipeConstraintSet::RecipeConstraintSet(std::initializer_list<RecipeConstraints> values) {
    for (RecipeConstraints value : values)
        insert(value);
}

void RecipeConstraintSet::insert(RecipeConstraints value) {
    // Storing a value at most once also keeps m_size within the array.
    if (contains(value))
        return;
    m_members |= bit(value);
    m_order[m_size++] = value;
}

void RecipeConstraintSet::unite(const RecipeConstraintSet& other) {
    for (RecipeConstraints value : other)
        insert(value);
}

QStringList RecipeConstraintSet::names() const {
    QStringList names;
    names.reserve(m_size);
    for (RecipeConstraints value : *this)
        names.append(recipeConstraintName(value));
    return names;
}
