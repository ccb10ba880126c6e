#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Small operations on a resource list of JSON objects identified by their "id".

std::optional<QJsonObject> findById(const QJsonArray& items, qint64 id);
// The index of the object with that id; -1 when there is none.
qsizetype indexOfId(const QJsonArray& items, qint64 id);
// One more than the largest id of the list (1 for an empty list).
qint64 nextId(const QJsonArray& items);
// A JSON number that holds an integer; none for anything else.
std::optional<qint64> integerOf(const QJsonValue& value);
// A JSON string that is not empty; none for anything else.
std::optional<QString> textOf(const QJsonValue& value);
