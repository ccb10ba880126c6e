/*
 * Keeps the list rows in step with successive recipe states while disturbing an attached view as
 * little as possible. sync() compares the new state with the copies kept from the last one: if the
 * base data differs or a change cannot be followed row by row, rebuild() resets everything,
 * otherwise editing mode, selection and ticks are followed one after another. The uuid-to-row map
 * ties these steps together, so it has to change whenever rows do. Pictures are decoded only when
 * a view asks for them, and cached in their row.
 */
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"

#include "core/features/recipes/utils/recipe_utils.h"
#include "core/foundation/utils/shown_text.h"

#include <algorithm>
#include <utility>

namespace {

// The same list when both share their data, which a state copy keeps; else element by element.
bool sameList(const std::optional<QList<Recipe>>& a, const std::optional<QList<Recipe>>& b) {
    // Past this test both lists are present or both are absent, so testing a alone is enough
    // below. Comparing the data pointers first avoids walking a long list that both sides still
    // share.
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->size() == b->size() && (a->constData() == b->constData() || *a == *b));
}

// An empty string stands for "nothing selected"; data() tests for it before it compares uuids.
QString selectedUuid(const RecipeCubitState& state) {
    return state.selectedRecipe ? state.selectedRecipe->deviceUuid : QString();
}

} // namespace

RecipeListModel::RecipeListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void RecipeListModel::sync(const RecipeCubitState& state) {
    // m_synced is false until the first rebuild, so the first sync fills the rows even when the
    // state equals the default members.
    const bool sameBase = m_synced && sameList(state.recipes, m_server) &&
                          state.changes.deleteIds == m_deleteIds &&
                          state.recipeNameFilter == m_filter;
    // followChanges may already have updated some rows when it returns false. That does no harm,
    // because rebuild discards the rows and reads everything from the state again.
    if (!sameBase || !followChanges(state)) {
        rebuild(state);
        return;
    }
    followEditing(state);
    followSelection(state);
    followChecks(state);
}

// Takes over every compared part of the state, including selection, ticks and editing mode, which
// is why sync can return right after it. The clearing and refilling must stay between
// beginResetModel and endResetModel, as views drop their indexes and read the model afresh at the
// end.
void RecipeListModel::rebuild(const RecipeCubitState& state) {
    beginResetModel();
    m_server = state.recipes;
    m_deleteIds = state.changes.deleteIds;
    m_changes = state.changes.recipes;
    m_filter = state.recipeNameFilter;
    m_selected = selectedUuid(state);
    m_checked = state.checkedItems;
    m_editing = state.isEditingEnabled;
    m_synced = true;
    m_rows.clear();
    m_rowOf.clear();
    // Collected up front so that each row can record whether its recipe has a server version;
    // followChangedRecipe relies on that flag later.
    QSet<QString> onServer;
    for (const Recipe& recipe : state.recipes.value_or(QList<Recipe>{}))
        onServer.insert(recipe.deviceUuid);
    for (const Recipe& recipe :
         RecipeUtils::filterByName(state.recipesWithChanges(), state.recipeNameFilter)) {
        // The first row of a deviceUuid answers for it.
        if (!m_rowOf.contains(recipe.deviceUuid))
            m_rowOf.insert(recipe.deviceUuid, int(m_rows.size()));
        m_rows.append(Row{recipe, onServer.contains(recipe.deviceUuid), {}});
    }
    endResetModel();
}

// Walks the old and new change lists side by side. With old [A, B] and new [A, B edited, C], A is
// skipped, B is replaced in its row, and C is handled as appended. A shorter list or a different
// uuid at the same position means that a change was removed or reordered, which needs a rebuild.
bool RecipeListModel::followChanges(const RecipeCubitState& state) {
    const RecipeChangeList& changes = state.changes.recipes;
    if (changes == m_changes)
        return true;
    if (changes.size() < m_changes.size())
        return false;
    auto before = m_changes.begin();
    for (const Recipe& recipe : changes) {
        const bool isAppended = before == m_changes.end();
        if (!isAppended && recipe.deviceUuid != before->deviceUuid)
            return false;
        // Both lists hold the very same recipe where it was not edited.
        const bool isChanged = isAppended || (&*before != &recipe && recipe != *before);
        if (!isAppended)
            ++before;
        if (isChanged && !followChangedRecipe(recipe, isAppended))
            return false;
    }
    // Stored only once every change has been followed; after an early return the rebuild stores
    // the list instead.
    m_changes = changes;
    return true;
}

// Where recipesWithChanges puts a local recipe: in the place of its server version, or at
// the end when the back-end does not store it yet (id 0); otherwise it is not shown.
bool RecipeListModel::followChangedRecipe(const Recipe& recipe, bool isAppended) {
    const int row = rowOf(recipe.deviceUuid);
    if (row >= 0) {
        // The first test is true when the row's origin and the recipe's id disagree: a server row
        // whose recipe now has id 0, or a local row whose recipe has received an id. Either may
        // change the recipe's place, so the rows are rebuilt.
        const Row& shown = m_rows.at(row);
        // A label that leaves or joins the filter moves rows about.
        if (shown.fromServer == (recipe.id == 0) ||
            RecipeUtils::matchesName(recipe, m_filter) !=
                RecipeUtils::matchesName(shown.recipe, m_filter))
            return false;
        replaceRow(row, recipe);
        return true;
    }
    // Neither shown before nor matching now, so no row is affected.
    if (!RecipeUtils::matchesName(recipe, m_filter))
        return true;
    // A server recipe that the filter hid may show now; one without a server version never.
    if (recipe.id != 0)
        return !m_filter || m_filter->isEmpty();
    // An older local recipe that starts to match the filter may belong before other local rows, so
    // only a newly appended one can simply go to the end.
    if (!isAppended)
        return false;
    appendRow(recipe);
    return true;
}

// The uuid is the one the row was found by, so m_rowOf stays valid.
void RecipeListModel::replaceRow(int row, const Recipe& recipe) {
    Row& shown = m_rows[row];
    // Must run before the recipe is overwritten, since it compares the old picture text with the
    // new. An edit that leaves the picture alone keeps the decoded image.
    if (shown.recipe.imageData != recipe.imageData)
        shown.picture.reset();
    shown.recipe = recipe;
    const QModelIndex changed = index(row);
    // Without a role list the signal tells views that any role may have changed.
    emit dataChanged(changed, changed);
}

void RecipeListModel::appendRow(const Recipe& recipe) {
    const int row = int(m_rows.size());
    // First and last are both the old row count: with three rows the new one is row 3. The map
    // entry is added before endInsertRows, so a slot reacting to the insertion already finds the
    // recipe.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append(Row{recipe, false, {}});
    m_rowOf.insert(recipe.deviceUuid, row);
    endInsertRows();
}

void RecipeListModel::followSelection(const RecipeCubitState& state) {
    const QString selected = selectedUuid(state);
    if (selected == m_selected)
        return;
    // The member is switched before the signals go out, because views read data() in response and
    // must see the new selection.
    const QString previous = std::exchange(m_selected, selected);
    notifyRow(previous, {SelectedRole});
    notifyRow(selected, {SelectedRole});
}

void RecipeListModel::followChecks(const RecipeCubitState& state) {
    if (state.checkedItems == m_checked)
        return;
    // Only the difference between the two sets is announced: going from {A, B} to {B, C} notifies
    // the rows of A and C but not B.
    const QSet<QString> previous = std::exchange(m_checked, state.checkedItems);
    for (const QString& deviceUuid : previous) {
        if (!m_checked.contains(deviceUuid))
            notifyRow(deviceUuid, {CheckedRole});
    }
    for (const QString& deviceUuid : m_checked) {
        if (!previous.contains(deviceUuid))
            notifyRow(deviceUuid, {CheckedRole});
    }
}

void RecipeListModel::followEditing(const RecipeCubitState& state) {
    if (state.isEditingEnabled == m_editing)
        return;
    m_editing = state.isEditingEnabled;
    // The mode shows in every row, so one signal spans them all. An empty list has no valid first
    // or last index and is left out.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {EditingRole});
}

// A uuid without a row, such as a ticked recipe hidden by the filter, is skipped.
void RecipeListModel::notifyRow(const QString& deviceUuid, const QList<int>& roles) {
    const int row = rowOf(deviceUuid);
    if (row >= 0)
        emit dataChanged(index(row), index(row), roles);
}

int RecipeListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invalid root index has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes of other models, rows out of range and indexes with a parent, so the at()
    // below stays within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownText(RecipeUtils::recipeLabel(row.recipe));
    case DeviceUuidRole:
        return row.recipe.deviceUuid;
    case SelectedRole:
        // The emptiness test keeps a recipe with an empty uuid from looking selected when nothing
        // is.
        return !m_selected.isEmpty() && row.recipe.deviceUuid == m_selected;
    case CheckedRole:
        return m_checked.contains(row.recipe.deviceUuid);
    case EditingRole:
        return m_editing;
    case PictureRole:
        return pictureOf(row);
    case OpacityRole:
        // The stored number is used as a percentage of opacity: 40 gives 0.4, and 150 is held at
        // 1.0.
        return std::clamp(double(row.recipe.transparency) / 100.0, 0.0, 1.0);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecipeListModel::roleNames() const {
    // Starts from the base names so that the standard roles keep theirs.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DeviceUuidRole, "deviceUuid");
    names.insert(SelectedRole, "selected");
    names.insert(CheckedRole, "checked");
    names.insert(EditingRole, "editing");
    names.insert(PictureRole, "picture");
    names.insert(OpacityRole, "opacity");
    return names;
}

// Decoded once and scaled into the row's picture box, so that a huge picture from the
// back-end costs its decoding once and nothing per paint.
QImage RecipeListModel::pictureOf(const Row& row) const {
    // A null image is cached too, so missing or undecodable data is not tried again on each paint.
    // The cache is mutable because data() is const.
    if (!row.picture) {
        QImage picture;
        if (const std::optional<QByteArray> bytes = row.recipe.decodedImage())
            picture = QImage::fromData(*bytes);
        if (!picture.isNull())
            picture = picture.scaled(pictureBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        row.picture = picture;
    }
    return *row.picture;
}
