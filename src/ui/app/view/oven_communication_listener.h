#pragma once

#include <QMetaObject>
#include <QObject>

class AppScope;
class QWidget;

// Forwards every user event that a transfer to an oven publishes to the back-end.
// It subscribes after the root's first frame, creating the transfer holder then at the latest.
class OvenCommunicationListener : public QObject {
    Q_OBJECT
public:
    OvenCommunicationListener(AppScope& scope, QWidget* window);
    ~OvenCommunicationListener() override;

    bool isSubscribed() const { return static_cast<bool>(m_subscription); }

private:
    void subscribe();

    AppScope& m_scope;
    QMetaObject::Connection m_subscription;
};
