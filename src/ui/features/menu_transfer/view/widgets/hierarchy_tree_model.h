#pragma once

#include "core/data/models/hierarchy_node/hierarchy_node.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringView>

#include <memory>
#include <optional>

// A stored revision's tree below its root: the top-level recipes and categories as top rows,
// the children of each node under it in the tree's order. It holds the holder's tree itself,
// so a state that keeps the tree (a selection) costs no reset; the chosen node is a role.
class HierarchyTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        isChosenRole = Qt::UserRole + 1, // bool
        isExpandableRole,                // bool: a category with children
        pictureRole,                     // QImage, at most pictureSize; null without one
        opacityRole,                     // double: of the picture
    };
    static constexpr QSize pictureSize{175, 48};

    explicit HierarchyTreeModel(QObject* parent = nullptr);

    // Resets only for another tree than the one shown; none empties the model.
    void setRoot(const std::optional<HierarchyNode>& root);
    bool hasTree() const { return m_root != nullptr; }
    // The chosen node by its deviceUuid; none chooses nothing.
    void setChosen(const std::optional<QString>& deviceUuid);

    // nullptr for an index of no node.
    const HierarchyNode* nodeAt(const QModelIndex& index) const;
    QModelIndex indexOf(const QString& deviceUuid) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    // One per node below the root, in pre-order; an index's internal id is its position. The
    // positions of a node's children lie in m_childPositions from childrenBegin on, so a big
    // tree is listed without a list per node.
    struct Entry {
        const HierarchyNode* node;
        int parent;        // -1 for a top-level node
        int row;           // among its parent's children
        int childrenBegin; // in m_childPositions
        int childCount;
    };

    void addChildren(const HierarchyNode& node, int position);
    const Entry* entryOf(const QModelIndex& index) const;
    QImage pictureOf(int entry) const;
    void emitChosenChanged(const std::optional<QString>& deviceUuid);

    std::shared_ptr<const HierarchyNode> m_root;
    QList<Entry> m_entries;
    QList<int> m_childPositions; // the top-level nodes first
    qsizetype m_topLevelCount = 0;
    // Made at the first look-up: listing a tree reads no uuid. Views into m_root's tree.
    mutable QHash<QStringView, int> m_entryOfUuid;
    std::optional<QString> m_chosen;
    // Decoded on first show: a big tree is listed without decoding every picture.
    mutable QHash<int, QImage> m_pictures;
};
