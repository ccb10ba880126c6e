/*
 * Plays a scripted HTTP answer over loopback TCP. Accepted sockets collect their bytes until a
 * whole request head is there, then the script's head goes out and a chain of single-shot timers
 * sends the pieces. Everything runs in the event loop, so the test has to keep it turning.
 */
#include "scripted_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

ScriptedServer::ScriptedServer(Script script)
    : m_script(std::move(script)) {
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedServer::accept);
}

bool ScriptedServer::listen() {
    // Port 0 lets the system choose a free port, which url reads back; listen therefore comes
    // first.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QString ScriptedServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void ScriptedServer::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++m_connections;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_received.remove(socket);
            socket->deleteLater();
        });
    }
}

// Requests without a body end at the blank line; each one gets the whole script.
void ScriptedServer::serve(QTcpSocket* socket) {
    // One read may bring half a request or several, so the remainder waits here per socket.
    QByteArray& received = m_received[socket];
    received += socket->readAll();
    for (qsizetype end = received.indexOf("\r\n\r\n"); end >= 0;
         end = received.indexOf("\r\n\r\n")) {
        m_requestHeads.append(received.left(end));
        received.remove(0, end + 4);
        socket->write(m_script.head);
        sendPieces(socket, m_script.pieces);
    }
}

void ScriptedServer::sendPieces(QTcpSocket* socket, int left) {
    // The socket may be deleted during a pause; the QPointer is then null and the chain ends.
    QPointer<QTcpSocket> target(socket);
    if (left == 0) {
        if (m_script.closeAfter)
            socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(m_script.pauseMs, this, [this, target, left] {
        if (!target || target->state() != QAbstractSocket::ConnectedState)
            return;
        target->write(m_script.piece);
        sendPieces(target, left - 1);
    });
}
