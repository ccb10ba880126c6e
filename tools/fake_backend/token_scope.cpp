/*
 * Works out from the Authorization header which stores, chains and ovens a request may touch. The
 * factory finds the session, takes its region and chain ids, then collects the ids of the stores
 * that fit both, and these decide about ovens. Without a session, or with neither id in it, the
 * scope is open. It is a snapshot of the stores, so it has to be built anew for each request.
 */
#include "token_scope.h"

#include "fake_backend.h"
#include "json_collection.h"

namespace {
const QString retailChainCollection = QStringLiteral("RetailChain");
const QString storesCollection = QStringLiteral("Stores");
const QString ovensCollection = QStringLiteral("Ovens");

std::optional<QJsonObject> sessionOf(const FakeBackend& backend, const FakeRequest& request) {
    const QByteArray token = request.header("Authorization");
    for (const QJsonValue& session : backend.collection(QStringLiteral("Sessions"))) {
        // The whole header value must equal the stored token; no prefix is removed. An empty
        // header matches no session.
        if (!token.isEmpty() && session.toObject().value("token").toString().toUtf8() == token)
            return session.toObject();
    }
    return std::nullopt;
}

bool holds(const QJsonValue& ids, qint64 id) {
    for (const QJsonValue& entry : ids.toArray()) {
        if (integerOf(entry) == id)
            return true;
    }
    return false;
}

// The keys that tie a record of the collection to the organisation above it.
QStringList linkKeys(const QString& collection) {
    if (collection == retailChainCollection)
        return {QStringLiteral("regionIds")};
    if (collection == storesCollection)
        return {QStringLiteral("regionId"), QStringLiteral("retailChainId")};
    return {};
}

} // namespace

TokenScope TokenScope::of(const FakeBackend& backend, const FakeRequest& request) {
    TokenScope scope;
    const std::optional<QJsonObject> session = sessionOf(backend, request);
    if (!session)
        return scope;
    scope.m_regionId = integerOf(session->value("regionId"));
    scope.m_retailChainId = integerOf(session->value("retailChainId"));
    // The two ids must be set before this loop, since coversStore reads them.
    for (const QJsonValue& store : backend.collection(storesCollection)) {
        if (scope.coversStore(store.toObject()))
            scope.m_storeIds.insert(store.toObject().value("id").toInteger());
    }
    return scope;
}

bool TokenScope::covers(const QString& collection, const QJsonObject& record) const {
    if (!m_regionId && !m_retailChainId)
        return true;
    // With only a chain id set, each retail chain stays visible.
    if (collection == retailChainCollection)
        return !m_regionId || holds(record.value("regionIds"), *m_regionId);
    if (collection == storesCollection)
        return coversStore(record);
    if (collection == ovensCollection) {
        const std::optional<qint64> storeId = integerOf(record.value("storeId"));
        // An oven without an integer storeId lies outside any narrowed scope.
        return storeId && m_storeIds.contains(*storeId);
    }
    return true;
}

QJsonArray TokenScope::visible(const QString& collection, const QJsonArray& records) const {
    QJsonArray inside;
    for (const QJsonValue& record : records) {
        if (covers(collection, record.toObject()))
            inside.append(record);
    }
    return inside;
}

QJsonObject TokenScope::placed(const QString& collection, QJsonObject record,
                               const std::optional<QJsonObject>& previous) const {
    for (const QString& key : linkKeys(collection)) {
        const std::optional<qint64> scopeId =
            key == u"retailChainId" ? m_retailChainId : m_regionId;
        // A link that was sent is kept, even a null; covers decides about it afterwards.
        if (record.contains(key))
            continue;
        // A token for region 2 and no chain gives a new store regionId 2 and no retailChainId, and
        // a new chain regionIds [2]. On an update the scope's ids are not used, so a link missing
        // in both records stays missing.
        if (previous && previous->contains(key))
            record.insert(key, previous->value(key));
        else if (!previous && scopeId)
            record.insert(key, key == u"regionIds" ? QJsonValue(QJsonArray{*scopeId})
                                                   : QJsonValue(*scopeId));
    }
    return record;
}

bool TokenScope::coversStore(const QJsonObject& store) const {
    // A store lacking an id that the scope sets does not match. For region 2 and chain 5, a store
    // in region 2 and chain 6 is outside.
    return (!m_regionId || integerOf(store.value("regionId")) == m_regionId) &&
           (!m_retailChainId || integerOf(store.value("retailChainId")) == m_retailChainId);
}
