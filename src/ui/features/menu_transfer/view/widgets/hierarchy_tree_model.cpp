#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"

#include "core/features/menu_transfer/utils/hierarchy_node_display.h"
#include "ui/shared/utils/bounded_picture.h"

namespace {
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
    beginResetModel();
    m_root = root ? std::make_shared<const HierarchyNode>(*root) : nullptr;
    m_entries.clear();
    m_topLevel.clear();
    m_entryOfUuid.clear();
    m_pictures.clear();
    m_chosen.reset();
    if (m_root) {
        for (const HierarchyNode& child : m_root->children)
            addEntries(child, -1, m_topLevel);
    }
    endResetModel();
}

void HierarchyTreeModel::addEntries(const HierarchyNode& node, int parent, QList<int>& siblings) {
    const int position = int(m_entries.size());
    siblings.append(position);
    m_entries.append(Entry{&node, parent, int(siblings.size() - 1), {}});
    m_entryOfUuid.insert(node.deviceUuid, position);
    QList<int> children;
    children.reserve(node.children.size());
    for (const HierarchyNode& child : node.children)
        addEntries(child, position, children);
    m_entries[position].children = std::move(children);
}

void HierarchyTreeModel::setChosen(const std::optional<QString>& deviceUuid) {
    if (deviceUuid == m_chosen)
        return;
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
    const int position = m_entryOfUuid.value(deviceUuid, -1);
    if (position < 0)
        return {};
    return createIndex(m_entries.at(position).row, 0, quintptr(position));
}

const HierarchyTreeModel::Entry* HierarchyTreeModel::entryOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this ||
        index.internalId() >= quintptr(m_entries.size()))
        return nullptr;
    return &m_entries.at(qsizetype(index.internalId()));
}

QModelIndex HierarchyTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    const Entry* parentEntry = entryOf(parent);
    if (parent.isValid() && !parentEntry)
        return {};
    const QList<int>& rows = parentEntry ? parentEntry->children : m_topLevel;
    if (row >= rows.size())
        return {};
    return createIndex(row, 0, quintptr(rows.at(row)));
}

QModelIndex HierarchyTreeModel::parent(const QModelIndex& child) const {
    const Entry* entry = entryOf(child);
    if (!entry || entry->parent < 0)
        return {};
    return createIndex(m_entries.at(entry->parent).row, 0, quintptr(entry->parent));
}

int HierarchyTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_topLevel.size());
    const Entry* entry = entryOf(parent);
    return entry && parent.column() == 0 ? int(entry->children.size()) : 0;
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
        return hierarchy_node_display::label(node);
    case isChosenRole:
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
    m_pictures.insert(entry, picture);
    return picture;
}
