#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/foundation/utils/persistent_hash_map.h"
#include "core/foundation/utils/persistent_list.h"

#include <QList>
#include <QString>

// The recipes of the local changes in their order, each found by deviceUuid without a search.
// States share the recipes that an edit leaves alone, so one step edit costs the same on a
// long list as on a short one.
class RecipeChangeList {
public:
    using const_iterator = PersistentList<Recipe>::const_iterator;

    RecipeChangeList() = default;
    RecipeChangeList(const QList<Recipe>& recipes);

    qsizetype size() const { return m_recipes.size(); }
    bool isEmpty() const { return m_recipes.isEmpty(); }
    const Recipe& at(qsizetype index) const { return m_recipes.at(index); }
    const Recipe& first() const { return m_recipes.first(); }
    const_iterator begin() const { return m_recipes.begin(); }
    const_iterator end() const { return m_recipes.end(); }
    const_iterator cbegin() const { return m_recipes.begin(); }
    const_iterator cend() const { return m_recipes.end(); }
    QList<Recipe> toList() const { return m_recipes.toList(); }
    QList<Recipe> mid(qsizetype position, qsizetype length = -1) const {
        return m_recipes.mid(position, length);
    }

    // The first recipe with that deviceUuid, or none.
    const Recipe* find(const QString& deviceUuid) const;

    void append(const Recipe& recipe);
    void append(const QList<Recipe>& recipes);
    // Puts the recipe in the place of the first one with its deviceUuid, or appends it. A
    // recipe equal to the one in its place changes nothing.
    void addOrReplace(const Recipe& recipe);
    // Returns how many were removed.
    template <typename Predicate>
    qsizetype removeIf(Predicate matches) {
        const qsizetype removed = m_recipes.removeIf(matches);
        if (removed > 0)
            reindex();
        return removed;
    }

    bool operator==(const RecipeChangeList& other) const { return m_recipes == other.m_recipes; }
    friend bool operator==(const RecipeChangeList& list, const QList<Recipe>& recipes) {
        return list.m_recipes == recipes;
    }

private:
    void reindex();

    PersistentList<Recipe> m_recipes;
    // The position of the first recipe of each deviceUuid.
    PersistentHashMap<QString, qsizetype> m_firstPosition;
};
