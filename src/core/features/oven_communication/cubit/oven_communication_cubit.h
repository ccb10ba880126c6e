#pragma once

#include "core/data/models/user_event/user_event.h"
#include "core/features/oven_communication/cubit/state/oven_communication_state.h"
#include "core/shared/cubit.h"
#include "oven_communication.pb.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class OvenBridge;
struct TransferKind;

// Carries one recipe set or settings set at a time to an oven through the oven library and
// announces every transfer that starts or ends as a user event; also fetches the ovens' USB
// files. Only answers of the transfer that runs are acted on: a connection answer must carry
// its counter (a failure it reports ends the transfer also while texts are sent), an oven
// answer must follow a text of it, and a disconnection answer must answer a disconnection that
// was asked for.
class OvenCommunicationCubit : public Cubit<OvenCommunicationState> {
    Q_OBJECT
public:
    // Error codes of payloads that cannot be sent, worded by transferErrorText: none, more
    // than maxPayloadTexts texts, a text longer than maxPayloadTextLength.
    static constexpr auto noPayload = "NO_PAYLOAD";
    static constexpr auto tooManyPayloadTexts = "TOO_MANY_PAYLOAD_TEXTS";
    static constexpr auto payloadTextTooLong = "PAYLOAD_TEXT_TOO_LONG";
    // Far beyond a real menu, small enough that a hostile answer cannot flood the oven link.
    static constexpr qsizetype maxPayloadTexts = 20000;
    static constexpr qsizetype maxPayloadTextLength = qsizetype(4) * 1024 * 1024;

    // Talks to the native oven library.
    explicit OvenCommunicationCubit(QObject* parent = nullptr);
    // Talks to the given bridge and owns it.
    explicit OvenCommunicationCubit(OvenBridge* bridge, QObject* parent = nullptr);
    ~OvenCommunicationCubit() override;

    // Fetches the payload, then asks the library to connect to url; completes once the
    // connection has been asked for, or when the transfer ended before (a failed or empty
    // payload, or a cancel meanwhile). The outcome shows in the state when it has ended.
    QCoro::Task<> startSendRecipeSetToOven(QString url, std::optional<qint64> ovenId);
    QCoro::Task<> startSendOvenSettingsToOven(QString url, std::optional<qint64> ovenId);
    // Ends the running transfer of either type without an end event; loading ends with the
    // library's answer to the disconnection.
    void cancelSendRecipeSetToOven();
    void clearError();

    // The bytes of the oven's USB file; empty when the download was cancelled meanwhile or
    // failed (the reason is then in errorMessage).
    QCoro::Task<QByteArray> getRecipeSetUsbFile(qint64 ovenId);
    QCoro::Task<QByteArray> getSettingsUsbFile(qint64 ovenId);
    // A running USB download stops loading at once and gives the empty file.
    void cancelSaveFile();

signals:
    // Each event arrives in a later turn of the event loop than the one that published it,
    // in the order published.
    void userEventStream(const UserEvent& event);

protected:
    void publishUserEvent(UserEvent event);

private:
    enum class Awaiting { Nothing, Connection, OvenAnswer };

    QCoro::Task<> startTransfer(const TransferKind& kind, QString url,
                                std::optional<qint64> ovenId);
    void beginTransfer(const TransferKind& kind, std::optional<qint64> ovenId);
    void acceptPayload(const QStringList& texts, const QString& url);
    void failTransfer(const QString& error);
    void sendNextText();
    void endTransfer();
    void publishEndEvent();

    template <typename Fetch>
    QCoro::Task<QByteArray> download(Fetch fetch, qint64 ovenId);

    void handleConnectionAnswer(const oven_communication::ConnectOvenOutputData& answer);
    void handleOvenAnswer(const oven_communication::OvenOutputData& answer);
    void handleDisconnectionAnswer();

    OvenBridge* m_bridge;
    Awaiting m_awaiting = Awaiting::Nothing;
    int m_pendingDisconnections = 0;
    // The counter of the USB download started last, until its answer came or it was cancelled.
    std::optional<int> m_latestDownload;
};
