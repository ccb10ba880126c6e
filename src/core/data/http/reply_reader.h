#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <chrono>

class QNetworkReply;

// Gathers the body of one reply while it arrives, so that the reply buffers almost nothing,
// and stops the reply when its answer grows past the size cap, when the whole request outlasts
// its deadline, or when its client closes. A stop aborts the reply in a later turn of the event
// loop, so no caller waiting for the reply resumes inside a signal of this reader.
class ReplyReader : public QObject {
public:
    enum class Stop { None, Closed, Deadline, TooLarge };

    ReplyReader(QNetworkReply& reply, qint64 maximumBodySize, std::chrono::milliseconds deadline);

    QNetworkReply& reply() const { return m_reply; }
    // The first reason given wins; later ones are ignored.
    void stop(Stop reason);
    Stop stopReason() const { return m_stop; }
    // The whole body once the reply has finished.
    QByteArray takeBody();

private:
    void checkDeclaredSize();
    void readAvailable();

    QNetworkReply& m_reply;
    qint64 m_maximumBodySize;
    QTimer m_deadline;
    QByteArray m_body;
    Stop m_stop = Stop::None;
};
