#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"
#include "core/data/models/unionizable/unionizable.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

// One store's entry of the transfer dashboard: "store" holds the Store, "export" its summary
// statistics row, or none when no row belongs to the store.
using DashboardStoreEntry = QMap<QString, std::optional<Unionizable>>;

// The dashboard entries by store id, in the order in which the stores first occurred. A later
// entry for an id replaces the value of the earlier one, which keeps its place.
class DashboardData {
public:
    using Entry = std::pair<qint64, DashboardStoreEntry>;

    DashboardData() = default;
    DashboardData(std::initializer_list<Entry> entries);

    void insert(qint64 storeId, DashboardStoreEntry entry);
    // The empty entry for an id that is not there.
    DashboardStoreEntry value(qint64 storeId) const;
    // The store's summary row; none without an entry or without rows.
    std::optional<DashboardExport> summaryOf(qint64 storeId) const;
    bool contains(qint64 storeId) const { return m_index.contains(storeId); }
    QList<qint64> keys() const;
    const QList<Entry>& entries() const { return m_entries; }
    qsizetype size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    void reserve(qsizetype size);

    // The index follows from the entries.
    bool operator==(const DashboardData& other) const { return m_entries == other.m_entries; }

private:
    QList<Entry> m_entries;
    QHash<qint64, qsizetype> m_index;
};
