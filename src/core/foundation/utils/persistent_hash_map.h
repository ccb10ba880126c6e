#pragma once

#include <QHashFunctions>

#include <memory>
#include <utility>
#include <vector>

// A map whose copies share all that an insert leaves alone: a binary tree ordered by the keys'
// seeded hash, then by key. The hash spreads the keys whatever order they come in, so the
// tree stays shallow and an insert copies only the nodes on one path. Keys are never removed.
template <typename Key, typename Value>
class PersistentHashMap {
    struct Node {
        std::size_t hash;
        Key key;
        Value value;
        std::shared_ptr<const Node> left;
        std::shared_ptr<const Node> right;
    };

public:
    // The value of the key, or none.
    const Value* find(const Key& key) const {
        const std::size_t hash = qHash(key, m_seed);
        for (const Node* node = m_root.get(); node; node = childOn(hash, key, *node).get()) {
            if (node->hash == hash && node->key == key)
                return &node->value;
        }
        return nullptr;
    }

    // Adds the key with the value unless the key is present, whose value then stays. True
    // when the key was added.
    bool insert(const Key& key, Value value) {
        const std::size_t hash = qHash(key, m_seed);
        std::vector<const Node*> path;
        for (const Node* node = m_root.get(); node; node = childOn(hash, key, *node).get()) {
            if (node->hash == hash && node->key == key)
                return false;
            path.push_back(node);
        }
        std::shared_ptr<const Node> rebuilt =
            std::make_shared<const Node>(Node{hash, key, std::move(value), nullptr, nullptr});
        for (auto above = path.crbegin(); above != path.crend(); ++above) {
            Node copy = **above;
            (before(hash, key, copy) ? copy.left : copy.right) = std::move(rebuilt);
            rebuilt = std::make_shared<const Node>(std::move(copy));
        }
        m_root = std::move(rebuilt);
        return true;
    }

private:
    static bool before(std::size_t hash, const Key& key, const Node& node) {
        return hash != node.hash ? hash < node.hash : key < node.key;
    }
    static const std::shared_ptr<const Node>& childOn(std::size_t hash, const Key& key,
                                                      const Node& node) {
        return before(hash, key, node) ? node.left : node.right;
    }

    std::shared_ptr<const Node> m_root;
    // Taken once, so that a later change of Qt's global seed cannot lose the keys.
    std::size_t m_seed = QHashSeed::globalSeed();
};
