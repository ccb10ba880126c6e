#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class AppScope;
class BackendFixture;
class OvenCommunicationCubit;
class OvenCommunicationListener;
class OvenSimulator;

// Whole transfers as the application runs them: the real oven library pointed at a simulated
// oven on loopback, a window holding the scope, and the listener that posts the user events
// to the fake back-end. A test puts its page into the window before show().
class TransferDriver {
public:
    // What the transfer holder says when the oven answers that it is busy.
    static const QString busyText;

    // Loads and releases the oven library; once per test class.
    static std::optional<QString> loadOvenLibrary();
    static void releaseOvenLibrary();

    explicit TransferDriver(BackendFixture& world);
    ~TransferDriver();
    TransferDriver(const TransferDriver&) = delete;
    TransferDriver& operator=(const TransferDriver&) = delete;

    // The window shown; true once it is exposed and the listener listens.
    bool show();

    QWidget& window() { return *m_window; }
    AppScope& scope() { return *m_scope; }
    OvenSimulator& oven() { return *m_oven; }
    OvenCommunicationCubit& transfers();
    // The types of the user events the holder published, in order.
    const QList<qint64>& published() const { return m_published; }

    // The recipe set the back-end hands out for any oven from now on.
    void serveRecipeSet(const QStringList& texts);
    // Waits until the transfer has ended and its events, published in this order, had time
    // to be posted; each difference is a failed check of the running test.
    void awaitEvents(const QList<qint64>& events);

private:
    BackendFixture& m_world;
    std::unique_ptr<OvenSimulator> m_oven;
    bool m_ovenListens = false;
    std::unique_ptr<QWidget> m_window;
    AppScope* m_scope = nullptr;
    OvenCommunicationListener* m_listener = nullptr;
    QList<qint64> m_published;
};
