#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/oven_settings/oven_settings.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/data/repositories/data_repository_result.h"
#include "core/data/repositories/oven_repository/file_download_result.h"
#include "core/data/repositories/oven_repository/usb_file_download_result.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// The ovens, their settings, their transfer payloads and their USB files. The payload, USB
// file and settings reads go to the client directly and give a failed request back as the
// client's error; the others are wrapped.
class OvenRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // All ovens of the back-end; the caller keeps those of its store.
    QCoro::Task<DataRepositoryResult<QList<Oven>>> getAll();
    // The oven with its settings; fails when the answer has no body.
    QCoro::Task<Outcome<Oven>> getOvenSettings(qint64 ovenId);
    // data: the oven the back-end returns, none without a body. No error body.
    QCoro::Task<DataRepositoryResult<Oven>> createOne(Oven oven);
    QCoro::Task<DataRepositoryResult<Oven>> updateOne(Oven oven);
    // An oven without id sends nothing and fails with "No available oven id".
    QCoro::Task<DataRepositoryResult<NoData>> deleteOne(Oven oven);
    // Uploads the oven with its settings; message and error body only.
    QCoro::Task<DataRepositoryResult<NoData>> saveSettings(Oven oven);

    // The texts of a recipe-set or settings transfer; the empty list without a body.
    QCoro::Task<Outcome<FileDownloadResult>> getRecipeSet(qint64 ovenId, int connectionId);
    QCoro::Task<Outcome<FileDownloadResult>> getSystemSettings(qint64 ovenId, int connectionId);
    // A USB file as the body's text, unchanged; "" without a body.
    QCoro::Task<Outcome<UsbFileDownloadResult>> getRecipeSetUsbFile(qint64 ovenId,
                                                                    int connectionId);
    QCoro::Task<Outcome<UsbFileDownloadResult>> getSettingsUsbFile(qint64 ovenId, int connectionId);

    // Has the back-end decode a USB settings file (its bytes in base64); the password travels
    // only in the address. data: the settings, none without a body; the error body is passed on.
    // response: the back-end's answer when it came, also when it could not be read.
    QCoro::Task<DataRepositoryResult<OvenSettings>> decodeSettingsUsbFile(QString fileContent,
                                                                          QString password);

private:
    QCoro::Task<Outcome<FileDownloadResult>> getPayload(QString address, qint64 ovenId,
                                                        int connectionId);
    QCoro::Task<Outcome<UsbFileDownloadResult>> getUsbFile(QString address, qint64 ovenId,
                                                           int connectionId);

    EndpointsMapper m_endpoints;
};
