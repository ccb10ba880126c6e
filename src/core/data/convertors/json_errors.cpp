/*
 * Builds the errors of a JSON read from the inside out. The makers of a field's own failure return
 * a message that begins with a space and an empty place; inField, inElement and elementNotObject
 * then set the name or index before that message and add one step at the front of the place. The
 * reason passes up unchanged, so the outermost caller still sees what was wrong with the innermost
 * value.
 */
#include "core/data/convertors/json_errors.h"

namespace json_errors {
namespace {
JsonError own(QString words, JsonReason reason) {
    return JsonError{.message = std::move(words), .reason = reason};
}

QString kindName(QJsonValue::Type kind) {
    switch (kind) {
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    // Booleans and null end here too, so mustBe(QJsonValue::Bool) says only "must be a value".
    default:
        return QStringLiteral("a value");
    }
}

JsonError within(JsonPlace place, QString message, const JsonError& inner) {
    JsonError error{
        .message = std::move(message), .place = {std::move(place)}, .reason = inner.reason};
    // The new step is already in the list, so appending the inner ones keeps the outermost first:
    // "recipeSteps", then index 2, then "grill".
    error.place.append(inner.place);
    return error;
}
} // namespace

JsonError isMissing() {
    return own(QStringLiteral(" is missing"), {.kind = JsonReason::Kind::missing});
}

JsonError isNull() {
    return own(QStringLiteral(" is null"), {.kind = JsonReason::Kind::null});
}

JsonError mustBe(QJsonValue::Type kind) {
    return own(QStringLiteral(" must be ") + kindName(kind),
               {.kind = JsonReason::Kind::wrongKind, .expected = kind});
}

JsonError outsideInt64() {
    return own(QStringLiteral(" is outside the 64-bit integer range"),
               {.kind = JsonReason::Kind::beyondInt64});
}

JsonError longerThan(qsizetype most) {
    return own(QStringLiteral(" is longer than %1 characters").arg(most),
               {.kind = JsonReason::Kind::tooLong, .most = most});
}

JsonError moreThan(qsizetype most) {
    return own(QStringLiteral(" holds more than %1 entries").arg(most),
               {.kind = JsonReason::Kind::tooMany, .most = most});
}

JsonError detail(const QString& words) {
    return own(QLatin1Char(' ') + words, {});
}

JsonError inField(const char* recordName, const char* key, const JsonError& detail,
                  QLatin1StringView separator) {
    // One arg call with both texts fills the two markers in a single pass, so a "%2" inside the
    // record's name would stay as it is.
    const QString name =
        QStringLiteral("%1: \"%2\"").arg(QLatin1StringView(recordName), QLatin1StringView(key));
    return within(JsonPlace{.key = QString::fromLatin1(key)}, name + separator + detail.message,
                  detail);
}

JsonError elementNotObject(qsizetype index) {
    // The detail brings its own leading space, which gives "[3] must be an object" without the
    // colon that inElement writes.
    const JsonError kind = mustBe(QJsonValue::Object);
    return within(JsonPlace{.index = index}, QStringLiteral("[%1]").arg(index) + kind.message,
                  kind);
}

JsonError inElement(qsizetype index, const JsonError& inner) {
    return within(JsonPlace{.index = index}, QStringLiteral("[%1]: ").arg(index) + inner.message,
                  inner);
}

JsonError expected(QJsonValue::Type kind) {
    const QString name = kind == QJsonValue::Array ? QStringLiteral("a JSON array")
                                                   : QStringLiteral("a JSON object");
    return own(QStringLiteral("expected ") + name,
               {.kind = JsonReason::Kind::wrongKind, .expected = kind});
}

JsonError ofTopList(JsonError error) {
    // A leading space marks a detail that still lacks its subject: " holds more than 5 entries"
    // becomes "the list holds more than 5 entries". An element's error has a place and passes
    // unchanged.
    if (error.place.isEmpty() && error.message.startsWith(QLatin1Char(' ')))
        error.message.prepend(QStringLiteral("the list"));
    return error;
}

} // namespace json_errors
