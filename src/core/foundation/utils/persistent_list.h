#pragma once

#include <QList>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// An ordered list of immutable elements whose copies share all that an edit leaves alone: a
// tree of 32-way nodes over shared elements. Copying the list copies one pointer; replacing or
// appending an element copies the nodes on one path. Equality skips the nodes and elements
// that both lists share, so two states one edit apart compare in a few steps.
template <typename T>
class PersistentList {
    static constexpr int levelBits = 5;
    static constexpr qsizetype width = qsizetype(1) << levelBits;
    static constexpr qsizetype slotMask = width - 1;

    struct Node;
    using NodePointer = std::shared_ptr<const Node>;
    using Element = std::shared_ptr<const T>;

    // Inner nodes hold children, leaves hold elements. Every node but the last of its level is
    // full, so two lists of one size have the same shape.
    struct Node {
        std::vector<NodePointer> children;
        std::vector<Element> elements;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = qsizetype;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;

        reference operator*() const { return *m_leaf->elements[m_index & slotMask]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            ++m_index;
            if ((m_index & slotMask) == 0 && m_index < m_list->m_size)
                m_leaf = &m_list->leafOf(m_index);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.m_index == b.m_index;
        }

    private:
        friend class PersistentList;
        const_iterator(const PersistentList* list, qsizetype index)
            : m_list(list)
            , m_leaf(index < list->m_size ? &list->leafOf(index) : nullptr)
            , m_index(index) {}

        const PersistentList* m_list = nullptr;
        const Node* m_leaf = nullptr;
        qsizetype m_index = 0;
    };

    PersistentList() = default;
    PersistentList(const QList<T>& values) {
        std::vector<Element> elements;
        elements.reserve(std::size_t(values.size()));
        for (const T& value : values)
            elements.push_back(std::make_shared<const T>(value));
        takeElements(elements);
    }

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const T& at(qsizetype index) const { return *leafOf(index).elements[index & slotMask]; }
    const T& first() const { return at(0); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_size); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    QList<T> toList() const { return QList<T>(begin(), end()); }
    QList<T> mid(qsizetype position, qsizetype length = -1) const {
        return toList().mid(position, length);
    }

    void replace(qsizetype index, T value) {
        m_root = replaced(*m_root, m_shift, index, std::make_shared<const T>(std::move(value)));
    }

    void append(T value) {
        Element element = std::make_shared<const T>(std::move(value));
        if (!m_root) {
            m_root = path(0, std::move(element));
        } else if (m_size == (width << m_shift)) {
            // Full: the tree grows a level, the old root becoming its first child.
            auto root = std::make_shared<Node>();
            root->children = {m_root, path(m_shift, std::move(element))};
            m_root = std::move(root);
            m_shift += levelBits;
        } else {
            m_root = appended(*m_root, m_shift, m_size, std::move(element));
        }
        ++m_size;
    }

    // Removes the elements that match and builds the tree anew over the others, which stay
    // shared. Returns how many were removed.
    template <typename Predicate>
    qsizetype removeIf(Predicate matches) {
        std::vector<Element> kept;
        kept.reserve(std::size_t(m_size));
        for (qsizetype index = 0; index < m_size; index += width) {
            for (const Element& element : leafOf(index).elements) {
                if (!matches(std::as_const(*element)))
                    kept.push_back(element);
            }
        }
        const qsizetype removed = m_size - qsizetype(kept.size());
        if (removed > 0)
            takeElements(kept);
        return removed;
    }

    friend bool operator==(const PersistentList& a, const PersistentList& b) {
        return a.m_size == b.m_size &&
               (a.m_root == b.m_root || sameNodes(*a.m_root, *b.m_root, a.m_shift));
    }
    friend bool operator==(const PersistentList& a, const QList<T>& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.cbegin());
    }

private:
    const Node& leafOf(qsizetype index) const {
        const Node* node = m_root.get();
        for (int shift = m_shift; shift > 0; shift -= levelBits)
            node = node->children[std::size_t((index >> shift) & slotMask)].get();
        return *node;
    }

    // A new chain of nodes from the given level down to a leaf holding the element.
    static NodePointer path(int shift, Element element) {
        auto node = std::make_shared<Node>();
        if (shift == 0)
            node->elements.push_back(std::move(element));
        else
            node->children.push_back(path(shift - levelBits, std::move(element)));
        return node;
    }

    static NodePointer replaced(const Node& node, int shift, qsizetype index, Element element) {
        auto copy = std::make_shared<Node>(node);
        const auto slot = std::size_t((index >> shift) & slotMask);
        if (shift == 0)
            copy->elements[slot] = std::move(element);
        else
            copy->children[slot] =
                replaced(*node.children[slot], shift - levelBits, index, std::move(element));
        return copy;
    }

    // The node with the element added at index, one past its last element.
    static NodePointer appended(const Node& node, int shift, qsizetype index, Element element) {
        auto copy = std::make_shared<Node>(node);
        const auto slot = std::size_t((index >> shift) & slotMask);
        if (shift == 0)
            copy->elements.push_back(std::move(element));
        else if (slot < copy->children.size())
            copy->children[slot] =
                appended(*node.children[slot], shift - levelBits, index, std::move(element));
        else
            copy->children.push_back(path(shift - levelBits, std::move(element)));
        return copy;
    }

    // Leaves of up to 32 elements, then levels of up to 32 nodes, until one node is left.
    void takeElements(const std::vector<Element>& elements) {
        m_size = qsizetype(elements.size());
        m_shift = 0;
        m_root.reset();
        if (elements.empty())
            return;
        std::vector<NodePointer> level = grouped(elements, &Node::elements);
        while (level.size() > 1) {
            level = grouped(level, &Node::children);
            m_shift += levelBits;
        }
        m_root = std::move(level.front());
    }

    // The items in order, 32 to a node, into the given member of new nodes.
    template <typename Item>
    static std::vector<NodePointer> grouped(const std::vector<Item>& items,
                                            std::vector<Item> Node::*into) {
        std::vector<NodePointer> nodes;
        for (std::size_t begin = 0; begin < items.size(); begin += std::size_t(width)) {
            auto node = std::make_shared<Node>();
            const std::size_t end = std::min(items.size(), begin + std::size_t(width));
            ((*node).*into)
                .assign(items.begin() + qsizetype(begin), items.begin() + qsizetype(end));
            nodes.push_back(std::move(node));
        }
        return nodes;
    }

    static bool sameNodes(const Node& a, const Node& b, int shift) {
        if (shift == 0)
            return std::equal(
                a.elements.cbegin(), a.elements.cend(), b.elements.cbegin(), b.elements.cend(),
                [](const Element& x, const Element& y) { return x == y || *x == *y; });
        return std::equal(a.children.cbegin(), a.children.cend(), b.children.cbegin(),
                          b.children.cend(), [shift](const NodePointer& x, const NodePointer& y) {
                              return x == y || sameNodes(*x, *y, shift - levelBits);
                          });
    }

    NodePointer m_root;
    qsizetype m_size = 0;
    int m_shift = 0; // of the root's level; leaves are at 0
};
