/*
 * Sends a fetched payload to an oven text by text, and fetches USB files. startTransfer gets the
 * payload and acceptPayload asks the bridge to connect; from there the bridge's signals drive the
 * transfer, each accepted answer leading to the next text or to endTransfer. m_awaiting tells
 * which answer is due, and connectionId is raised at each start and end so that answers to older
 * requests can be told apart. Transfers and downloads share connectionId and isLoading, so
 * m_latestDownload and m_pendingDisconnections record who still needs the loading flag.
 */
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"

#include "core/data/repositories/oven_repository/oven_repository.h"
#include "core/features/oven_communication/cubit/oven_status_text.h"
#include "core/features/oven_communication/cubit/transfer_kind.h"
#include "core/features/oven_communication/native/native_oven_bridge.h"
#include "core/features/oven_communication/utils/usb_file_answer.h"

#include <QDebug>
#include <QMetaObject>

namespace oc = oven_communication;

namespace {
// The library's connection status is shown to the user; a runaway text is cut.
constexpr qsizetype maxStatusLength = 1000;

using Transfers = OvenCommunicationCubit;

// The error code of a payload that cannot be sent; the figures go to the log.
std::optional<QString> payloadProblem(const QStringList& texts) {
    if (texts.isEmpty())
        return QString::fromLatin1(Transfers::noPayload);
    if (texts.size() > Transfers::maxPayloadTexts) {
        qWarning().noquote() << QStringLiteral("The payload holds %1 texts; at most %2 can be "
                                               "sent to the oven.")
                                    .arg(texts.size())
                                    .arg(Transfers::maxPayloadTexts);
        return QString::fromLatin1(Transfers::tooManyPayloadTexts);
    }
    for (qsizetype index = 0; index < texts.size(); ++index) {
        // Counted in UTF-16 units, not in the UTF-8 bytes that ovenInput makes of the text. The
        // first text over the limit ends the check.
        if (texts.at(index).size() > Transfers::maxPayloadTextLength) {
            qWarning().noquote() << QStringLiteral("Text %1 of the payload holds %2 characters; "
                                                   "at most %3 can be sent to the oven.")
                                        .arg(index + 1)
                                        .arg(texts.at(index).size())
                                        .arg(Transfers::maxPayloadTextLength);
            return QString::fromLatin1(Transfers::payloadTextTooLong);
        }
    }
    return std::nullopt;
}

QString connectionFailure(const std::string& status) {
    const QString text = QString::fromStdString(status);
    // A status of 1200 characters becomes its first 1000 and an ellipsis; one of exactly 1000
    // stays whole.
    return text.size() > maxStatusLength ? text.left(maxStatusLength) + QChar(0x2026) : text;
}

oc::ConnectOvenData connectRequest(const QString& url, int connectionId) {
    oc::ConnectOvenData message;
    message.set_url(url.toStdString());
    // handleConnectionAnswer compares this number with the state's, which is how an answer to an
    // older connection is recognised.
    message.set_connectionid(connectionId);
    return message;
}

oc::OvenInputData ovenInput(const QString& text) {
    oc::OvenInputData message;
    message.set_data(text.toStdString());
    return message;
}
} // namespace

OvenCommunicationCubit::OvenCommunicationCubit(QObject* parent)
    : OvenCommunicationCubit(new NativeOvenBridge, parent) {}

// Takes ownership of the bridge by becoming its parent, so the caller must not delete it.
OvenCommunicationCubit::OvenCommunicationCubit(OvenBridge* bridge, QObject* parent)
    : Cubit(OvenCommunicationState{}, parent)
    , m_bridge(bridge) {
    m_bridge->setParent(this);
    connect(m_bridge, &OvenBridge::connectOvenOutputData, this,
            &OvenCommunicationCubit::handleConnectionAnswer);
    connect(m_bridge, &OvenBridge::ovenOutputData, this, &OvenCommunicationCubit::handleOvenAnswer);
    connect(m_bridge, &OvenBridge::disconnectOvenOutputData, this,
            &OvenCommunicationCubit::handleDisconnectionAnswer);
}

OvenCommunicationCubit::~OvenCommunicationCubit() = default;

QCoro::Task<> OvenCommunicationCubit::startSendRecipeSetToOven(QString url,
                                                               std::optional<qint64> ovenId) {
    return startTransfer(TransferKind::recipeSet(), std::move(url), ovenId);
}

QCoro::Task<> OvenCommunicationCubit::startSendOvenSettingsToOven(QString url,
                                                                  std::optional<qint64> ovenId) {
    return startTransfer(TransferKind::settings(), std::move(url), ovenId);
}

QCoro::Task<> OvenCommunicationCubit::startTransfer(const TransferKind& kind, QString url,
                                                    std::optional<qint64> ovenId) {
    beginTransfer(kind, ovenId);
    // Checked after beginTransfer, so that failTransfer has a started transfer to end. Without an
    // oven id publishEndEvent sends nothing, and the error message alone tells of the failure.
    if (!ovenId) {
        failTransfer(QStringLiteral("The oven has no id, so nothing can be sent to it."));
        co_return;
    }
    // Taken before the wait, as the state may have moved on to another number by the time the
    // answer comes.
    const int counter = state().connectionId;
    OvenRepository repository;
    const auto answer = co_await whileAlive((repository.*kind.fetchPayload)(*ovenId, counter));
    if (!answer)
        co_return;
    const Outcome<FileDownloadResult>& payload = *answer;
    // A cancel or a newer transfer has taken over meanwhile.
    if (state().connectionId != (payload.value ? payload.value->connectionId : counter))
        co_return;
    if (!payload.ok()) {
        // Nothing was started, so nothing is reported as ended.
        update([](OvenCommunicationState& next) { next.communicationType.clear(); });
        failTransfer(payload.error);
        co_return;
    }
    acceptPayload(payload.value->payload, url);
}

// Makes the new transfer the only one that counts: bridge answers are ignored until a connection
// is asked for, and a download still running finds a changed connectionId. If that was 4 it is now
// 5, and a result for 4 is dropped.
void OvenCommunicationCubit::beginTransfer(const TransferKind& kind, std::optional<qint64> ovenId) {
    m_awaiting = Awaiting::Nothing;
    m_latestDownload.reset();
    update([&kind, ovenId](OvenCommunicationState& next) {
        next.errorMessage.reset();
        next.isLoading = true;
        next.data.clear();
        ++next.connectionId;
        next.ovenId = ovenId;
        next.communicationType = kind.type;
    });
}

void OvenCommunicationCubit::acceptPayload(const QStringList& texts, const QString& url) {
    if (const std::optional<QString> problem = payloadProblem(texts)) {
        failTransfer(*problem);
        return;
    }
    update([&texts](OvenCommunicationState& next) { next.data = texts; });
    // Set ahead of the send, because handleConnectionAnswer ignores whatever comes while nothing
    // is awaited; a refused request takes it back.
    m_awaiting = Awaiting::Connection;
    if (const auto failure = m_bridge->send(connectRequest(url, state().connectionId))) {
        m_awaiting = Awaiting::Nothing;
        failTransfer(*failure);
        return;
    }
    // Published only once the bridge has taken the request, so a transfer that fails earlier
    // reports no start.
    const TransferKind* kind = TransferKind::ofType(state().communicationType);
    if (kind && state().ovenId)
        publishUserEvent(kind->started(*state().ovenId));
    update([](OvenCommunicationState& next) {
        next.errorMessage.reset();
        // sendNextText reads the text at this index, so it has to be 0 before the connection's
        // answer is handled.
        next.currentDataIndex = 0;
    });
}

// Ends a transfer that the library knows nothing of yet.
void OvenCommunicationCubit::failTransfer(const QString& error) {
    update([&error](OvenCommunicationState& next) {
        next.errorMessage = error;
        next.isLoading = false;
    });
    // Has to stand between the two updates: the event is chosen by errorMessage, set above, and by
    // communicationType, cleared below.
    publishEndEvent();
    update([](OvenCommunicationState& next) {
        ++next.connectionId;
        next.communicationType.clear();
    });
}

// Needs currentDataIndex to be inside data. For the first text this holds because payloadProblem
// refuses an empty payload, and for later ones because handleOvenAnswer checks the index first.
void OvenCommunicationCubit::sendNextText() {
    const OvenCommunicationState& current = state();
    const QString& text = current.data.at(current.currentDataIndex);
    m_awaiting = Awaiting::OvenAnswer;
    if (const auto failure = m_bridge->send(ovenInput(text))) {
        update([&failure](OvenCommunicationState& next) {
            next.errorMessage = *failure;
            next.isLoading = false;
        });
        endTransfer();
        return;
    }
    // From here on the index is the number of texts handed over, which handleOvenAnswer compares
    // with the size of data.
    update([](OvenCommunicationState& next) { ++next.currentDataIndex; });
}

// Closes a transfer for which the bridge has been in use, or which was cancelled. Callers settle
// errorMessage beforehand, since it decides which event goes out. The loading flag is left to them
// or to handleDisconnectionAnswer, unless the disconnection cannot be sent.
void OvenCommunicationCubit::endTransfer() {
    m_awaiting = Awaiting::Nothing;
    ++m_pendingDisconnections;
    if (const auto failure = m_bridge->send(oc::DisconnectOvenData())) {
        // No answer will come to end the loading.
        qWarning().noquote() << *failure;
        --m_pendingDisconnections;
        update([](OvenCommunicationState& next) { next.isLoading = false; });
    }
    publishEndEvent();
    update([](OvenCommunicationState& next) {
        ++next.connectionId;
        next.communicationType.clear();
    });
}

void OvenCommunicationCubit::publishEndEvent() {
    const TransferKind* kind = TransferKind::ofType(state().communicationType);
    if (!kind || !state().ovenId)
        return;
    const auto build = state().errorMessage ? kind->failed : kind->succeeded;
    publishUserEvent(build(*state().ovenId));
}

// Serves either kind of transfer, as it asks only whether one is under way. A payload still being
// fetched is dropped when it arrives, because endTransfer raises connectionId.
void OvenCommunicationCubit::cancelSendRecipeSetToOven() {
    if (state().communicationType.isEmpty())
        return;
    // Cleared before endTransfer, so that publishEndEvent finds no kind and a cancel is reported
    // neither as success nor as failure.
    update([](OvenCommunicationState& next) { next.communicationType.clear(); });
    endTransfer();
}

void OvenCommunicationCubit::clearError() {
    update([](OvenCommunicationState& next) { next.errorMessage.reset(); });
}

// The queued call holds the event and has this cubit as its context, so an event not yet delivered
// is discarded if the cubit is destroyed.
void OvenCommunicationCubit::publishUserEvent(UserEvent event) {
    // Queued, so listeners never run inside the operation that published the event.
    QMetaObject::invokeMethod(
        this, [this, event = std::move(event)] { emit userEventStream(event); },
        Qt::QueuedConnection);
}

// The library also reports a connection that fails while the texts are sent: the oven hung up,
// or answered a text it was not sent.
void OvenCommunicationCubit::handleConnectionAnswer(const oc::ConnectOvenOutputData& answer) {
    const OvenCommunicationState& current = state();
    if (m_awaiting == Awaiting::Nothing || !current.isLoading ||
        current.communicationType.isEmpty() || answer.connectionid() != current.connectionId)
        return;
    // An empty status means connected. It starts the sending only while the connection is awaited;
    // a repeated one during the texts must not push out the next text before the oven has answered
    // the last.
    if (answer.status().empty()) {
        if (m_awaiting == Awaiting::Connection)
            sendNextText();
        return;
    }
    update([&answer](OvenCommunicationState& next) {
        next.errorMessage = connectionFailure(answer.status());
        next.isLoading = false;
        next.currentDataIndex = 0;
    });
    endTransfer();
}

// The status of every answer is read first, so that a refused last text fails the transfer.
void OvenCommunicationCubit::handleOvenAnswer(const oc::OvenOutputData& answer) {
    const OvenCommunicationState& current = state();
    if (m_awaiting != Awaiting::OvenAnswer || current.communicationType.isEmpty())
        return;
    if (answer.status() != 0) {
        update([&answer](OvenCommunicationState& next) {
            next.errorMessage = ovenStatusText(answer.status());
            next.isLoading = false;
        });
        endTransfer();
        return;
    }
    // With three texts, the answer to the third finds the index at 3 and ends the transfer; the
    // answer to the second finds 2 and sends the last one.
    if (current.currentDataIndex >= current.data.size()) {
        update([](OvenCommunicationState& next) { next.isLoading = false; });
        endTransfer();
        return;
    }
    sendNextText();
}

void OvenCommunicationCubit::handleDisconnectionAnswer() {
    // Keeps an answer nobody waits for from taking the count below zero. With two disconnections
    // pending, the first answer leaves one and the loading goes on.
    if (m_pendingDisconnections == 0)
        return;
    --m_pendingDisconnections;
    // A newer transfer or download is loading on its own account.
    if (m_pendingDisconnections == 0 && state().communicationType.isEmpty() && !m_latestDownload)
        update([](OvenCommunicationState& next) { next.isLoading = false; });
}

QCoro::Task<QByteArray> OvenCommunicationCubit::getRecipeSetUsbFile(qint64 ovenId) {
    return download(&OvenRepository::getRecipeSetUsbFile, ovenId);
}

QCoro::Task<QByteArray> OvenCommunicationCubit::getSettingsUsbFile(qint64 ovenId) {
    return download(&OvenRepository::getSettingsUsbFile, ovenId);
}

// Gives an empty array for a cancelled or overtaken download as well as for a failed one; only a
// failure sets errorMessage, so callers tell them apart by that.
template <typename Fetch>
QCoro::Task<QByteArray> OvenCommunicationCubit::download(Fetch fetch, qint64 ovenId) {
    update([](OvenCommunicationState& next) {
        next.errorMessage.reset();
        next.isLoading = true;
        ++next.connectionId;
    });
    const int counter = state().connectionId;
    // Marks the loading as a download's own, so that a disconnection answered meanwhile does not
    // end it.
    m_latestDownload = counter;
    OvenRepository repository;
    const auto received = co_await whileAlive((repository.*fetch)(ovenId, counter));
    if (!received)
        co_return QByteArray();
    const Outcome<UsbFileDownloadResult>& answer = *received;
    // Cancelled, or overtaken by a newer download or a transfer.
    if (state().connectionId != (answer.value ? answer.value->connectionId : counter))
        co_return QByteArray();
    m_latestDownload.reset();
    // A request that succeeded can still carry content that readUsbFileAnswer refuses, so both
    // failures end up in the one outcome.
    const Outcome<QByteArray> file = answer.ok() ? readUsbFileAnswer(answer.value->fileContent)
                                                 : Outcome<QByteArray>::failure(answer.error);
    update([&file](OvenCommunicationState& next) {
        next.isLoading = false;
        if (!file.ok())
            next.errorMessage = file.error;
    });
    co_return file.value.value_or(QByteArray());
}

// The loading ends at once rather than with the answer, which is dropped when it comes; a
// transfer or a disconnection still under way keeps loading on its own account.
void OvenCommunicationCubit::cancelSaveFile() {
    // Worked out before the reset below, which would otherwise make it false every time.
    const bool endsLoading =
        m_latestDownload && m_pendingDisconnections == 0 && state().communicationType.isEmpty();
    m_latestDownload.reset();
    update([endsLoading](OvenCommunicationState& next) {
        // The raised number is what makes download drop the answer when it arrives.
        ++next.connectionId;
        if (endsLoading)
            next.isLoading = false;
    });
}
