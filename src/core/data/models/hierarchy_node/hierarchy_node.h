#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/models/hierarchy_node_content/hierarchy_node_content.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_category/recipe_category.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <tuple>

// A node of a stored menu revision as a tree. Every node the builders make gets a fresh
// random deviceUuid, so nodes of different trees, or distinct nodes of one tree, are never
// equal: a set of nodes only ever matches nodes of the tree it was taken from.
struct HierarchyNode : FieldListRecord<HierarchyNode> {
    static constexpr const char* recordName = "HierarchyNode";

    qint64 orderNumber = 0;
    qint64 depth = 0;
    QString deviceUuid;
    std::optional<QString> parentDeviceUuid;
    QList<HierarchyNode> children;
    std::optional<HierarchyNodeContent> content;

    static constexpr auto fields = std::tuple{
        field("orderNumber", &HierarchyNode::orderNumber),
        field("depth", &HierarchyNode::depth),
        field("deviceUuid", &HierarchyNode::deviceUuid),
        field("parentDeviceUuid", &HierarchyNode::parentDeviceUuid),
        field("children", &HierarchyNode::children),
        field("content", &HierarchyNode::content),
    };

    bool operator==(const HierarchyNode&) const = default;
    // The same tree, not only an equal one: the same root identity over the very same
    // children, shared by the copies of one tree.
    bool isSameTreeAs(const HierarchyNode& other) const {
        return deviceUuid == other.deviceUuid && children.isSharedWith(other.children);
    }

    // The root (depth -1, no parent, no content): top-level recipes first, then categories,
    // and within a category its recipes first, then its subcategories.
    static HierarchyNode fromRecipeHierarchy(const history::RecipeHierarchy& hierarchy);

    // The node and all its descendants in pre-order.
    QList<HierarchyNode> preorderTraversal() const;
    // What an expandable list shows: the node, and the subtree of every node that is open.
    // A node is open when it is in expandedNodes; isFullyExpanded opens this node only,
    // not the levels below it.
    QList<HierarchyNode> expandablePreorderTraversal(const QSet<HierarchyNode>& expandedNodes,
                                                     bool isFullyExpanded = false) const;

    // The two walks by address into this tree, valid while the tree is: a node is a large
    // value, and a big tree's lists of copies cost more than the walk itself.
    QList<const HierarchyNode*> preorderNodes() const;
    // A node's openness told by isOpen: a list that keeps its open nodes by identity need not
    // hash whole subtrees.
    QList<const HierarchyNode*>
    expandablePreorderNodesWhere(const std::function<bool(const HierarchyNode&)>& isOpen,
                                 bool isFullyExpanded = false) const;
};
