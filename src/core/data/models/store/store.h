#pragma once

#include "core/data/convertors/field_list_record.h"
#include "core/data/convertors/json_result.h"

#include <QJsonObject>
#include <QString>

#include <tuple>

// A store of a retail chain. The texts the back-end leaves out read as "-".
struct Store : FieldListRecord<Store> {
    static constexpr const char* recordName = "Store";

    qint64 id = 0;
    QString name;
    // The store form leaves these two out.
    QString storeName = QStringLiteral("-");
    QString retailChainName = QStringLiteral("-");
    QString country;
    QString city;
    QString zipCode;
    QString address;

    static constexpr auto fields = std::tuple{
        field("id", &Store::id),
        field("name", &Store::name),
        field("storeName", &Store::storeName).orElse("-"),
        field("retailChainName", &Store::retailChainName).orElse("-"),
        field("country", &Store::country).orElse("-"),
        field("city", &Store::city).orElse("-"),
        field("zipCode", &Store::zipCode).orElse("-"),
        field("address", &Store::address).orElse("-"),
    };

    bool operator==(const Store&) const = default;
};
