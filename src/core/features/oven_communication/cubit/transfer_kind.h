#pragma once

#include "core/data/models/user_event/user_event.h"
#include "core/data/repositories/oven_repository/oven_repository.h"

#include <QCoro/QCoroTask>
#include <QLatin1StringView>
#include <QString>

// What tells a recipe-set transfer from a settings transfer: its type text, where its payload
// comes from and the user events it publishes.
struct TransferKind {
    using PayloadFetch = QCoro::Task<Outcome<FileDownloadResult>> (OvenRepository::*)(qint64, int);
    using EventBuilder = UserEvent (*)(qint64 ovenId);

    QLatin1StringView type;
    PayloadFetch fetchPayload;
    EventBuilder started;
    EventBuilder succeeded;
    EventBuilder failed;

    static const TransferKind& recipeSet();
    static const TransferKind& settings();
    // The kind of a running transfer's type; nullptr for the empty text.
    static const TransferKind* ofType(const QString& type);
};
