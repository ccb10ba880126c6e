/*
 * Converts between JSON text and QJsonValue, and renders an answer for callers and for the log.
 * QJsonDocument holds only objects and arrays, so scalars travel inside a one-element array both
 * ways: decodeJsonValue adds the brackets and encodeJsonValue cuts them off. data() prefers the
 * decoded JSON and falls back to the text; bodyForLog() builds on it, but decodes the bytes itself
 * when a body reader took them.
 */
#include "core/data/http/http_response.h"

#include "core/foundation/utils/shown_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {
constexpr qsizetype maximumLoggedBodyLength = 4096;

// Decides by the first character that is not JSON white space. Empty or blank text gives false, so
// decodeJsonValue wraps it, gets an empty array and refuses it.
bool startsAsContainer(const QByteArray& text) {
    for (const char c : text) {
        if (c == '{' || c == '[')
            return true;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return false;
    }
    return false;
}

// Qt indents by four blanks per level; the log uses two.
QString withTwoBlankIndent(const QByteArray& indentedJson) {
    QStringList lines = QString::fromUtf8(indentedJson).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        // Half of the leading blanks go, so 8 become 4 and 4 become 2. Blanks inside JSON strings
        // stay, since a line break within a string is written as an escape and no line starts
        // inside one.
        line.remove(0, blanks / 2);
    }
    // toJson ends its text with a line feed, which leaves an empty last line after the split.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

QString formatted(const QJsonValue& value) {
    if (value.isObject())
        return withTwoBlankIndent(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    if (value.isArray())
        return withTwoBlankIndent(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    return QString::fromUtf8(encodeJsonValue(value));
}
} // namespace

std::optional<QJsonValue> HttpResponse::data() const {
    if (json)
        return json;
    if (!hasBody() || bodyTaken)
        return std::nullopt;
    return QJsonValue(text());
}

QByteArray HttpResponse::header(const QByteArray& name) const {
    // Header names are compared without regard to case; of several headers with one name, the
    // first in the list wins.
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Some kilobytes show what went wrong; a whole answer of megabytes would flood the log, and
// formatting it would cost more than the request did.
QString HttpResponse::bodyForLog() const {
    if (!hasBody())
        return QStringLiteral("null");
    const bool large = body.size() > maximumLoggedBodyLength;
    // Evaluated only for a body that is not large. data() has a value here, because the body is
    // neither empty nor taken.
    const auto value = [this] {
        return bodyTaken ? decodeJsonValue(body).value_or(QJsonValue(text())) : *data();
    };
    QString text = shownText(large ? QString::fromUtf8(body.first(maximumLoggedBodyLength))
                                   : formatted(value()),
                             LineBreaks::Keep);
    // Indenting can lengthen the text: a body of 4000 bytes may pass 4096 characters once
    // formatted, so the result is measured again.
    if (!large && text.size() <= maximumLoggedBodyLength)
        return text;
    text.truncate(maximumLoggedBodyLength);
    return text + QStringLiteral("\u2026 (%1 bytes in all)").arg(body.size());
}

bool isJsonMediaType(const QByteArray& contentType) {
    // Parameters and case do not count: "Application/JSON; charset=utf-8" is compared as
    // "application/json".
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json" ||
           mediaType.endsWith("+json");
}

std::optional<QJsonValue> decodeJsonValue(const QByteArray& text, QString* error) {
    QJsonParseError parseError;
    // Objects and arrays, large answers among them, are parsed in place.
    if (startsAsContainer(text)) {
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            if (error)
                *error = parseError.errorString();
            return std::nullopt;
        }
        return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    }
    // Wrapping in an array lets Qt's parser take scalars as well.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text + ']', &parseError);
    // The size check refuses text such as "1,2", which parses as two elements once wrapped.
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
    // Drops the two brackets: "[true]" has 6 bytes, and 4 of them from index 1 give "true".
    return wrapped.mid(1, wrapped.size() - 2);
}
