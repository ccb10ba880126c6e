#pragma once

#include "core/data/models/recipe/recipe.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringView>

// The merge of the server list with the local changes that an upload would leave. It reads the
// lists only through size(), at() and their iteration, so a test can hand in lists that count
// their reads and see that the merge stays linear.
namespace upload_merge {

// A deviceUuid with its hash. A probe of the index that meets another key compares the hashes
// first, so it does not read that key's text from elsewhere in memory.
struct HashedUuid {
    explicit HashedUuid(QStringView uuid)
        : text(uuid)
        , hash(qHash(uuid, QHashSeed::globalSeed())) {}

    QStringView text;
    size_t hash;

    friend bool operator==(const HashedUuid& a, const HashedUuid& b) {
        return a.hash == b.hash && a.text == b.text;
    }
    friend size_t qHash(const HashedUuid& key, size_t) { return key.hash; }
};

// The changes grouped by deviceUuid: where the last change of each stands, which is the one an
// upload keeps. The changes outlive it: the index holds views of their deviceUuids.
class ChangeIdentities {
public:
    template <typename Changes>
    explicit ChangeIdentities(const Changes& changes)
        : m_lastAfterFirst(changes.size()) {
        m_firstAt.reserve(changes.size());
        qsizetype position = 0;
        for (const Recipe& recipe : changes) {
            const HashedUuid uuid(recipe.deviceUuid);
            auto first = m_firstAt.find(uuid);
            if (first == m_firstAt.end()) {
                first = m_firstAt.emplace(uuid, position);
                m_firsts.append(position);
            }
            m_lastAfterFirst[*first] = position++;
        }
    }

    // The place of the last change of that deviceUuid, or -1.
    qsizetype lastChangeOf(QStringView uuid) const {
        const auto first = m_firstAt.constFind(HashedUuid(uuid));
        return first == m_firstAt.cend() ? -1 : m_lastAfterFirst.at(*first);
    }

    // The place of the last change of each deviceUuid, in the order the changes first name them.
    QList<qsizetype> lastChanges() const {
        QList<qsizetype> lasts;
        lasts.reserve(m_firsts.size());
        for (const qsizetype first : m_firsts)
            lasts.append(m_lastAfterFirst.at(first));
        return lasts;
    }

private:
    QHash<HashedUuid, qsizetype> m_firstAt;
    QList<qsizetype> m_firsts;
    // Indexed by the place where a deviceUuid first comes.
    QList<qsizetype> m_lastAfterFirst;
};

// The server list without the deleted ids, each recipe in the last change of its deviceUuid
// when there is one, followed by the changes that no server recipe has, each where its
// deviceUuid first comes.
template <typename Server, typename Changes, typename DeleteIds>
QList<Recipe> recipesAfterUpload(const Server& server, const Changes& changes,
                                 const DeleteIds& deleteIds) {
    QSet<qint64> deleted;
    deleted.reserve(deleteIds.size());
    for (const qint64 id : deleteIds)
        deleted.insert(id);
    const ChangeIdentities identities(changes);
    QList<bool> placed(changes.size(), false);
    QList<Recipe> after;
    after.reserve(server.size() + changes.size());
    const auto place = [&](qsizetype last) {
        placed[last] = true;
        after.append(changes.at(last));
    };
    for (const Recipe& recipe : server) {
        if (deleted.contains(recipe.id))
            continue;
        const qsizetype change = identities.lastChangeOf(recipe.deviceUuid);
        if (change < 0)
            after.append(recipe);
        else
            place(change);
    }
    for (const qsizetype last : identities.lastChanges()) {
        if (!placed.at(last))
            place(last);
    }
    return after;
}

} // namespace upload_merge
