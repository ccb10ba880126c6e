/*
 * Flattens a revision's tree into a list of entries, so that a model index needs only a position
 * in that list as its internal id. setRoot keeps a copy of the root and addChildren walks it once,
 * recording parent, row and child range; index, parent and rowCount then answer from those
 * numbers. The entries and the uuid look-up point into the tree held by m_root, so they must be
 * rebuilt whenever it is replaced. Uuids and pictures are read later, on first need, and cached
 * until the next tree.
 */
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"

#include "core/features/menu_transfer/utils/hierarchy_node_display.h"
#include "core/foundation/utils/shown_text.h"
#include "ui/shared/utils/bounded_picture.h"

namespace {
// Missing bytes give a null image. Otherwise the decoder is given a size within 175 by 48 with the
// proportions kept: for a 700 by 480 picture that is 70 by 48.
QImage decodeRowPicture(const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return {};
    return decodeBoundedPicture(*bytes, [](QSize size) {
        return size.scaled(HierarchyTreeModel::pictureSize, Qt::KeepAspectRatio);
    });
}
} // namespace

HierarchyTreeModel::HierarchyTreeModel(QObject* parent)
    : QAbstractItemModel(parent) {}

void HierarchyTreeModel::setRoot(const std::optional<HierarchyNode>& root) {
    // Every tree the holder loads has fresh identities; the holder's copies share the nodes.
    if (root ? m_root && m_root->isSameTreeAs(*root) : !m_root)
        return;
    // Everything that points into the old tree or is keyed by its positions is dropped before
    // m_root lets that tree go. The chosen node goes too, without a dataChanged, as the reset
    // covers it.
    beginResetModel();
    m_entryOfUuid.clear();
    m_entries.clear();
    m_childPositions.clear();
    m_topLevelCount = 0;
    m_pictures.clear();
    m_chosen.reset();
    m_root = root ? std::make_shared<const HierarchyNode>(*root) : nullptr;
    if (m_root) {
        m_topLevelCount = m_root->children.size();
        // The root gets no entry of its own, and -1 marks its children as top-level. Walked first,
        // they take the slots from 0 on, which index() relies on.
        addChildren(*m_root, -1);
    }
    endResetModel();
}

// The children's slots are taken before any of them is walked, so that each node's children
// lie side by side.
void HierarchyTreeModel::addChildren(const HierarchyNode& node, int position) {
    // Example: the root has A and B, and A has C. Slots 0 and 1 are taken for A and B, then slot 2
    // for C while A is walked. The entries come out as A 0, C 1, B 2 and the slots as 0, 2, 1,
    // with A's childrenBegin at 2.
    const auto begin = int(m_childPositions.size());
    m_childPositions.resize(begin + node.children.size());
    if (position >= 0) {
        // The entry is reached by its position, not by a kept reference, because appending entries
        // can move the list's storage.
        m_entries[position].childrenBegin = begin;
        m_entries[position].childCount = int(node.children.size());
    }
    for (int row = 0; row < node.children.size(); ++row) {
        const HierarchyNode& child = node.children.at(row);
        const auto childPosition = int(m_entries.size());
        m_childPositions[begin + row] = childPosition;
        m_entries.append(Entry{&child, position, row, 0, 0});
        addChildren(child, childPosition);
    }
}

void HierarchyTreeModel::setChosen(const std::optional<QString>& deviceUuid) {
    if (deviceUuid == m_chosen)
        return;
    // The new choice is stored before either signal, so a view that reads isChosenRole in response
    // sees the final answer for both the old row and the new one.
    const std::optional<QString> previous = std::exchange(m_chosen, deviceUuid);
    emitChosenChanged(previous);
    emitChosenChanged(m_chosen);
}

void HierarchyTreeModel::emitChosenChanged(const std::optional<QString>& deviceUuid) {
    if (!deviceUuid)
        return;
    const QModelIndex changed = indexOf(*deviceUuid);
    if (changed.isValid())
        emit dataChanged(changed, changed, {isChosenRole});
}

const HierarchyNode* HierarchyTreeModel::nodeAt(const QModelIndex& index) const {
    const Entry* entry = entryOf(index);
    return entry ? entry->node : nullptr;
}

QModelIndex HierarchyTreeModel::indexOf(const QString& deviceUuid) const {
    // An empty look-up beside a filled list means it has not been built for this tree yet. If two
    // nodes shared a uuid, the later one in pre-order would be found.
    if (m_entryOfUuid.isEmpty() && !m_entries.isEmpty()) {
        m_entryOfUuid.reserve(m_entries.size());
        for (int position = 0; position < m_entries.size(); ++position)
            m_entryOfUuid.insert(m_entries.at(position).node->deviceUuid, position);
    }
    const int position = m_entryOfUuid.value(deviceUuid, -1);
    if (position < 0)
        return {};
    return createIndex(m_entries.at(position).row, 0, quintptr(position));
}

const HierarchyTreeModel::Entry* HierarchyTreeModel::entryOf(const QModelIndex& index) const {
    // Rejects indexes of another model and positions past the end of the list, such as one kept
    // from a larger earlier tree.
    if (!index.isValid() || index.model() != this ||
        index.internalId() >= quintptr(m_entries.size()))
        return nullptr;
    return &m_entries.at(qsizetype(index.internalId()));
}

QModelIndex HierarchyTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    const Entry* parentEntry = entryOf(parent);
    // An invalid parent stands for the top level, so a valid index without an entry must stop here
    // or it would list the top-level nodes.
    if (parent.isValid() && !parentEntry)
        return {};
    const int begin = parentEntry ? parentEntry->childrenBegin : 0;
    const qsizetype count = parentEntry ? parentEntry->childCount : m_topLevelCount;
    if (row >= count)
        return {};
    return createIndex(row, 0, quintptr(m_childPositions.at(begin + row)));
}

QModelIndex HierarchyTreeModel::parent(const QModelIndex& child) const {
    const Entry* entry = entryOf(child);
    // Top-level nodes have parent -1 and so report no parent index.
    if (!entry || entry->parent < 0)
        return {};
    return createIndex(m_entries.at(entry->parent).row, 0, quintptr(entry->parent));
}

int HierarchyTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_topLevelCount);
    const Entry* entry = entryOf(parent);
    // By Qt's convention only column 0 has children.
    return entry && parent.column() == 0 ? entry->childCount : 0;
}

int HierarchyTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool HierarchyTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant HierarchyTreeModel::data(const QModelIndex& index, int role) const {
    const Entry* entry = entryOf(index);
    if (!entry)
        return {};
    const HierarchyNode& node = *entry->node;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return shownText(hierarchy_node_display::label(node));
    case isChosenRole:
        // With nothing chosen this is false for each node.
        return m_chosen == node.deviceUuid;
    case isExpandableRole:
        return hierarchy_node_display::isExpandable(node);
    case pictureRole:
        return pictureOf(int(index.internalId()));
    case opacityRole:
        return hierarchy_node_display::opacity(node);
    default:
        return {};
    }
}

QImage HierarchyTreeModel::pictureOf(int entry) const {
    const auto cached = m_pictures.constFind(entry);
    if (cached != m_pictures.cend())
        return *cached;
    QImage picture = decodeRowPicture(hierarchy_node_display::picture(*m_entries.at(entry).node));
    // Null images are stored as well, so a node without a picture is not looked at again on each
    // repaint.
    m_pictures.insert(entry, picture);
    return picture;
}
