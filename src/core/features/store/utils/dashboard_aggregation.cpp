#include "core/features/store/utils/dashboard_aggregation.h"

#include "core/features/store/utils/store_places.h"
#include "core/foundation/utils/parallel_pieces.h"

#include <QtNumeric>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {
// The pass over the rows is bound by memory, not by arithmetic: pieces of rows side by side
// read it several times faster. Below these sizes one thread does it sooner.
constexpr qsizetype rowsPerPiece = 65'536;
constexpr qsizetype storesPerPiece = 2'048;

// A moment as one number that orders like the pair (milliseconds, microseconds): the
// pass compares two of them per row, and a small fold stays in the cache. A moment too far
// off for the number (only a hostile answer holds one) is wide and compared through its row.
class MomentKey {
public:
    static constexpr qint64 wide = std::numeric_limits<qint64>::min();

    static qint64 of(const IsoDateTime& date) {
        qint64 key = 0;
        const int microseconds = date.microseconds;
        if (microseconds < 0 || microseconds > 999 ||
            qMulOverflow(date.dateTime.toMSecsSinceEpoch(), qint64(1'000), &key) ||
            qAddOverflow(key, qint64(microseconds), &key))
            return wide;
        return key;
    }

    // Whether the date of row keptRow comes after that of row nextRow, whose keys are given.
    static bool isAfter(const QList<DashboardExport>& exports,
                        std::optional<IsoDateTime> DashboardExport::*field, qint64 keptKey,
                        qint32 keptRow, qint64 nextKey, qint32 nextRow) {
        if (keptKey != wide && nextKey != wide)
            return keptKey > nextKey;
        const auto pairOf = [&](qint32 row) {
            const IsoDateTime& date = *(exports.at(row).*field);
            return std::pair(date.dateTime.toMSecsSinceEpoch(), date.microseconds);
        };
        return pairOf(keptRow) > pairOf(nextRow);
    }
};

// What the pass keeps per store: 32 bytes, so that a fold for every store stays in the cache
// whichever store each row names; the rows themselves are copied only once the pass is done.
// The latest dates are kept as the rows that hold them: the fold keeps the date found so far
// only when it is after the next one, so of two equal moments the later row's value wins.
// Rows are counted in 32 bits: a list of more would take hundreds of gigabytes.
struct alignas(32) RowFold {
    using DateField = std::optional<IsoDateTime> DashboardExport::*;
    static constexpr DateField success = &DashboardExport::lastSuccessfulTransferDate;
    static constexpr DateField error = &DashboardExport::lastErrorTransferDate;

    struct Latest {
        qint64& key;
        qint32& row;
    };

    qint64 attempts = 0;
    qint64 successKey = 0;
    qint64 errorKey = 0;
    qint32 successRow = -1; // none yet
    qint32 errorRow = -1;

    void add(const QList<DashboardExport>& exports, const DashboardExport& row, qint32 index) {
        attempts += row.numberOfAttempts.value_or(0);
        if (row.*success)
            offer(exports, success, {successKey, successRow}, MomentKey::of(*(row.*success)),
                  index);
        if (row.*error)
            offer(exports, error, {errorKey, errorRow}, MomentKey::of(*(row.*error)), index);
    }
    // The fold of a later piece of rows, joined as if this one had gone on over them.
    void join(const QList<DashboardExport>& exports, const RowFold& later) {
        attempts += later.attempts;
        if (later.successRow >= 0)
            offer(exports, success, {successKey, successRow}, later.successKey, later.successRow);
        if (later.errorRow >= 0)
            offer(exports, error, {errorKey, errorRow}, later.errorKey, later.errorRow);
    }

private:
    static void offer(const QList<DashboardExport>& exports, DateField field, Latest latest,
                      qint64 nextKey, qint32 nextRow) {
        if (latest.row >= 0 &&
            MomentKey::isAfter(exports, field, latest.key, latest.row, nextKey, nextRow))
            return;
        latest.key = nextKey;
        latest.row = nextRow;
    }
};

// A piece's folds, and the first row of each store apart from them: it is written once per
// store, and read by every row.
struct PieceFolds {
    QList<qint32> firstRows;
    std::vector<RowFold> folds;
};

PieceFolds foldRows(const QList<DashboardExport>& exports, qsizetype begin, qsizetype end,
                    const StorePlaces& places) {
    PieceFolds piece{QList<qint32>(places.size(), -1), std::vector<RowFold>(places.size())};
    qint32* firstRow = piece.firstRows.data();
    RowFold* fold = piece.folds.data();
    for (qsizetype index = begin; index < end; ++index) {
        const DashboardExport& row = exports.at(index);
        if (!row.storeId)
            continue;
        const qsizetype place = places.find(*row.storeId);
        if (place < 0)
            continue;
        if (firstRow[place] < 0)
            firstRow[place] = qint32(index);
        fold[place].add(exports, row, qint32(index));
    }
    return piece;
}

PieceFolds foldRowsByStore(const QList<DashboardExport>& exports, const StorePlaces& places) {
    QList<PieceFolds> pieces = inParallelPieces<PieceFolds>(
        exports.size(), rowsPerPiece, [&exports, &places](qsizetype begin, qsizetype end) {
            return foldRows(exports, begin, end, places);
        });
    PieceFolds joined = std::move(pieces.first());
    for (qsizetype piece = 1; piece < pieces.size(); ++piece) {
        const PieceFolds& later = pieces.at(piece);
        for (qsizetype place = 0; place < places.size(); ++place) {
            if (joined.firstRows.at(place) < 0)
                joined.firstRows[place] = later.firstRows.at(place);
            joined.folds[size_t(place)].join(exports, later.folds[size_t(place)]);
        }
    }
    return joined;
}

std::optional<IsoDateTime> dateOf(const QList<DashboardExport>& exports, qint32 row,
                                  RowFold::DateField field) {
    return row < 0 ? std::nullopt : exports.at(row).*field;
}

// The store's first row with the sum and the latest dates, made in place: the rows are large,
// and a summary per store is made.
void fillSummary(std::optional<Unionizable>& summary, qint32 firstRow, const RowFold& fold,
                 const QList<DashboardExport>& exports) {
    auto& made = std::get<DashboardExport>(
        summary.emplace(std::in_place_type<DashboardExport>, exports.at(firstRow)));
    made.numberOfAttempts = fold.attempts;
    if (fold.successRow != firstRow)
        made.lastSuccessfulTransferDate = dateOf(exports, fold.successRow, RowFold::success);
    if (fold.errorRow != firstRow)
        made.lastErrorTransferDate = dateOf(exports, fold.errorRow, RowFold::error);
}

struct Summaries {
    const QList<Store>& stores;
    const QList<DashboardExport>& exports;
    const StorePlaces& places;
    const PieceFolds& folds;

    // The entries of stores [begin, end): each copies rows from all over the list.
    QList<DashboardData::Entry> entries(qsizetype begin, qsizetype end) const {
        const QString storeKey = QStringLiteral("store");
        const QString exportKey = QStringLiteral("export");
        QList<DashboardData::Entry> entries;
        entries.reserve(end - begin);
        for (qsizetype index = begin; index < end; ++index) {
            const Store& store = stores.at(index);
            const qsizetype place = places.find(store.id);
            const qint32 firstRow = folds.firstRows.at(place);
            // Filled in place: a map built from a list of pairs would copy both records.
            DashboardStoreEntry entry;
            entry[storeKey].emplace(std::in_place_type<Store>, store);
            std::optional<Unionizable>& summary = entry[exportKey];
            if (firstRow >= 0)
                fillSummary(summary, firstRow, folds.folds[size_t(place)], exports);
            entries.append({store.id, std::move(entry)});
        }
        return entries;
    }
};

} // namespace

DashboardData dashboard_aggregation::aggregate(const QList<Store>& stores,
                                               const QList<DashboardExport>& exports) {
    const StorePlaces places(stores);
    const PieceFolds folds = foldRowsByStore(exports, places);
    const Summaries summaries{stores, exports, places, folds};
    QList<QList<DashboardData::Entry>> pieces = inParallelPieces<QList<DashboardData::Entry>>(
        stores.size(), storesPerPiece,
        [&summaries](qsizetype begin, qsizetype end) { return summaries.entries(begin, end); });
    DashboardData data;
    data.reserve(stores.size());
    // Moved: a copy and the release of the piece's one would touch every entry twice more.
    for (QList<DashboardData::Entry>& piece : pieces) {
        for (DashboardData::Entry& entry : piece)
            data.insert(entry.first, std::move(entry.second));
    }
    return data;
}
