/*
 * Keeps dashboard entries in a list for their order and a hash from store id to list position for
 * lookup. Both must change together; positions stay valid because entries are only appended or
 * overwritten in place. Inserting ids 5, 7 and 5 again leaves 5 first, with its newer value.
 */
#include "core/features/store/cubit/state/dashboard_data.h"

DashboardData::DashboardData(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        insert(entry.first, entry.second);
}

void DashboardData::insert(qint64 storeId, DashboardStoreEntry entry) {
    const auto found = m_index.constFind(storeId);
    if (found != m_index.cend()) {
        m_entries[*found].second = std::move(entry);
        return;
    }
    // The size is read before the append, so it is the position the new entry is about to take: 0
    // for the first.
    m_index.insert(storeId, m_entries.size());
    m_entries.append({storeId, std::move(entry)});
}

DashboardStoreEntry DashboardData::value(qint64 storeId) const {
    const auto found = m_index.constFind(storeId);
    return found == m_index.cend() ? DashboardStoreEntry() : m_entries.at(*found).second;
}

std::optional<DashboardExport> DashboardData::summaryOf(qint64 storeId) const {
    const auto found = m_index.constFind(storeId);
    if (found == m_index.cend())
        return std::nullopt;
    // A missing "export" key and a stored none both come out as none here. The type check below
    // keeps std::get from throwing on another alternative.
    const std::optional<Unionizable> summary =
        m_entries.at(*found).second.value(QStringLiteral("export"));
    if (!summary || !std::holds_alternative<DashboardExport>(*summary))
        return std::nullopt;
    return std::get<DashboardExport>(*summary);
}

QList<qint64> DashboardData::keys() const {
    QList<qint64> keys;
    keys.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

void DashboardData::reserve(qsizetype size) {
    m_entries.reserve(size);
    m_index.reserve(size);
}
