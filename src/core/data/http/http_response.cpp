#include "core/data/http/http_response.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {
// Qt indents by four blanks per level; the log uses two.
QString withTwoBlankIndent(const QByteArray& indentedJson) {
    QStringList lines = QString::fromUtf8(indentedJson).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        line.remove(0, blanks / 2);
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}
} // namespace

std::optional<QJsonValue> HttpResponse::data() const {
    if (json)
        return json;
    if (!hasBody())
        return std::nullopt;
    return QJsonValue(text());
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString HttpResponse::bodyForLog() const {
    const std::optional<QJsonValue> value = data();
    if (!value)
        return QStringLiteral("null");
    if (value->isObject())
        return withTwoBlankIndent(QJsonDocument(value->toObject()).toJson(QJsonDocument::Indented));
    if (value->isArray())
        return withTwoBlankIndent(QJsonDocument(value->toArray()).toJson(QJsonDocument::Indented));
    return QString::fromUtf8(encodeJsonValue(*value));
}

bool isJsonMediaType(const QByteArray& contentType) {
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json" ||
           mediaType.endsWith("+json");
}

std::optional<QJsonValue> decodeJsonValue(const QByteArray& text, QString* error) {
    // Wrapping in an array lets Qt's parser take scalars as well as objects and arrays.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &parseError);
    if (parseError.error != QJsonParseError::NoError || document.array().size() != 1) {
        if (error) {
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not one value");
        }
        return std::nullopt;
    }
    return document.array().first();
}

QByteArray encodeJsonValue(const QJsonValue& value) {
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}
