/*
 * Checks that the process-wide registry returns a registered object by its type and null when none
 * is registered.
 */
#include "core/foundation/service_registry.h"

#include <QString>
#include <QTest>

#include <memory>

class TestServiceRegistry : public QObject {
    Q_OBJECT
private slots:
    void registryHoldsOneObjectPerType() {
        auto& registry = ServiceRegistry::instance();
        // The instance is shared, so the test empties it before and after use.
        registry.clear();
        QVERIFY(!registry.isRegistered<QString>());
        QCOMPARE(registry.get<QString>(), nullptr);
        registry.registerSingleton(std::make_shared<QString>("config"));
        QCOMPARE(*registry.get<QString>(), QString("config"));
        registry.clear();
    }
};

QTEST_GUILESS_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
