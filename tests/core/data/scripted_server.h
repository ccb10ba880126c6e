#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

// A server on loopback that answers every request with the same script: the head at once,
// then a number of equal pieces, each after a pause, then optionally a closed connection.
// It gives the slow, huge and endless answers that the fake back-end never gives.
class ScriptedServer : public QObject {
public:
    struct Script {
        QByteArray head; // status line, headers and the blank line
        QByteArray piece;
        int pieces = 0;
        int pauseMs = 0;
        bool closeAfter = false;
    };

    explicit ScriptedServer(Script script);

    bool listen();
    // "http://127.0.0.1:<port>" followed by path.
    QString url(const QString& path) const;
    int connections() const { return m_connections; }
    // The request line and headers of every request, in order.
    const QList<QByteArray>& requestHeads() const { return m_requestHeads; }

private:
    void accept();
    void serve(QTcpSocket* socket);
    void sendPieces(QTcpSocket* socket, int left);

    Script m_script;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_received;
    int m_connections = 0;
    QList<QByteArray> m_requestHeads;
};
