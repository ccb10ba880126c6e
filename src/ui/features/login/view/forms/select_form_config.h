#pragma once

#include "core/l10n/app_localizations.h"

#include <QList>
#include <QString>

#include <functional>

class CubitBase;

// One entry of a select step's drop-down.
struct SelectFormEntry {
    qint64 id = 0;
    QString name;

    bool operator==(const SelectFormEntry&) const = default;
};

// What a select step shows of its list holder.
struct SelectFormList {
    bool isLoading = false;
    QList<SelectFormEntry> entries;
};

// Everything in which the region, retail-chain and store steps differ.
struct SelectFormConfig {
    using Text = std::function<QString(const AppLocalizations&)>;

    QString objectName;
    // Without it (or without a login) the step only offers to log out.
    QString permission;
    CubitBase* listHolder = nullptr;
    std::function<SelectFormList()> readList;
    Text notAssigned;
    Text title;
    Text loading;
    Text empty;
    Text create;
    Text dropdownLabel;
    Text emptyBack;
    // The region and retail-chain steps log out before they go back.
    bool backLogsOut = false;
};

// The entries of a list of records with an id and a name, in list order.
template <typename Record>
QList<SelectFormEntry> selectFormEntries(const QList<Record>& records) {
    QList<SelectFormEntry> entries;
    entries.reserve(records.size());
    for (const Record& record : records)
        entries.append({record.id, record.name});
    return entries;
}
