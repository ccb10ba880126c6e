#pragma once

#include "fake_request.h"
#include "fake_response.h"
#include "fake_router.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class FakeHttpServer;

// A stand-in for the back-end on 127.0.0.1, below the base path "/api". It keeps a JSON
// list per resource ("Ovens", "Stores", ...), answers through a route table, records every
// request, and lets tests script the answer of a route.
class FakeBackend : public QObject {
    Q_OBJECT
public:
    explicit FakeBackend(QObject* parent = nullptr);
    ~FakeBackend() override;

    // Port 0 picks a free port; read it back with port().
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:<port>/api"
    QString baseUrl() const;

    // The seed is a JSON object of resource name to list; it replaces those resources.
    // The entry "//" holds notes for the reader and is skipped.
    bool loadSeed(const QByteArray& json, QString* errorMessage = nullptr);
    // The demo data built into the library (demo_seed.json).
    bool loadDemoSeed(QString* errorMessage = nullptr);
    static QString demoSeedPath() { return QStringLiteral(":/fake_backend/demo_seed.json"); }
    QJsonArray collection(const QString& resource) const;
    void setCollection(const QString& resource, QJsonArray items);

    void addRoute(QByteArray method, const QString& pattern, FakeRouter::Handler handler);

    // The scripted answer wins over the route of the same method and path until cleared.
    void script(QByteArray method, const QString& path, FakeResponse answer);
    void clearScripts();

    const QList<FakeRequest>& requests() const { return m_requests; }
    QList<FakeRequest> requestsTo(const QByteArray& method, const QString& path) const;
    void clearRequests() { m_requests.clear(); }

private:
    FakeResponse handle(const FakeRequest& request);

    std::unique_ptr<FakeHttpServer> m_server;
    quint16 m_port = 0;
    FakeRouter m_router;
    QHash<QString, QJsonArray> m_collections;
    QHash<QString, FakeResponse> m_scripts; // by "METHOD path"
    QList<FakeRequest> m_requests;
};
