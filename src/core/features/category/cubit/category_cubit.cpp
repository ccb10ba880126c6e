/*
 * Keeps two menus as flat lists of linked rows: a reference menu, filled from the back-end or a
 * USB file, and a working menu that the user builds and uploads. Incoming trees are flattened,
 * then linked with ids from m_rowIds, the same source that serves copies and new rows in the
 * working menu. Outside the state, m_storedMenu and m_untouchedWorking hold plain copies to
 * compare the working menu with. Downloads, uploads and resets must keep those copies in step, or
 * hasUnuploadedMenu gives a wrong answer.
 */
#include "core/features/category/cubit/category_cubit.h"

#include "core/data/models/category_changes/category_changes.h"
#include "core/data/repositories/category_repository/category_repository.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/features/category/utils/category_errors.h"
#include "core/features/category/utils/depth_rules.h"
#include "core/features/category/utils/menu_flattening.h"
#include "core/features/category/utils/menu_numbering.h"
#include "core/features/category/utils/menu_placement.h"
#include "core/features/category/utils/menu_preview.h"
#include "core/features/category/utils/menu_row_linking.h"
#include "core/features/category/utils/menu_upload.h"

#include <QDebug>

#include <algorithm>

namespace {
using menu::HierarchyItem;

// Both values go in through a single arg call, so a "%2" inside the error text stays as it is. A
// failed download is logged as "Error: <text>; Trace: CategoryCubit.downloadRecipe".
void logFailure(const QString& error, const char* operation) {
    qWarning().noquote() << QStringLiteral("Error: %1; Trace: CategoryCubit.%2")
                                .arg(error, QLatin1StringView(operation));
}

// The writable counterpart of CategoryCubit::hierarchy; both must map the flag in the same way, or
// a change would land in a different menu from the one that was read.
CategoryRecipeState& hierarchyOf(CategoryCubitState& state, bool reference) {
    return reference ? state.resources : state.working;
}

// A repository is built for each call, as the data layer expects.
QCoro::Task<Outcome<menu::RecipeHierarchy>> fetchMenu() {
    // Lives in this coroutine's frame and so stays alive until its answer has arrived.
    CategoryRepository repository;
    co_return co_await repository.getAll();
}

QCoro::Task<Outcome<menu::RecipeHierarchy>> decodeMenuFile(QString fileText, QString password) {
    CategoryRepository repository;
    co_return co_await repository.decodeUsbFile(std::move(fileText), std::move(password));
}

QCoro::Task<Outcome<void>> postRevision(menu::CategoryChanges changes) {
    CategoryRepository repository;
    co_return co_await repository.createRevision(std::move(changes));
}

// Why no new category may go at the working selection: the fixed text and the key.
std::optional<std::pair<QLatin1StringView, QLatin1StringView>>
newCategoryRefusal(const std::optional<MenuRow>& selection) {
    using namespace category_errors;
    // A new category goes below a selected category, so one at depth 1 is refused: the result
    // would be at depth 2. A category at depth 0 passes and gives a new one at depth 1.
    if (selection && selection->isCategory() && selection->item->depth == 1)
        return std::pair(subcategorySelectedMessage, cantAddACategoryToASubcategory);
    // Applies to recipes too. A recipe at depth 1 passes, because the new category becomes its
    // sibling and not its child.
    if (selection && selection->item->depth == 2)
        return std::pair(depthTwoSelectedMessage, cantAddACategoryAtDepthTwo);
    return std::nullopt;
}

// The rows of the hierarchy whose ids are among the wanted ones, in list order.
QList<MenuRow> rowsAmong(const CategoryRecipeState& hierarchy, const QSet<MenuRowId>& wanted) {
    QList<MenuRow> rows;
    // Walks the list and not the set, which has no order. A wanted id without a row in this
    // hierarchy simply drops out.
    for (const MenuRow& row : hierarchy.items) {
        if (wanted.contains(row.rowId))
            rows.append(row);
    }
    return rows;
}

QSet<MenuRowId> idsOf(const QList<MenuRow>& rows) {
    QSet<MenuRowId> ids;
    for (const MenuRow& row : rows)
        ids.insert(row.rowId);
    return ids;
}

// The reference rows to copy: the checked ones whatever was dragged, else the dragged ones
// still in the reference hierarchy, else the selected one.
QList<MenuRow> sourceRows(const CategoryRecipeState& reference,
                          const std::optional<QList<MenuRow>>& draggedItems) {
    QList<MenuRow> sources = rowsAmong(reference, reference.checkedItems);
    // Dragged rows are looked up again by id, so the copy is made from the hierarchy's present
    // rows and not from those the drag carried.
    if (sources.isEmpty() && draggedItems)
        sources = rowsAmong(reference, idsOf(*draggedItems));
    // Also reached when a drag was given but none of its rows is in the reference menu any more.
    if (sources.isEmpty() && reference.selectedItem)
        sources = rowsAmong(reference, {reference.selectedItem->rowId});
    return sources;
}
} // namespace

CategoryCubit::CategoryCubit(QObject* parent)
    : CategoryCubit(RecipeListReload{}, parent) {}

CategoryCubit::CategoryCubit(RecipeListReload recipeListReload, QObject* parent)
    : Cubit(CategoryCubitState{}, parent)
    , m_recipeListReload(std::move(recipeListReload)) {}

const CategoryRecipeState& CategoryCubit::hierarchy(bool reference) const {
    return reference ? state().resources : state().working;
}

// The change edits the chosen menu in place within one update, so readers of the state get all its
// steps together.
template <typename Change>
void CategoryCubit::updateHierarchy(bool reference, Change change) {
    update([&](CategoryCubitState& state) { change(hierarchyOf(state, reference)); });
}

bool CategoryCubit::isSelected(const MenuRow& row, bool reference) const {
    return hierarchy(reference).isSelected(row.rowId);
}

bool CategoryCubit::isChecked(const MenuRow& row, bool reference) const {
    return hierarchy(reference).checkedItems.contains(row.rowId);
}

bool CategoryCubit::isExpanded(const MenuRow& row, bool reference) const {
    return hierarchy(reference).expandedItems.contains(row.rowId);
}

QList<MenuRow> CategoryCubit::getVisibleItems(bool reference) const {
    return hierarchy(reference).visibleRows();
}

// Top-level rows carry noMenuRow as their parent, so the children of noMenuRow are the roots, here
// of the reference menu.
QList<MenuRow> CategoryCubit::getRootItems() const {
    return getAncestorsList(noMenuRow, state().resources.items);
}

bool CategoryCubit::isRootItem(const MenuRow& row) {
    return row.item->depth == 0 && row.isRecipe();
}

// Gives the direct children of parent, in list order; rows further down are not included.
QList<MenuRow> CategoryCubit::getAncestorsList(MenuRowId parent, const QList<MenuRow>& rows) {
    QList<MenuRow> children;
    std::copy_if(rows.cbegin(), rows.cend(), std::back_inserter(children),
                 [parent](const MenuRow& row) { return row.parentRowId == parent; });
    return children;
}

// The row under a drag takes precedence over the selected one. With neither, positionAfter is
// asked with an empty row.
qsizetype
CategoryCubit::selectedWorkingPosition(const std::optional<MenuRow>& draggedToItem) const {
    const CategoryRecipeState& working = state().working;
    return working.positionAfter(draggedToItem ? draggedToItem : working.selectedItem);
}

// The visible ids are a set without an order; the order comes from the rows of the working menu.
QList<MenuRowId> CategoryCubit::sortVisibleList() const {
    return state().working.inListOrder(state().working.visibleItems);
}

QList<MenuRowId> CategoryCubit::sortCheckedList(bool reference) const {
    return hierarchy(reference).inListOrder(hierarchy(reference).checkedItems);
}

bool CategoryCubit::hasSelectedWorkingData() const {
    return state().working.selectedItem.has_value();
}

bool CategoryCubit::isWorkingDataEmpty() const {
    return state().working.items.isEmpty();
}

bool CategoryCubit::isResourcesDataEmpty() const {
    return state().resources.items.isEmpty();
}

// The comparison copies must go together with the state. If a downloaded menu stayed in them, the
// emptied working menu would differ from both and count as not uploaded.
void CategoryCubit::resetEditing() {
    forgetStoredMenu();
    emitState(CategoryCubitState{});
}

void CategoryCubit::toggleEditing() {
    update([](CategoryCubitState& state) { state.isEditingEnabled = !state.isEditingEnabled; });
}

void CategoryCubit::clearError() {
    update([](CategoryCubitState& state) {
        state.errorMessage.reset();
        state.dialogErrorMessage.reset();
        state.dragDropDestination.reset();
    });
}

void CategoryCubit::setError(const QString& key, std::optional<QVariantMap> payload) {
    update([&](CategoryCubitState& state) {
        state.dialogErrorMessage = key;
        // Written even when there is no payload, so that the details of an earlier error do not
        // stay attached to this key.
        state.errorPayload = std::move(payload);
        state.dragDropDestination.reset();
    });
}

void CategoryCubit::clearAction() {
    update([](CategoryCubitState& state) { state.currentAction = CategoryAction::none; });
}

void CategoryCubit::setSelected(const MenuRow& row, bool reference) {
    updateHierarchy(reference, [&](CategoryRecipeState& addressed) {
        addressed = addressed.withSelectionToggled(row.rowId);
    });
}

void CategoryCubit::setChecked(const MenuRow& row, bool checked, bool reference) {
    updateHierarchy(reference, [&](CategoryRecipeState& addressed) {
        addressed = addressed.withChecked(row.rowId, checked);
    });
}

void CategoryCubit::setExpanded(const MenuRow& row, bool expanded, bool reference) {
    updateHierarchy(reference, [&](CategoryRecipeState& addressed) {
        addressed = addressed.withExpanded(row.rowId, expanded);
    });
}

// The common end of a failed download or file decoding. Both menus keep their rows, and the
// dialog's error key is not set.
void CategoryCubit::failLoad(const QString& error, const char* operation) {
    logFailure(error, operation);
    update([&](CategoryCubitState& state) {
        state.isLoading = false;
        state.errorMessage = error;
        state.dragDropDestination.reset();
    });
}

QCoro::Task<> CategoryCubit::downloadRecipe() {
    setLoading(true);
    const auto fetched = co_await whileAlive(fetchMenu());
    // An empty result means that this object is gone, so no member may be used from here on.
    if (!fetched)
        co_return;
    if (!fetched->ok()) {
        failLoad(fetched->error, "downloadRecipe");
        co_return;
    }
    // Linking can fail too. Neither the state's rows nor the comparison copies have changed by
    // then, so the old reference list stays in use.
    auto linked = menu_row_linking::link(mapRestModelToInternal(*fetched->value), m_rowIds);
    if (!linked.ok()) {
        failLoad(linked.error, "downloadRecipe");
        co_return;
    }
    // A download fills the reference list only: it adds no edit to the working menu.
    if (!hasUnuploadedMenu())
        m_untouchedWorking = menu_upload::numberedRows(state().working.items);
    // Must come after the test above, which compares with the old m_storedMenu. If the working
    // menu equals the old copy A and the back-end now sends B, A has just been noted as untouched
    // and still counts as unedited. It must also come before the update below, which moves the
    // rows out of linked.
    m_storedMenu = menu_upload::numberedRows(*linked.value);
    update([&](CategoryCubitState& state) {
        state.resources = CategoryRecipeState::showingTopLevel(std::move(*linked.value));
        state.isLoading = false;
        state.errorMessage.reset();
        state.currentAction = CategoryAction::none;
        state.dragDropDestination.reset();
    });
}

QList<HierarchyItem> CategoryCubit::mapRestModelToInternal(const menu::RecipeHierarchy& tree) {
    return menu_flattening::flatten(tree);
}

// Fills the reference menu with nothing visible, expanded, checked or selected, unlike a download,
// which shows the top level. On failure the state stays as it was and the caller gets the error.
Outcome<void> CategoryCubit::setResources(const QList<HierarchyItem>& rows) {
    auto linked = menu_row_linking::link(rows, m_rowIds);
    if (!linked.ok())
        return Outcome<void>::failure(linked.error);
    update([&](CategoryCubitState& state) {
        state.resources = CategoryRecipeState{.items = std::move(*linked.value)};
    });
    return Outcome<void>::success();
}

void CategoryCubit::useReferenceRecipe() {
    // The copies get ids of their own, so that a row of the working menu is never taken for the
    // reference row it came from.
    QList<MenuRow> copies = menu_row_linking::withNewIds(state().resources.items, m_rowIds);
    update([&](CategoryCubitState& state) {
        state.working = CategoryRecipeState::showingTopLevel(std::move(copies));
    });
}

// The comparison copies stay, so emptying a menu that came from the back-end counts as a change to
// upload.
void CategoryCubit::createList() {
    update([](CategoryCubitState& state) {
        state.working = CategoryRecipeState{};
        state.dragDropDestination.reset();
    });
}

// Only decodes: the rows go back to the caller, and the reference menu changes when they are
// handed to loadUsbFileData.
QCoro::Task<Outcome<QList<HierarchyItem>>> CategoryCubit::decodeRecipesUsbFile(QString fileText,
                                                                               QString password) {
    using Result = Outcome<QList<HierarchyItem>>;
    setLoading(true);
    const auto decoded =
        co_await whileAlive(decodeMenuFile(std::move(fileText), std::move(password)));
    if (!decoded)
        co_return Result::failure(QStringLiteral("The menu editor was closed"));
    setLoading(false);
    // A success without a menu is treated as a failure and gets a fixed text below, as it has no
    // error of its own.
    if (decoded->ok() && decoded->value)
        co_return Result::success(mapRestModelToInternal(*decoded->value));
    const QString error =
        decoded->ok() ? QString(category_errors::noMenuForFileMessage) : decoded->error;
    failLoad(error, "decodeRecipesUsbFile");
    // The error body is passed on, so that the caller can look into the back-end's answer.
    co_return Result::failure(error, decoded->errorBody);
}

Outcome<void> CategoryCubit::loadUsbFileData(const std::optional<QList<HierarchyItem>>& rows) {
    using namespace category_errors;
    // Missing rows become a failed link, so that they and rows that cannot be linked end in the
    // same error branch.
    auto linked = rows ? menu_row_linking::link(*rows, m_rowIds)
                       : Outcome<QList<MenuRow>>::failure(QString(noDataReturnedMessage));
    // Worked out before the update, which moves the rows out of linked.
    Outcome<void> taken =
        linked.ok() ? Outcome<void>::success() : Outcome<void>::failure(linked.error);
    update([&](CategoryCubitState& state) {
        state.isLoading = false;
        state.dragDropDestination.reset();
        if (!linked.ok()) {
            // The two fields differ: errorMessage gets the actual cause, the dialog a fixed key.
            // The reference menu is kept.
            state.errorMessage = linked.error;
            state.dialogErrorMessage = QString(noDataReturnedFromThisFile);
            return;
        }
        state.resources = CategoryRecipeState::showingTopLevel(std::move(*linked.value));
        state.errorMessage.reset();
        state.currentAction = CategoryAction::none;
    });
    return taken;
}

void CategoryCubit::addToCategory(const std::optional<QList<MenuRow>>& draggedItems,
                                  std::optional<qsizetype> destinationIndex) {
    // Refers into the state, so it must not be read after the update at the end, which clears its
    // checks and selection.
    const CategoryRecipeState& reference = state().resources;
    const QList<MenuRow> sources = sourceRows(reference, draggedItems);
    if (sources.isEmpty()) {
        setError(category_errors::pleaseSelectAtLeastAnItemFromTheReferenceList);
        return;
    }
    // A drop looks only at the row under it, with -1 passed when no index came, and ignores the
    // working selection. Without dragged rows the selection is the target.
    const std::optional<MenuRow> target = draggedItems
                                              ? getDragToDestination(destinationIndex.value_or(-1))
                                              : state().working.selectedItem;

    // The placement gives either a complete new working menu or a refusal, so a refused copy
    // leaves no half-placed rows behind.
    PlacementResult result =
        MenuPlacement(state().working, m_rowIds).place(reference, sources, target);
    if (const auto* refused = std::get_if<PlacementRefusal>(&result)) {
        setError(refused->key, refused->payload);
        return;
    }
    // The checks and the selection of the reference menu are used up here; left in place, the next
    // call would copy the same rows again.
    update([&](CategoryCubitState& state) {
        state.working = std::get<CategoryRecipeState>(std::move(result));
        state.resources.checkedItems.clear();
        state.resources.selectedItem.reset();
        state.dragDropDestination.reset();
    });
}

// An index without a row gives none and so removes the mark.
void CategoryCubit::setDragToDestination(qsizetype index) {
    const std::optional<MenuRow> destination = getDragToDestination(index);
    update([&](CategoryCubitState& state) { state.dragDropDestination = destination; });
}

std::optional<MenuRow> CategoryCubit::getDragToDestination(qsizetype index) const {
    return state().working.visibleRowAt(index);
}

void CategoryCubit::clearDragToDestination() {
    update([](CategoryCubitState& state) { state.dragDropDestination.reset(); });
}

QList<MenuRow> CategoryCubit::flattenCheckedList() const {
    return depth_rules::flatten(state().resources, state().resources.checkedItems);
}

// Sets the readable text as well as the dialog's key, whereas setError sets the key and leaves
// errorMessage alone.
void CategoryCubit::refuse(const QString& message, QLatin1StringView key) {
    update([&](CategoryCubitState& state) {
        state.errorMessage = message;
        state.dialogErrorMessage = QString(key);
        state.dragDropDestination.reset();
    });
}

// Only announces the action, after checking the place early; the row itself is made by
// addCategoryToWorking.
void CategoryCubit::addNewCategory() {
    if (const auto refusal = newCategoryRefusal(state().working.selectedItem)) {
        refuse(refusal->first, refusal->second);
        return;
    }
    update([](CategoryCubitState& state) { state.currentAction = CategoryAction::newCategory; });
}

void CategoryCubit::addCategoryToWorking(const menu::CategoryModel& model) {
    const CategoryRecipeState& working = state().working;
    const std::optional<MenuRow>& selection = working.selectedItem;
    // The selection may have changed while the dialog was open.
    if (const auto refusal = newCategoryRefusal(selection)) {
        refuse(refusal->first, refusal->second);
        return;
    }
    std::optional<MenuRow> parent;
    // A selected category becomes the parent, while a selected recipe lends its own. With a recipe
    // at depth 1 inside a depth 0 category, the new category goes into that same category at depth
    // 1.
    if (selection)
        parent = selection->isCategory() ? selection : working.row(selection->parentRowId);
    // A row is tied to its parent twice: by parentRowId within the list and by the parent's
    // uniqueId within the item. Both must name the same row. Without a parent they are noMenuRow
    // and an empty key, at depth 0.
    const MenuRow added{
        .rowId = m_rowIds.next(),
        .parentRowId = parent ? parent->rowId : noMenuRow,
        .item = HierarchyItem{.name = model.name,
                              .id = MenuNumbering::findFirstAvailableCategoryId(working.items),
                              .parent = parent ? parent->item->uniqueId() : QString(),
                              .type = HierarchyItem::categoryType,
                              .depth = parent ? parent->item->depth + 1 : 0,
                              .category = model,
                              .imageData = model.imageData}};
    // Taken before the insertion, while the selection and the list still match.
    const qsizetype position = working.positionAfter(selection);
    updateHierarchy(false, [&](CategoryRecipeState& next) {
        next.items.insert(position, added);
        next.visibleItems.insert(added.rowId);
        if (parent) {
            next.expandedItems.insert(parent->rowId);
            // The parent may have been collapsed. Now that it counts as expanded, its other direct
            // children have to be shown too, not just the new row.
            for (MenuRowId child : next.childIds(parent->rowId))
                next.visibleItems.insert(child);
        }
    });
}

// Without a selected category this does nothing and reports no error, unlike addNewCategory.
void CategoryCubit::editCategory() {
    const std::optional<MenuRow>& selection = state().working.selectedItem;
    if (!selection || !selection->isCategory())
        return;
    update([](CategoryCubitState& state) { state.currentAction = CategoryAction::editCategory; });
}

void CategoryCubit::updateCategory(const menu::CategoryModel& model) {
    const std::optional<MenuRow>& selection = state().working.selectedItem;
    if (!selection || !selection->isCategory())
        return;
    // The row id, item id, parent and depth are kept, so the category stays in its place and its
    // children stay linked. A full copy is built because the update below resets the selection it
    // reads from.
    const MenuRow edited{.rowId = selection->rowId,
                         .parentRowId = selection->parentRowId,
                         .item = HierarchyItem{.name = model.name,
                                               .id = selection->item->id,
                                               .parent = selection->item->parent,
                                               .type = HierarchyItem::categoryType,
                                               .depth = selection->item->depth,
                                               .category = model,
                                               .imageData = model.imageData}};
    // Direct children store this key as their parent, so the loop writes it into them again in
    // case the edit changed it; their depth stays.
    const QString key = edited.item->uniqueId();
    updateHierarchy(false, [&](CategoryRecipeState& next) {
        for (MenuRow& row : next.items) {
            if (row.rowId == edited.rowId)
                row = edited;
            else if (row.parentRowId == edited.rowId)
                row = row.movedTo(edited.rowId, key, row.item->depth);
        }
        // The selection is a copy of the row and would still hold the category as it was before
        // the edit.
        next.selectedItem.reset();
        next.checkedItems.clear();
    });
}

// Checked rows win over the selected one: with rows 3 and 5 checked and 8 selected, only 3 and 5
// are given.
QList<MenuRowId> CategoryCubit::getWorkingDataForDelete() const {
    const CategoryRecipeState& working = state().working;
    if (!working.checkedItems.isEmpty())
        return sortCheckedList(false);
    if (working.selectedItem)
        return {working.selectedItem->rowId};
    return {};
}

// The rows below the given ones are collected first, while the parent links still exist, so that
// no row is left behind with a deleted parent.
void CategoryCubit::deleteCategory(const QList<MenuRowId>& rowIds) {
    const QSet<MenuRowId> removed =
        state().working.subtreeIds(QSet<MenuRowId>(rowIds.cbegin(), rowIds.cend()));
    updateHierarchy(false, [&](CategoryRecipeState& next) {
        next.items.removeIf([&removed](const MenuRow& row) { return removed.contains(row.rowId); });
        // These sets hold ids apart from the rows, so removed ids must be taken out or they would
        // name rows that no longer exist.
        for (MenuRowId rowId : removed) {
            next.expandedItems.remove(rowId);
            next.visibleItems.remove(rowId);
        }
        next.checkedItems.clear();
        next.selectedItem.reset();
    });
}

QCoro::Task<bool> CategoryCubit::uploadToCloud(QString revisionName) {
    // A second call during an upload ends at once and leaves the loading state to the first.
    if (m_uploading)
        co_return false;
    m_uploading = true;
    setLoading(true);
    // Fixed before the wait and kept beside the copy that is sent, because the user can go on
    // editing until the answer comes.
    QList<menu::HierarchyItem> sent = menu_upload::numberedRows(state().working.items);
    menu::CategoryChanges changes{.revisionName = std::move(revisionName), .menu = sent};
    const auto posted = co_await whileAlive(postRevision(std::move(changes)));
    if (!posted)
        co_return false;
    // Reset before the result is examined, so that a failed upload can be tried again.
    m_uploading = false;
    if (!posted->ok()) {
        // The recipe limit is recognised by the message in the error body and shown as its code;
        // other failures show the call's own text.
        const bool atLimit = bodyMessage(posted->errorBody) == category_errors::recipeLimitCode;
        logFailure(posted->error, "uploadToCloud");
        update([&](CategoryCubitState& state) {
            state.isLoading = false;
            state.errorMessage =
                atLimit ? QString(category_errors::recipeLimitCode) : posted->error;
            state.dragDropDestination.reset();
        });
        co_return false;
    }
    // What was sent is noted, not what the working menu holds now: a row added during the wait
    // makes the menu differ from both copies, so it still counts as not uploaded.
    m_untouchedWorking = sent;
    m_storedMenu = std::move(sent);
    update([](CategoryCubitState& state) {
        state.isLoading = false;
        state.errorMessage.reset();
        state.currentAction = CategoryAction::none;
        state.dragDropDestination.reset();
    });
    m_recipeListReload.afterUpload();
    co_return true;
}

// A menu is unsaved only if it differs from both copies: the one the back-end last gave or took,
// and the working menu noted as untouched. After a first download into an empty editor the working
// menu differs from the stored one but equals the empty untouched one, so there is nothing to
// upload.
bool CategoryCubit::hasUnuploadedMenu() const {
    const QList<menu::HierarchyItem> working = menu_upload::numberedRows(state().working.items);
    return working != m_storedMenu && working != m_untouchedWorking;
}

void CategoryCubit::forgetStoredMenu() {
    m_storedMenu.clear();
    m_untouchedWorking.clear();
}

void CategoryCubit::preview() {
    update([](CategoryCubitState& state) { state.currentAction = CategoryAction::preview; });
}

void CategoryCubit::previewOven() {
    update([](CategoryCubitState& state) { state.currentAction = CategoryAction::ovenPreview; });
}

// None without a selection, and also when recipeOf gets no recipe from the selected item.
std::optional<Recipe> CategoryCubit::previewRecipe() const {
    const std::optional<MenuRow>& selection = state().working.selectedItem;
    return selection ? menu_preview::recipeOf(*selection->item) : std::nullopt;
}

std::optional<history::RecipeCategory> CategoryCubit::previewCategory() const {
    const std::optional<MenuRow>& selection = state().working.selectedItem;
    return selection ? menu_preview::categoryOf(*selection->item) : std::nullopt;
}

// Without a parent this gives the top level. It reads the working menu, whereas getRootItems reads
// the reference menu.
QList<MenuRow> CategoryCubit::ovenPreviewEntries(const std::optional<MenuRow>& parent) const {
    return getAncestorsList(parent ? parent->rowId : noMenuRow, state().working.items);
}
