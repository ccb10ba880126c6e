#include "core/features/recipes/cubit/state/recipe_cubit_state.h"

#include "core/shared/cubit_contracts/state_json.h"

#include <QHash>
#include <QSet>

QList<Recipe> RecipeCubitState::recipesWithChanges() const {
    const RecipeChangeList& local = changes.recipes;
    QList<Recipe> shown;
    const QList<Recipe> server = recipes.value_or(QList<Recipe>{});
    shown.reserve(server.size() + local.size());
    for (const Recipe& recipe : server) {
        const Recipe* changed = local.find(recipe.deviceUuid);
        shown.append(changed ? *changed : recipe);
    }
    for (const Recipe& recipe : local) {
        if (recipe.id == 0)
            shown.append(recipe);
    }
    return shown;
}

namespace {
// A deviceUuid with its hash. A probe of the index that meets another key compares the hashes
// first, so it does not read that key's text from elsewhere in memory.
struct HashedUuid {
    explicit HashedUuid(QStringView uuid)
        : text(uuid)
        , hash(qHash(uuid, QHashSeed::globalSeed())) {}

    QStringView text;
    size_t hash;

    friend bool operator==(const HashedUuid& a, const HashedUuid& b) {
        return a.hash == b.hash && a.text == b.text;
    }
    friend size_t qHash(const HashedUuid& key, size_t) { return key.hash; }
};

// The changes grouped by deviceUuid: where the last change of each stands, which is the one an
// upload keeps.
class ChangeIdentities {
public:
    explicit ChangeIdentities(const RecipeChangeList& changes)
        : m_lastAfterFirst(changes.size()) {
        m_firstAt.reserve(changes.size());
        qsizetype position = 0;
        for (const Recipe& recipe : changes) {
            const HashedUuid uuid(recipe.deviceUuid);
            auto first = m_firstAt.find(uuid);
            if (first == m_firstAt.end()) {
                first = m_firstAt.emplace(uuid, position);
                m_firsts.append(position);
            }
            m_lastAfterFirst[*first] = position++;
        }
    }

    // The place of the last change of that deviceUuid, or -1.
    qsizetype lastChangeOf(QStringView uuid) const {
        const auto first = m_firstAt.constFind(HashedUuid(uuid));
        return first == m_firstAt.cend() ? -1 : m_lastAfterFirst.at(*first);
    }

    // The place of the last change of each deviceUuid, in the order the changes first name them.
    QList<qsizetype> lastChanges() const {
        QList<qsizetype> lasts;
        lasts.reserve(m_firsts.size());
        for (const qsizetype first : m_firsts)
            lasts.append(m_lastAfterFirst.at(first));
        return lasts;
    }

private:
    QHash<HashedUuid, qsizetype> m_firstAt;
    QList<qsizetype> m_firsts;
    // Indexed by the place where a deviceUuid first comes.
    QList<qsizetype> m_lastAfterFirst;
};
} // namespace

QList<Recipe> RecipeCubitState::recipesAfterUpload() const {
    const RecipeChangeList& local = changes.recipes;
    const QSet<qint64> deleted(changes.deleteIds.cbegin(), changes.deleteIds.cend());
    const ChangeIdentities identities(local);
    QList<bool> placed(local.size(), false);
    const auto place = [&](qsizetype last, QList<Recipe>& after) {
        placed[last] = true;
        after.append(local.at(last));
    };
    const QList<Recipe> server = recipes.value_or(QList<Recipe>{});
    QList<Recipe> after;
    after.reserve(server.size() + local.size());
    for (const Recipe& recipe : server) {
        if (deleted.contains(recipe.id))
            continue;
        const qsizetype change = identities.lastChangeOf(recipe.deviceUuid);
        if (change < 0)
            after.append(recipe);
        else
            place(change, after);
    }
    // The changes no server recipe has, each where its identity first comes.
    for (const qsizetype last : identities.lastChanges()) {
        if (!placed.at(last))
            place(last, after);
    }
    return after;
}

qsizetype RecipeCubitState::changesCount() const {
    return changes.recipes.size() + changes.deleteIds.size();
}

bool RecipeCubitState::hasPendingTitleEdit() const {
    return selectedRecipe &&
           (pendingTitlePicture || !recipesWithChanges().contains(*selectedRecipe));
}

qsizetype RecipeCubitState::unsavedChangesCount() const {
    const bool pendingOutsideChanges =
        hasPendingTitleEdit() && !changes.recipes.find(selectedRecipe->deviceUuid);
    return changesCount() + (pendingOutsideChanges ? 1 : 0);
}

bool RecipeCubitState::hasUnsavedChanges() const {
    return unsavedChangesCount() > 0;
}

// The pending picture is the title editor's note, not part of the state's recorded form.
OrderedJsonObject RecipeCubitState::toJson() const {
    OrderedJsonObject json;
    json.insert("selectedRecipe", selectedRecipe)
        .insert("selectedStep", selectedStep)
        .insert("recipes", recipes)
        .insert("errorMessage", errorMessage)
        .insert("recipeNameFilter", recipeNameFilter)
        .insert("isLoading", isLoading)
        .insert("isEditingEnabled", isEditingEnabled)
        .insert("checkedItems", sortedKeys(checkedItems))
        .insert("constraints", constraints.names())
        .insert("changes", changes);
    return json;
}
