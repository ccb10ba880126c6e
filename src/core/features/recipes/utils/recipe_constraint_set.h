#pragma once

#include "core/features/recipes/utils/recipe_constraints.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <initializer_list>

// A set of RecipeConstraints that iterates in first-insertion order. A bit mask answers
// membership and the order lives in a fixed array, so the validator, which builds such sets
// many times per edit, never allocates.
class RecipeConstraintSet {
public:
    using const_iterator = const RecipeConstraints*;

    RecipeConstraintSet() = default;
    RecipeConstraintSet(std::initializer_list<RecipeConstraints> values);

    // Appends the value unless it is already present.
    void insert(RecipeConstraints value);
    // Adds the other set's values, in their order, after this set's.
    void unite(const RecipeConstraintSet& other);

    bool contains(RecipeConstraints value) const { return (m_members & bit(value)) != 0; }
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    const_iterator begin() const { return m_order.data(); }
    const_iterator end() const { return m_order.data() + m_size; }

    // The values' names in iteration order.
    QStringList names() const;

    // Set equality: the same members, whatever their order.
    bool operator==(const RecipeConstraintSet& other) const { return m_members == other.m_members; }

private:
    static std::uint64_t bit(RecipeConstraints value) {
        return std::uint64_t{1} << static_cast<unsigned>(value);
    }

    std::uint64_t m_members = 0;
    std::array<RecipeConstraints, recipeConstraintsCount> m_order{};
    int m_size = 0;
};
