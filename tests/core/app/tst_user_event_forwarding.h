#pragma once

#include <QObject>

#include <memory>

class BackendFixture;
class OvenSimulator;

class TestUserEventForwarding : public QObject {
    Q_OBJECT
public:
    TestUserEventForwarding();
    ~TestUserEventForwarding() override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyTransferEventIsPostedOnce_data();
    void everyTransferEventIsPostedOnce();

private:
    std::unique_ptr<BackendFixture> m_world;
    std::unique_ptr<OvenSimulator> m_oven;
};
