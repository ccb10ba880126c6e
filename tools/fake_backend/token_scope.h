#pragma once

#include "fake_request.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <optional>

class FakeBackend;

// The part of the organisation that the token of a request may see, as a real back-end
// narrows it: a token of the admin login for a region sees the retail chains of that region
// (those whose "regionIds" hold it), its stores ("regionId") and their ovens ("storeId"); a
// retail chain narrows the stores and ovens to those of the chain ("retailChainId"). The
// scope narrows what lies below it, not its own level: every region stays in sight, and so
// does every chain of the region, so an administrator working in one region or chain adds,
// edits and deletes the others. Any other token (the plain login, or none) sees everything.
class TokenScope {
public:
    static TokenScope of(const FakeBackend& backend, const FakeRequest& request);

    // Whether the record of collection ("RetailChain", "Stores", "Ovens") lies inside the
    // scope; records of other collections, regions among them, always do.
    bool covers(const QString& collection, const QJsonObject& record) const;
    QJsonArray visible(const QString& collection, const QJsonArray& records) const;
    // A written record with the links that its body leaves out: those of the record it
    // replaces, or for a new one the scope's own region and retail chain.
    QJsonObject placed(const QString& collection, QJsonObject record,
                       const std::optional<QJsonObject>& previous) const;

private:
    bool coversStore(const QJsonObject& store) const;

    std::optional<qint64> m_regionId;
    std::optional<qint64> m_retailChainId;
    QSet<qint64> m_storeIds; // the stores inside the scope, for their ovens
};
