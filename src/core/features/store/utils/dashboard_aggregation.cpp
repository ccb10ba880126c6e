#include "core/features/store/utils/dashboard_aggregation.h"

#include "core/foundation/utils/parallel_pieces.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
// The pass over the rows is bound by memory, not by arithmetic: pieces of rows side by side
// read it several times faster. Below these sizes one thread does it sooner.
constexpr qsizetype rowsPerPiece = 65'536;
constexpr qsizetype storesPerPiece = 2'048;

// The latest of the dates seen so far, as the row that holds it: the fold keeps the date
// found so far only when it is after the next one, so of two equal moments the later row's
// value wins. Moments are compared to the microsecond.
struct LatestDate {
    qsizetype row = -1;
    qint64 msecs = 0;
    int microseconds = 0;

    void offer(const std::optional<IsoDateTime>& date, qsizetype index) {
        if (date)
            offer(date->dateTime.toMSecsSinceEpoch(), date->microseconds, index);
    }
    // A later piece's latest date, offered as its row would have been.
    void offer(const LatestDate& later) {
        if (later.row >= 0)
            offer(later.msecs, later.microseconds, later.row);
    }

private:
    void offer(qint64 nextMsecs, int nextMicroseconds, qsizetype index) {
        if (row >= 0 && std::pair(msecs, microseconds) > std::pair(nextMsecs, nextMicroseconds))
            return;
        row = index;
        msecs = nextMsecs;
        microseconds = nextMicroseconds;
    }
};

// What the pass keeps per store: small, so that it stays in the cache; the rows themselves
// are copied only once the pass is done.
struct RowFold {
    qsizetype firstRow = -1; // none yet
    qint64 attempts = 0;
    LatestDate lastSuccess;
    LatestDate lastError;

    void add(const DashboardExport& row, qsizetype index) {
        if (firstRow < 0)
            firstRow = index;
        attempts += row.numberOfAttempts.value_or(0);
        lastSuccess.offer(row.lastSuccessfulTransferDate, index);
        lastError.offer(row.lastErrorTransferDate, index);
    }
    // The fold of a later piece of rows, joined as if this one had gone on over them.
    void join(const RowFold& later) {
        if (firstRow < 0)
            firstRow = later.firstRow;
        attempts += later.attempts;
        lastSuccess.offer(later.lastSuccess);
        lastError.offer(later.lastError);
    }
};

// A place per listed store id, shared by every store with that id. Ids that lie close
// together, as a back-end numbers its stores, are looked up in a plain table that stays in
// the cache however many rows ask; scattered ones in a hash.
class StorePlaces {
public:
    explicit StorePlaces(const QList<Store>& stores) {
        if (stores.isEmpty())
            return;
        const auto [lowest, highest] = std::minmax_element(
            stores.cbegin(), stores.cend(),
            [](const Store& left, const Store& right) { return left.id < right.id; });
        m_lowest = lowest->id;
        // Unsigned, so that ids far apart do not overflow the span.
        const quint64 span = quint64(highest->id) - quint64(m_lowest);
        const bool dense = span < quint64(denseSpanPerStore * stores.size());
        if (dense)
            m_table.fill(-1, qsizetype(span) + 1);
        else
            m_hash.reserve(stores.size());
        for (const Store& store : stores) {
            if (dense) {
                qint32& place = m_table[qsizetype(quint64(store.id) - quint64(m_lowest))];
                if (place < 0)
                    place = qint32(m_count++);
            } else if (!m_hash.contains(store.id)) {
                m_hash.insert(store.id, m_count++);
            }
        }
    }

    qsizetype size() const { return m_count; }
    // The place of the id; -1 when no listed store has it.
    qsizetype find(qint64 id) const {
        if (m_table.isEmpty()) {
            const auto found = m_hash.constFind(id);
            return found == m_hash.cend() ? -1 : *found;
        }
        const quint64 offset = quint64(id) - quint64(m_lowest);
        return offset < quint64(m_table.size()) ? m_table.at(qsizetype(offset)) : -1;
    }

private:
    // A table at most this many slots per store.
    static constexpr qsizetype denseSpanPerStore = 4;

    qint64 m_lowest = 0;
    qsizetype m_count = 0;
    QList<qint32> m_table;
    QHash<qint64, qsizetype> m_hash;
};

QList<RowFold> foldRows(const QList<DashboardExport>& exports, qsizetype begin, qsizetype end,
                        const StorePlaces& places) {
    QList<RowFold> folds(places.size());
    RowFold* fold = folds.data();
    for (qsizetype index = begin; index < end; ++index) {
        const DashboardExport& row = exports.at(index);
        if (!row.storeId)
            continue;
        const qsizetype place = places.find(*row.storeId);
        if (place >= 0)
            fold[place].add(row, index);
    }
    return folds;
}

QList<RowFold> foldRowsByStore(const QList<DashboardExport>& exports, const StorePlaces& places) {
    QList<QList<RowFold>> pieces = inParallelPieces<QList<RowFold>>(
        exports.size(), rowsPerPiece, [&exports, &places](qsizetype begin, qsizetype end) {
            return foldRows(exports, begin, end, places);
        });
    QList<RowFold> folds = std::move(pieces.first());
    for (qsizetype piece = 1; piece < pieces.size(); ++piece) {
        const QList<RowFold>& later = pieces.at(piece);
        for (qsizetype place = 0; place < folds.size(); ++place)
            folds[place].join(later.at(place));
    }
    return folds;
}

// A copy of the store's first row with the sum and the latest dates.
DashboardExport summaryOf(const RowFold& fold, const QList<DashboardExport>& exports) {
    DashboardExport summary = exports.at(fold.firstRow);
    summary.numberOfAttempts = fold.attempts;
    const auto dateOf = [&exports](const LatestDate& latest, auto field) {
        return latest.row < 0 ? std::nullopt : exports.at(latest.row).*field;
    };
    summary.lastSuccessfulTransferDate =
        dateOf(fold.lastSuccess, &DashboardExport::lastSuccessfulTransferDate);
    summary.lastErrorTransferDate = dateOf(fold.lastError, &DashboardExport::lastErrorTransferDate);
    return summary;
}

struct Summaries {
    const QList<Store>& stores;
    const QList<DashboardExport>& exports;
    const StorePlaces& places;
    const QList<RowFold>& folds;

    // The entries of stores [begin, end): each copies rows from all over the list.
    QList<DashboardData::Entry> entries(qsizetype begin, qsizetype end) const {
        const QString storeKey = QStringLiteral("store");
        const QString exportKey = QStringLiteral("export");
        QList<DashboardData::Entry> entries;
        entries.reserve(end - begin);
        for (qsizetype index = begin; index < end; ++index) {
            const Store& store = stores.at(index);
            const RowFold& fold = folds.at(places.find(store.id));
            // Filled in place: a map built from a list of pairs would copy both records.
            DashboardStoreEntry entry;
            entry[storeKey] = Unionizable(store);
            std::optional<Unionizable>& summary = entry[exportKey];
            if (fold.firstRow >= 0)
                summary = Unionizable(summaryOf(fold, exports));
            entries.append({store.id, std::move(entry)});
        }
        return entries;
    }
};

} // namespace

DashboardData dashboard_aggregation::aggregate(const QList<Store>& stores,
                                               const QList<DashboardExport>& exports) {
    const StorePlaces places(stores);
    const QList<RowFold> folds = foldRowsByStore(exports, places);
    const Summaries summaries{stores, exports, places, folds};
    const QList<QList<DashboardData::Entry>> pieces = inParallelPieces<QList<DashboardData::Entry>>(
        stores.size(), storesPerPiece,
        [&summaries](qsizetype begin, qsizetype end) { return summaries.entries(begin, end); });
    DashboardData data;
    data.reserve(stores.size());
    for (const QList<DashboardData::Entry>& piece : pieces) {
        for (const DashboardData::Entry& entry : piece)
            data.insert(entry.first, entry.second);
    }
    return data;
}
