#pragma once

#include <QObject>

class AppScope;
class QWidget;

// Creates the transfer holder after the root's first frame at the latest, so that it hears
// the oven library's answers for the whole run; the scope posts every user event it publishes.
class OvenCommunicationListener : public QObject {
    Q_OBJECT
public:
    OvenCommunicationListener(AppScope& scope, QWidget* window);

    // True once the transfer holder has been looked up after the first frame.
    bool isListening() const { return m_listening; }

private:
    void listen();

    AppScope& m_scope;
    bool m_listening = false;
};
