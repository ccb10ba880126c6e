#pragma once

#include "core/data/models/category/category_model.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/features/category/cubit/state/category_cubit_state.h"
#include "core/features/category/cubit/state/menu_row.h"
#include "core/features/category/utils/menu_row_ids.h"
#include "core/foundation/outcome.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"
#include "core/shared/cubit_contracts/recipe_list_reload.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The menu editor's holder for the whole run: the working menu that the user builds and
// uploads, and the reference menu (downloaded, decoded from a USB file or imported) from
// which rows are copied. Rows are addressed by their row id; the trailing reference flag of
// the row operations picks the reference hierarchy when true and the working one when false.
// Editing errors end in dialogErrorMessage (a key of category_errors), back-end failures in
// errorMessage.
class CategoryCubit : public Cubit<CategoryCubitState>, public EditableFeature {
    Q_OBJECT
public:
    explicit CategoryCubit(QObject* parent = nullptr);
    // After a successful upload the recipe list is reloaded through recipeListReload.
    explicit CategoryCubit(RecipeListReload recipeListReload, QObject* parent = nullptr);

    bool isSelected(const MenuRow& row, bool reference) const;
    bool isChecked(const MenuRow& row, bool reference) const;
    bool isExpanded(const MenuRow& row, bool reference) const;
    // What a list shows: the top-level rows and the rows made visible, in list order.
    QList<MenuRow> getVisibleItems(bool reference) const;
    // The top-level rows of the reference hierarchy.
    QList<MenuRow> getRootItems() const;
    // A top-level recipe: rows dropped on it go to the top level.
    static bool isRootItem(const MenuRow& row);
    // The direct children of the row with that id among the rows (not its ancestors,
    // whatever the name says); noMenuRow gives the top-level rows.
    static QList<MenuRow> getAncestorsList(MenuRowId parent, const QList<MenuRow>& rows);
    // Where a row goes that follows draggedToItem, else the working selection: after it; at
    // the end without either.
    qsizetype
    selectedWorkingPosition(const std::optional<MenuRow>& draggedToItem = std::nullopt) const;
    QList<MenuRowId> sortVisibleList() const;
    QList<MenuRowId> sortCheckedList(bool reference) const;
    bool hasSelectedWorkingData() const;
    bool isWorkingDataEmpty() const;
    bool isResourcesDataEmpty() const;

    // Both hierarchies emptied, editing locked, no action and no error.
    void resetEditing() override;
    // The caller checks the user's permission "category.screen.lockToggle".
    void toggleEditing();
    // Both error texts and the drag destination; the payload stays for the next error.
    void clearError();
    void setError(const QString& key, std::optional<QVariantMap> payload = std::nullopt);
    void clearAction();
    // Selecting the selected row again clears the selection.
    void setSelected(const MenuRow& row, bool reference);
    void setChecked(const MenuRow& row, bool checked, bool reference);
    // Collapsing also hides, unchecks and closes everything below, and drops a selection
    // that lay there.
    void setExpanded(const MenuRow& row, bool expanded, bool reference);

    // The menu of the back-end becomes the reference hierarchy; on failure only
    // errorMessage is set.
    QCoro::Task<> downloadRecipe();
    static QList<menu::HierarchyItem> mapRestModelToInternal(const menu::RecipeHierarchy& tree);
    // The rows of an imported file become the reference hierarchy, nothing selected, checked
    // or expanded. Rows that do not form a menu are refused with the reason, changing nothing.
    Outcome<void> setResources(const QList<menu::HierarchyItem>& rows);
    // A copy of the reference hierarchy replaces the working one.
    void useReferenceRecipe();
    // An empty working hierarchy.
    void createList();
    // Has the back-end decode a USB menu file (its bytes in base64) into rows; the rows are
    // not kept here: hand them to loadUsbFileData. A failure also lands in errorMessage.
    QCoro::Task<Outcome<QList<menu::HierarchyItem>>> decodeRecipesUsbFile(QString fileText,
                                                                          QString password);
    // The decoded rows become the reference hierarchy; none (or rows that form no menu)
    // records that the file gave no data and fails with the reason.
    Outcome<void> loadUsbFileData(const std::optional<QList<menu::HierarchyItem>>& rows);

    // Copies reference rows into the working hierarchy: the checked ones, else the dropped
    // ones, else the selected one; at the drop position's row when rows were dropped, else at
    // the working selection. A refusal of the depth rules only sets the error.
    void addToCategory(const std::optional<QList<MenuRow>>& draggedItems = std::nullopt,
                       std::optional<qsizetype> destinationIndex = std::nullopt);
    void setDragToDestination(qsizetype index);
    // The working row shown at that position; none past the end.
    std::optional<MenuRow> getDragToDestination(qsizetype index) const;
    void clearDragToDestination();
    // The checked reference rows as a drop would copy them.
    QList<MenuRow> flattenCheckedList() const;

    // Asks for the category dialog, or refuses a new category under the working selection.
    void addNewCategory();
    // The dialog's category as a new working row at the selection.
    void addCategoryToWorking(const menu::CategoryModel& model);
    // Asks for the category dialog when the working selection is a category.
    void editCategory();
    // The selected category row rebuilt from the dialog's category; its children follow.
    void updateCategory(const menu::CategoryModel& model);
    // The checked working rows in list order, else the selected one, else none.
    QList<MenuRowId> getWorkingDataForDelete() const;
    // The rows and everything below them.
    void deleteCategory(const QList<MenuRowId>& rowIds);

    // Posts the working menu as a new named revision. One upload at a time: a call while
    // one runs does nothing and gives false. True when the back-end took it.
    QCoro::Task<bool> uploadToCloud(QString revisionName);
    // The working menu, as an upload would send it, holds an edit not uploaded: it differs
    // from the menu last downloaded or uploaded in this run, and from what it was when it last
    // held none (empty at the start, as uploaded, as it was when a download came). What the
    // back-end holds, and so what the oven gets, is not this menu.
    bool hasUnuploadedMenu() const;
    // The back-end's newest menu was replaced by another, not this holder's download or
    // upload: until the next of those, a working menu with rows holds an edit not uploaded.
    void forgetStoredMenu();
    void preview();
    void previewOven();
    // The working selection's payloads as the recipe preview shows them.
    std::optional<Recipe> previewRecipe() const;
    std::optional<history::RecipeCategory> previewCategory() const;
    // What a level of the oven preview lists: the working children of the row, or the
    // top-level rows without one; expanded or not.
    QList<MenuRow> ovenPreviewEntries(const std::optional<MenuRow>& parent) const;

private:
    const CategoryRecipeState& hierarchy(bool reference) const;
    template <typename Change>
    void updateHierarchy(bool reference, Change change);
    void refuse(const QString& message, QLatin1StringView key);
    void failLoad(const QString& error, const char* operation);

    RecipeListReload m_recipeListReload;
    MenuRowIds m_rowIds;
    bool m_uploading = false;
    QList<menu::HierarchyItem> m_storedMenu;       // as downloaded or uploaded last
    QList<menu::HierarchyItem> m_untouchedWorking; // the working menu when it last held no edit
};
