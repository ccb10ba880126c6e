/*
 * Registers a configuration that holds the sample key and vector and points at the test's own
 * back-end.
 */
#include "file_exchange_test_case.h"

void FileExchangeTestCase::setUp() {
    const auto config =
        EnvironmentConfig::parse(configuration(backend().baseUrl()), QStringLiteral("test"));
    QVERIFY2(config.ok(), qPrintable(config.error));
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}
