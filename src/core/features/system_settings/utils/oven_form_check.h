#pragma once

#include "core/data/models/oven/oven.h"
#include "core/l10n/app_localizations.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What the oven form holds when Save is pressed.
struct OvenFormInput {
    QString name;
    QString ip;
    QString serialNumber;
    std::optional<qint64> storeId;
    QDateTime installationDate;

    enum class Error { Description, Ip, SerialNumber, Store };

    // The first failing check, in the form's order: a name of at least 3 characters, an IPv4
    // address in dotted form, a serial number of at least 3 characters, a store.
    std::optional<Error> firstError() const;
    // The oven to save: the texts as typed, the id of the oven edited (none for a new one),
    // no settings and no store name.
    Oven toOven(std::optional<qint64> id) const;

    // Four dot-separated numbers from 0 to 255 of one to three digits, leading zeros
    // allowed, nothing before or after.
    static bool isIpv4(const QString& text);
    static QString errorText(Error error, const AppLocalizations& texts);
};
