#pragma once

#include "core/features/category/cubit/state/category_recipe_state.h"
#include "core/features/category/cubit/state/menu_row.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>

#include <optional>

class CategoryCubit;

// The shown rows of one hierarchy of the menu editor (the working one, or the reference one
// when reference is set), following the state holder. Each change of the rows is applied as
// the one block in which the shown rows differ, so a view keeps its scroll position and
// builds only the rows that came in. Checks, selection, expansion and the editing lock only
// repaint. The desktop working list ends with a placeholder position that takes drops after
// the last row.
class HierarchyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        DepthRole = Qt::UserRole + 1,
        IsCategoryRole,
        IsPlaceholderRole,
        // Invalid while editing is locked: no check box is shown then.
        CheckedRole,
        SelectedRole,
        ExpandedRole,
        // The title picture, decoded once per picture text; null without one.
        ThumbnailRole,
        ThumbnailOpacityRole,
        // The position that a drag over the list would drop on.
        DropTargetRole,
        // The row being dragged alone, drawn faded meanwhile.
        FadedRole,
    };

    HierarchyListModel(CategoryCubit& cubit, bool reference, bool withPlaceholder,
                       QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isReference() const { return m_reference; }
    // The menu rows shown; the placeholder is not among them.
    const QList<MenuRow>& shownRows() const { return m_shown; }
    // None for the placeholder and positions out of range.
    std::optional<MenuRow> rowAt(int position) const;
    int placeholderRow() const { return m_withPlaceholder ? int(m_shown.size()) : -1; }

    // -1 for none.
    void setDropTarget(int position);
    int dropTarget() const { return m_dropTarget; }
    void setFadedRow(std::optional<MenuRowId> rowId);

    // "007 Pizza" for a recipe, the name for a category, nothing for a row with neither.
    static QString labelOf(const MenuRow& row);

private:
    const CategoryRecipeState& hierarchy() const;
    void follow();
    void repaintPosition(int position);
    void repaintAll(const QList<int>& roles);
    QImage thumbnailOf(const MenuRow& row) const;

    CategoryCubit& m_cubit;
    bool m_reference;
    bool m_withPlaceholder;
    CategoryRecipeState m_previous;
    QList<MenuRow> m_shown;
    bool m_editing = false;
    int m_dropTarget = -1;
    std::optional<MenuRowId> m_faded;
    mutable QCache<QString, QImage> m_thumbnails;
};
