// The stores page's data: the per-store summary of the statistics rows, which must grow
// linearly (20,000 stores and 500,000 rows at most 12 times 2,000 and 50,000), and the CSV
// export, which must cost at most twice one QFile::write of the same bytes prebuilt.
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/store/utils/dashboard_csv.h"
#include "core/foundation/utils/file_writing.h"
#include "support/benchmark_main.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QList<Store> makeStores(int count) {
    QList<Store> stores;
    stores.reserve(count);
    for (int id = 1; id <= count; ++id)
        stores.append(Store{.id = id, .name = QStringLiteral("Store %1").arg(id)});
    return stores;
}

// A moment read with a zone, to the microsecond where the index asks for it.
IsoDateTime moment(const QDateTime& base, qint64 seconds, int index) {
    return IsoDateTime{base.addSecs(seconds), index % 2 ? 0 : index % 1000, true};
}

// Rows spread over the stores in an order that is not the stores' own.
QList<DashboardExport> makeRows(int count, int stores) {
    const QDateTime base(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
    QList<DashboardExport> rows;
    rows.reserve(count);
    for (int index = 0; index < count; ++index) {
        const qint64 storeId = 1 + (qint64(index) * 7919) % stores;
        rows.append(DashboardExport{.regionId = 1 + storeId % 9,
                                    .regionName = QStringLiteral("Region North"),
                                    .retailChainId = 1 + storeId % 31,
                                    .retailChainName = QStringLiteral("FreshMart"),
                                    .storeId = storeId,
                                    .storeName = QStringLiteral("Store %1").arg(storeId),
                                    .location = QStringLiteral("Hamburg"),
                                    .ovenDescription = QStringLiteral("Front counter; left"),
                                    .ipAddress = QStringLiteral("192.168.10.21"),
                                    .ovenSerialNumber = QStringLiteral("KMV-2301-%1").arg(index),
                                    .numberOfAttempts = index % 17,
                                    .lastSuccessfulTransferDate = moment(base, index, index),
                                    .lastErrorTransferDate =
                                        index % 3 ? std::nullopt
                                                  : std::optional(moment(base, -index, index)),
                                    .storeUsers = 3,
                                    .storeDevices = 2});
    }
    return rows;
}

void aggregateDashboardData(benchmark::State& state) {
    const int stores = int(state.range(0));
    const QList<Store> storeList = makeStores(stores);
    const QList<DashboardExport> rows = makeRows(int(state.range(1)), stores);
    for (auto _ : state)
        benchmark::DoNotOptimize(StoreCubit::aggregateDashboardData(storeList, rows));
    state.SetComplexityN(state.range(0) + state.range(1));
}
BENCHMARK(aggregateDashboardData)
    ->Args({2'000, 50'000})
    ->Args({20'000, 500'000})
    ->Unit(benchmark::kMillisecond);

QString exportPath() {
    static QTemporaryDir folder;
    return folder.filePath(QStringLiteral("export.csv"));
}

// Takes the bytes and drops them: what formatting alone costs.
class DroppingDevice : public QIODevice {
public:
    DroppingDevice() { open(QIODevice::WriteOnly); }
    qint64 taken = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        taken += size;
        return size;
    }
};

// The CSV formatted and handed to a device that keeps nothing; bytes per second are those of
// the formatting, side by side on the thread pool.
void formatCsv(benchmark::State& state) {
    const QList<DashboardExport> rows = makeRows(int(state.range(0)), 20'000);
    const QList<Store> stores = makeStores(20'000);
    qint64 bytes = 0;
    for (auto _ : state) {
        DroppingDevice device;
        if (!DashboardCsv::write(device, rows, stores))
            state.SkipWithError("write failed");
        bytes += device.taken;
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(formatCsv)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The CSV straight into a file. The rows are formatted on the thread pool, so all these
// times are wall-clock times.
void writeCsv(benchmark::State& state) {
    const QList<DashboardExport> rows = makeRows(int(state.range(0)), 20'000);
    const QList<Store> stores = makeStores(20'000);
    for (auto _ : state) {
        QFile file(exportPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !DashboardCsv::write(file, rows, stores))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(writeCsv)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: the same bytes, built beforehand, in one QFile::write.
void writePrebuiltBytes(benchmark::State& state) {
    const QByteArray bytes =
        DashboardCsv::build(makeRows(int(state.range(0)), 20'000), makeStores(20'000));
    for (auto _ : state) {
        QFile file(exportPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(writePrebuiltBytes)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The export as the stores page runs it: the file is flushed to the disk before it takes the
// place of the old one, which costs both of these the same.
void exportCsv(benchmark::State& state) {
    const QList<DashboardExport> rows = makeRows(int(state.range(0)), 20'000);
    const QList<Store> stores = makeStores(20'000);
    for (auto _ : state) {
        const Outcome<void> written =
            writeWholeFile(exportPath(), [&rows, &stores](QIODevice& file) {
                return DashboardCsv::write(file, rows, stores);
            });
        if (!written.ok())
            state.SkipWithError(written.error.toUtf8().constData());
    }
}
BENCHMARK(exportCsv)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void exportPrebuiltBytes(benchmark::State& state) {
    const QByteArray bytes =
        DashboardCsv::build(makeRows(int(state.range(0)), 20'000), makeStores(20'000));
    for (auto _ : state) {
        const Outcome<void> written = writeWholeFile(exportPath(), bytes);
        if (!written.ok())
            state.SkipWithError(written.error.toUtf8().constData());
    }
}
BENCHMARK(exportPrebuiltBytes)->Arg(500'000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    return benchmark_main::run(argc, argv);
}
