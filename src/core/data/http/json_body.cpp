/*
 * Makes request bodies: the constructors encode a value to compact JSON text, while fromText takes
 * finished text over without checking it.
 */
#include "core/data/http/json_body.h"

#include "core/data/http/http_response.h"

JsonBody::JsonBody(const QJsonObject& object)
    : JsonBody(QJsonValue(object)) {}

JsonBody::JsonBody(const QJsonArray& array)
    : JsonBody(QJsonValue(array)) {}

JsonBody::JsonBody(const QJsonValue& value)
    : m_bytes(encodeJsonValue(value)) {}

JsonBody JsonBody::fromText(QByteArray jsonText) {
    JsonBody body;
    body.m_bytes = std::move(jsonText);
    return body;
}
