/*
 * Serves one menu hierarchy as flat rows out of two copies: the hierarchy last seen and the rows
 * worked out from it. Row content, counts and marks are read from these copies, not from the live
 * state. When the cubit reports a change, follow() compares the live hierarchy with the copy,
 * replaces the copy, then edits the rows between the begin and end calls that views depend on. The
 * drop target and the faded row come from the view through setters and cause repaints only.
 */
#include "ui/features/category/view/widgets/hierarchy_list_model.h"

#include "core/data/mixins/image_properties.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/row_list_diff.h"
#include "core/foundation/utils/shown_text.h"
#include "ui/shared/utils/bounded_picture.h"

namespace {
// Thumbnails are drawn at most 175 by 40; a picture is decoded to twice that for sharp
// drawing on high-density screens.
constexpr QSize thumbnailDecodeSize{350, 80};
// Decoded thumbnails kept, in kilobytes.
constexpr int thumbnailCacheKilobytes = 16 * 1024;

struct Picture {
    std::optional<QString> imageData;
    // Works as an opacity in percent: 100 draws the picture fully opaque.
    qint64 transparency = 100;
};

// The recipe payload's picture, else the category payload's.
std::optional<Picture> pictureOf(const MenuRow& row) {
    // A recipe payload wins even when it has no image data, so the category's picture is not a
    // fallback for it.
    if (row.item->recipe)
        return Picture{row.item->recipe->imageData, row.item->recipe->transparency};
    if (row.item->category)
        return Picture{row.item->category->imageData, row.item->category->transparency};
    return std::nullopt;
}

QImage decodeThumbnail(const QByteArray& bytes) {
    return decodeBoundedPicture(bytes, [](QSize size) {
        // Keeping the aspect ratio can round a side down to 0: 4000 by 10 scales to 350 by 0. The
        // lower bound makes that 350 by 1.
        return size.scaled(thumbnailDecodeSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    });
}
} // namespace

// The initialisers rely on the declaration order: hierarchy() needs m_cubit and m_reference, and
// m_shown is built from m_previous. The cubit is held by reference and must outlive the model.
HierarchyListModel::HierarchyListModel(CategoryCubit& cubit, bool reference, bool withPlaceholder,
                                       QObject* parent)
    : QAbstractListModel(parent)
    , m_cubit(cubit)
    , m_reference(reference)
    , m_withPlaceholder(withPlaceholder)
    , m_previous(hierarchy())
    , m_shown(m_previous.visibleRows())
    , m_editing(cubit.state().isEditingEnabled)
    , m_thumbnails(thumbnailCacheKilobytes) {
    connect(&cubit, &CubitBase::stateChanged, this, &HierarchyListModel::follow);
}

// The live hierarchy, which may already be ahead of m_previous until follow() has run.
const CategoryRecipeState& HierarchyListModel::hierarchy() const {
    return m_reference ? m_cubit.state().resources : m_cubit.state().working;
}

int HierarchyListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children.
    if (parent.isValid())
        return 0;
    return int(m_shown.size()) + (m_withPlaceholder ? 1 : 0);
}

std::optional<MenuRow> HierarchyListModel::rowAt(int position) const {
    // The placeholder's position equals m_shown.size(), so it falls out here as well.
    if (position < 0 || position >= m_shown.size())
        return std::nullopt;
    return m_shown.at(position);
}

QVariant HierarchyListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // These two roles are answered before the row lookup because the placeholder has no MenuRow,
    // yet can be the drop target.
    if (role == IsPlaceholderRole)
        return index.row() == placeholderRow();
    if (role == DropTargetRole)
        return index.row() == m_dropTarget;
    const std::optional<MenuRow> row = rowAt(index.row());
    if (!row)
        return {};
    // Marks come from the same copy as the rows, so both describe one state.
    const CategoryRecipeState& shown = m_previous;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownText(labelOf(*row));
    case DepthRole:
        return row->item->depth;
    case IsCategoryRole:
        return row->isCategory();
    case CheckedRole:
    case Qt::CheckStateRole:
        if (!m_editing)
            return {};
        if (role == CheckedRole)
            return shown.checkedItems.contains(row->rowId);
        return shown.checkedItems.contains(row->rowId) ? Qt::Checked : Qt::Unchecked;
    case SelectedRole:
        return shown.isSelected(row->rowId);
    case ExpandedRole:
        return shown.expandedItems.contains(row->rowId);
    case ThumbnailRole:
        return thumbnailOf(*row);
    case ThumbnailOpacityRole: {
        const std::optional<Picture> picture = pictureOf(*row);
        // A value of 40 gives 0.4; a row with neither payload gives 1.0.
        return picture ? double(picture->transparency) / 100.0 : 1.0;
    }
    case FadedRole:
        return m_faded == row->rowId;
    default:
        return {};
    }
}

Qt::ItemFlags HierarchyListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without a placeholder placeholderRow() is -1, which no valid index matches.
    if (index.row() == placeholderRow())
        return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (m_editing)
        flags |= Qt::ItemIsUserCheckable;
    flags |= m_reference ? Qt::ItemIsDragEnabled : Qt::ItemIsDropEnabled;
    return flags;
}

QString HierarchyListModel::labelOf(const MenuRow& row) {
    if (row.item->recipe) {
        // Works on a copy, so that uniqueName() uses the recipe payload's name and the recipe type
        // while the row's own item stays unchanged.
        menu::HierarchyItem shown = *row.item;
        shown.name = row.item->recipe->name;
        shown.type = menu::HierarchyItem::recipeType;
        return shown.uniqueName();
    }
    if (row.item->category)
        return row.item->category->name;
    return {};
}

QImage HierarchyListModel::thumbnailOf(const MenuRow& row) const {
    const std::optional<Picture> picture = pictureOf(row);
    if (!picture || !picture->imageData || picture->imageData->isEmpty())
        return {};
    // The picture text itself is the key: rows with equal text share one entry, and a changed text
    // misses the cache.
    const QString& key = *picture->imageData;
    if (const QImage* cached = m_thumbnails.object(key))
        return *cached;
    const std::optional<QByteArray> bytes = decodeImageData(picture->imageData);
    // A failed decode is stored as a null image, so the same text is not decoded again while its
    // entry is kept.
    auto* image = new QImage(bytes ? decodeThumbnail(*bytes) : QImage());
    // Copied before the insert, because QCache takes ownership and may delete the object at once
    // or later. The copy shares the pixels.
    QImage result = *image;
    // The cost is in kilobytes to match the cache limit, and at least 1 so that null images count
    // too. At 4 bytes per pixel, 350 by 80 is 112000 bytes and costs 109.
    m_thumbnails.insert(key, image, std::max<int>(1, int(image->sizeInBytes() / 1024)));
    return result;
}

void HierarchyListModel::follow() {
    const CategoryRecipeState& now = hierarchy();
    const bool editing = m_cubit.state().isEditingEnabled;
    if (now == m_previous && editing == m_editing)
        return;
    // The difference and the mark comparison need the old copy, so both come before m_previous is
    // overwritten.
    const RowListDiff diff = RowListDiff::between(m_previous, now);
    const bool marksChanged = editing != m_editing || now.selectedItem != m_previous.selectedItem ||
                              now.checkedItems != m_previous.checkedItems ||
                              now.expandedItems != m_previous.expandedItems;
    m_previous = now;
    m_editing = editing;
    // A changed block is removed first and its replacement inserted at the same place. The last
    // row is inclusive: first 2 with 3 removed announces rows 2 to 4.
    if (diff.removed > 0) {
        beginRemoveRows({}, int(diff.first), int(diff.first + diff.removed - 1));
        m_shown.remove(diff.first, diff.removed);
        endRemoveRows();
    }
    if (!diff.inserted.isEmpty()) {
        beginInsertRows({}, int(diff.first), int(diff.first + diff.inserted.size() - 1));
        diff.insertInto(m_shown);
        endInsertRows();
    }
    // Sent after the row edits, so the range is taken from the final row count.
    if (marksChanged)
        repaintAll({CheckedRole, Qt::CheckStateRole, SelectedRole, ExpandedRole});
}

void HierarchyListModel::setDropTarget(int position) {
    if (position == m_dropTarget)
        return;
    const int previous = m_dropTarget;
    m_dropTarget = position;
    // Both positions are repainted after the change, so the old one loses its outline and the new
    // one gains it.
    repaintPosition(previous);
    repaintPosition(position);
}

void HierarchyListModel::setFadedRow(std::optional<MenuRowId> rowId) {
    if (rowId == m_faded)
        return;
    m_faded = rowId;
    // Only the row's id is kept, not its position, so the whole list is repainted.
    repaintAll({FadedRole});
}

void HierarchyListModel::repaintPosition(int position) {
    // Drops -1 and positions that no longer exist because rows went away.
    if (position >= 0 && position < rowCount())
        emit dataChanged(index(position), index(position), {DropTargetRole});
}

void HierarchyListModel::repaintAll(const QList<int>& roles) {
    // An empty list has no valid first or last index to report.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}
