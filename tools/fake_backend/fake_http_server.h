#pragma once

#include "fake_request.h"
#include "fake_response.h"

#include <QAbstractHttpServer>

#include <functional>

// Qt parses the requests; the answers are written to the socket directly, so that any
// status and status text can be sent, and late when a delay is asked for.
class FakeHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<FakeResponse(const FakeRequest&)>;

    explicit FakeHttpServer(Handler handler, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void answer(QTcpSocket* socket, const FakeResponse& response);

    Handler m_handler;
};
