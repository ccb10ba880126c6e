#pragma once

#include "core/data/convertors/json_result.h"
#include "core/data/convertors/ordered_json_object.h"

#include <QJsonObject>
#include <QString>

// A store of a retail chain. The texts the back-end leaves out read as "-".
struct Store {
    qint64 id = 0;
    QString name;
    // The store form leaves these two out.
    QString storeName = QStringLiteral("-");
    QString retailChainName = QStringLiteral("-");
    QString country;
    QString city;
    QString zipCode;
    QString address;

    bool operator==(const Store&) const = default;

    static JsonResult<Store> fromJson(const QJsonObject& json);
    OrderedJsonObject toJson() const;
    QString toString() const;
};

size_t qHash(const Store& store, size_t seed = 0);
