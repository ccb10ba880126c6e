/*
 * Turns oven operations into back-end requests and their answers into records, texts or files.
 * List, write and decode calls go through the wrapped helpers and end in a DataRepositoryResult;
 * the settings, payload and USB reads call client() directly and end in an Outcome. The four
 * transfer reads differ in address and result type and funnel into getPayload or getUsbFile, which
 * echo connectionId without looking at it.
 */
#include "core/data/repositories/oven_repository/oven_repository.h"

#include "core/data/repositories/repository_support/delete_by_id.h"
#include "core/data/repositories/repository_support/direct_reading.h"

namespace {
JsonBody bodyOf(const Oven& oven) {
    return JsonBody::fromText(oven.toJson().toJsonText());
}

// The transfer addresses take no oven, so it travels in the query: oven 7 gives id=7.
HttpQuery ovenQuery(qint64 ovenId) {
    return {{QStringLiteral("id"), QString::number(ovenId)}};
}
} // namespace

QCoro::Task<DataRepositoryResult<QList<Oven>>> OvenRepository::getAll() {
    co_return co_await requestList<Oven>(HttpMethod::Get, m_endpoints.ovens());
}

QCoro::Task<Outcome<Oven>> OvenRepository::getOvenSettings(qint64 ovenId) {
    co_return requiredRecord<Oven>(co_await client().get(m_endpoints.ovenSettingsById(ovenId)));
}

QCoro::Task<DataRepositoryResult<Oven>> OvenRepository::createOne(Oven oven) {
    co_return recordRead<Oven>(co_await post(m_endpoints.ovensSettings(), bodyOf(oven)));
}

QCoro::Task<DataRepositoryResult<Oven>> OvenRepository::updateOne(Oven oven) {
    co_return recordRead<Oven>(co_await put(m_endpoints.ovensSettings(), bodyOf(oven)));
}

QCoro::Task<DataRepositoryResult<NoData>> OvenRepository::deleteOne(Oven oven) {
    // The dereference of oven.id below needs a value, so this test must stay ahead of it.
    if (!oven.id)
        co_return DataRepositoryResult<NoData>{.message = QStringLiteral("No available oven id")};
    co_return co_await deleteById(*this, *oven.id,
                                  [this](qint64 id) { return m_endpoints.ovensId(id); });
}

QCoro::Task<DataRepositoryResult<NoData>> OvenRepository::saveSettings(Oven oven) {
    // Same PUT as updateOne, but an oven in the answer is ignored and a failure keeps its error
    // body.
    co_return messageOnly(co_await put(m_endpoints.ovensSettings(), bodyOf(oven)), ErrorBody::Pass);
}

QCoro::Task<Outcome<FileDownloadResult>> OvenRepository::getRecipeSet(qint64 ovenId,
                                                                      int connectionId) {
    return getPayload(m_endpoints.ovenRecipeSet(), ovenId, connectionId);
}

QCoro::Task<Outcome<FileDownloadResult>> OvenRepository::getSystemSettings(qint64 ovenId,
                                                                           int connectionId) {
    return getPayload(m_endpoints.ovenSettingsByIdForTransfer(), ovenId, connectionId);
}

QCoro::Task<Outcome<UsbFileDownloadResult>> OvenRepository::getRecipeSetUsbFile(qint64 ovenId,
                                                                                int connectionId) {
    return getUsbFile(m_endpoints.ovenRecipeSetUsb(), ovenId, connectionId);
}

QCoro::Task<Outcome<UsbFileDownloadResult>> OvenRepository::getSettingsUsbFile(qint64 ovenId,
                                                                               int connectionId) {
    return getUsbFile(m_endpoints.ovenSettingsByIdForFileSave(), ovenId, connectionId);
}

QCoro::Task<DataRepositoryResult<OvenSettings>>
OvenRepository::decodeSettingsUsbFile(QString fileContent, QString password) {
    // The file content is sent as one bare JSON text, not wrapped in an object.
    const auto answer = co_await post(m_endpoints.ovenUsbSettingsWithPassword(password),
                                      JsonBody(QJsonValue(fileContent)));
    // recordRead carries over the message and the error body but not the response, and data is
    // empty for a refusal as well as for an unreadable body; hence the response is put back below.
    DataRepositoryResult<OvenSettings> result = recordRead<OvenSettings>(answer, ErrorBody::Pass);
    // The caller tells an answer that is no settings record from a refusal by the answer.
    result.response = answer.response;
    co_return result;
}

// The parameters are values because the callers return this task without awaiting it, so the
// coroutine must own what it uses after suspending.
QCoro::Task<Outcome<FileDownloadResult>> OvenRepository::getPayload(QString address, qint64 ovenId,
                                                                    int connectionId) {
    const Outcome<QStringList> texts =
        textList(co_await client().get(std::move(address), ovenQuery(ovenId)));
    // A failed request and a body that is no list of texts both end here, rewrapped with their
    // error text and body.
    if (!texts.ok())
        co_return Outcome<FileDownloadResult>::failure(texts.error, texts.errorBody);
    co_return Outcome<FileDownloadResult>::success(
        FileDownloadResult{.payload = *texts.value, .connectionId = connectionId});
}

QCoro::Task<Outcome<UsbFileDownloadResult>>
OvenRepository::getUsbFile(QString address, qint64 ovenId, int connectionId) {
    const HttpResult result = co_await client().get(std::move(address), ovenQuery(ovenId));
    if (!result.isOk())
        co_return result.error().toOutcome<UsbFileDownloadResult>();
    // Unlike in getPayload, the form of the body is not checked.
    co_return Outcome<UsbFileDownloadResult>::success(UsbFileDownloadResult{
        .fileContent = result.response().text(), .connectionId = connectionId});
}
