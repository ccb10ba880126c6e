/*
 * Names the application and wraps event delivery: once the hook is on, an exception leaving a
 * handler ends as a critical log entry with its event type and receiver.
 */
#include "ui/app/kmv_application.h"

#include <QDebug>

KmvApplication::KmvApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("KMV Tavrolin"));
    setOrganizationName(QStringLiteral("Vetrano"));
    setOrganizationDomain(QStringLiteral("kmv-tavrolin"));
    setApplicationVersion(QStringLiteral(KMV_VERSION));
}

bool KmvApplication::notify(QObject* receiver, QEvent* event) {
    // Without the hook an exception passes on to the caller.
    if (!m_errorHookInstalled)
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        qCritical().noquote() << error.what() << "\nwhile delivering event" << event->type() << "to"
                              << receiver;
    } catch (...) {
        qCritical().noquote() << "Unknown error while delivering event" << event->type() << "to"
                              << receiver;
    }
    // The failed event is reported as not handled.
    return false;
}
