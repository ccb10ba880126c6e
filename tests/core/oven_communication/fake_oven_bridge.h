#pragma once

#include "core/features/oven_communication/native/oven_bridge.h"

#include <QList>
#include <QStringList>

#include <optional>

// A scripted oven library: writes down every message handed to it and, unless told to stay
// silent, answers each one in a later turn of the event loop, as the real library does.
class FakeOvenBridge : public OvenBridge {
    Q_OBJECT
public:
    // One line per message: "connect <url> id=<n>", "text <text>", "disconnect".
    QStringList sent;

    // The status of the connection answer; none: no answer.
    std::optional<QString> connectStatus = QString();
    // The answer to each text by its index; texts past the end get 0. None: no answers.
    std::optional<QList<int>> textStatuses = QList<int>();
    bool answersDisconnection = true;
    // Handing over a message of this kind ("connect", "text", "disconnect") fails.
    QString refusedKind;

    std::optional<QString> send(const oven_communication::ConnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::DisconnectOvenData& message) override;
    std::optional<QString> send(const oven_communication::OvenInputData& message) override;

    // Answers delivered right away, as a stray or late answer of the library would arrive.
    void answerConnection(const QString& status, int connectionId);
    void answerText(int status);
    void answerDisconnection();

private:
    std::optional<QString> take(const QString& kind, const QString& line);
    template <typename Answer>
    void later(Answer answer);

    int m_textsSent = 0;
};
