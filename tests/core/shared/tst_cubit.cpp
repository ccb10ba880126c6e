#include "core/shared/cubit.h"
#include "core/shared/service_registry.h"

#include <QSignalSpy>
#include <QTest>

namespace {
struct CounterState {
    int value = 0;
    bool operator==(const CounterState&) const = default;
};

class CounterCubit : public Cubit<CounterState> {
public:
    CounterCubit()
        : Cubit(CounterState{}) {}
    void set(int value) { emitState(CounterState{value}); }
};
} // namespace

class TestCubit : public QObject {
    Q_OBJECT
private slots:
    void equalStateIsNotEmitted() {
        CounterCubit cubit;
        QSignalSpy spy(&cubit, &CubitBase::stateChanged);
        cubit.set(0);
        QCOMPARE(spy.count(), 0);
        cubit.set(3);
        cubit.set(3);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(cubit.state().value, 3);
    }

    void registryHoldsOneObjectPerType() {
        auto& registry = ServiceRegistry::instance();
        registry.clear();
        QVERIFY(!registry.isRegistered<QString>());
        QCOMPARE(registry.get<QString>(), nullptr);
        registry.registerSingleton(std::make_shared<QString>("config"));
        QCOMPARE(*registry.get<QString>(), QString("config"));
        registry.clear();
    }
};

QTEST_GUILESS_MAIN(TestCubit)
#include "tst_cubit.moc"
