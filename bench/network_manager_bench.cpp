// 200 sequential GETs of the oven list from the fake back-end on loopback, each on a new
// repository as the state holders make them: all over one shared network manager, beside a
// new manager per call (the client's own, as when none is registered).
#include "core/configs/config_production.h"
#include "core/configs/environment_config.h"
#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/repositories/data_repository.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "support/benchmark_main.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>

#include <benchmark/benchmark.h>

namespace {
constexpr int callCount = 200;

void pointAt(const FakeBackend& backend) {
    auto& registry = ServiceRegistry::instance();
    registry.clear();
    registry.registerSingleton<AppConfig>(std::make_shared<ConfigProduction>());
    const auto config =
        EnvironmentConfig::parse(("API_BASE=" + backend.baseUrl()).toUtf8(), "bench");
    registry.registerSingleton(std::make_shared<EnvironmentConfig>(*config.value));
}

// network: the manager every call shares; none for a new manager per call.
void runCalls(benchmark::State& state, const std::shared_ptr<QNetworkAccessManager>& network) {
    FakeBackend backend;
    if (!backend.listen() || !backend.loadDemoSeed()) {
        state.SkipWithError("the fake back-end did not start");
        return;
    }
    pointAt(backend);
    const QString address = EndpointsMapper().ovens();
    for (auto _ : state) {
        for (int call = 0; call < callCount; ++call) {
            DataRepository repository(std::make_unique<HttpClient>(network));
            const auto result = QCoro::waitFor(repository.get(address));
            if (!result.isSuccess()) {
                state.SkipWithError("a call failed");
                return;
            }
        }
    }
    state.counters["calls_per_s"] =
        benchmark::Counter(callCount, benchmark::Counter::kIsIterationInvariantRate);
    ServiceRegistry::instance().clear();
}

void BM_OneManagerForAllCalls(benchmark::State& state) {
    runCalls(state, std::make_shared<QNetworkAccessManager>());
}
BENCHMARK(BM_OneManagerForAllCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_NewManagerPerCall(benchmark::State& state) {
    runCalls(state, nullptr);
}
BENCHMARK(BM_NewManagerPerCall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    QCoreApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
