/*
 * Turns an edit command into a JSON object or a line of text. Both forms start from fieldsOf,
 * where std::visit picks the overload for the variant held, so they show the same fields in the
 * same order. The variant's runtimeType is added last in the JSON and comes before the brackets in
 * the text.
 */
#include "core/features/recipes/utils/recipe_action.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QStringList>

namespace {
using Fields = QList<QPair<QString, QJsonValue>>;

// An absent value stays in the field list as an explicit null instead of dropping out.
QJsonValue optionalValue(const std::optional<qint64>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue optionalValue(const std::optional<QString>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

Fields fieldsOf(const SetMicrowavePower& a) {
    return {{"value", a.value}};
}
Fields fieldsOf(const SetGrill& a) {
    return {{"value", a.value}};
}
Fields fieldsOf(const SetConvection& a) {
    return {{"value", optionValueName(a.value)},
            {"temperatureUnit", optionalValue(a.temperatureUnit)}};
}
Fields fieldsOf(const SetFanSpeed& a) {
    return {{"value", optionValueName(a.value)}};
}
Fields fieldsOf(const SetCookingTimer& a) {
    return {{"value", optionValueName(a.value)}};
}
Fields fieldsOf(const SetBuzzer& a) {
    return {{"value", a.value}};
}
Fields fieldsOf(const SetRecipeName& a) {
    return {{"name", a.name}};
}
Fields fieldsOf(const SetRecipeNumber& a) {
    return {{"number", a.number}};
}
Fields fieldsOf(const SetRecipeColor& a) {
    return {{"colorValue", a.colorValue}};
}
Fields fieldsOf(const SetRecipeTransparency& a) {
    return {{"transparency", a.transparency}};
}
Fields fieldsOf(const SetRecipeImageZoom& a) {
    return {{"imageZoom", a.imageZoom}};
}
Fields fieldsOf(const SetRecipeImageData& a) {
    return {{"imageData", optionalValue(a.imageData)}};
}
// With no fields, the JSON gets only "runtimeType" and the text is
// "RecipeAction.clearRecipeStep()".
Fields fieldsOf(const ClearRecipeStep&) {
    return {};
}

QString runtimeTypeOf(const RecipeAction& action) {
    return std::visit([](const auto& a) { return QString::fromLatin1(a.runtimeType); }, action);
}

// Each variant needs its own overload above. One without it would still compile: it would convert
// back to RecipeAction and call this function again without end.
Fields fieldsOf(const RecipeAction& action) {
    return std::visit([](const auto& a) { return fieldsOf(a); }, action);
}

QString describe(const QJsonValue& value) {
    if (value.isNull())
        return QStringLiteral("null");
    if (value.isString())
        return value.toString();
    // Only whole numbers get this far, since the fields above hold nulls, strings and integers.
    // SetConvection's defaults read "RecipeAction.setConvection(value: increment, temperatureUnit:
    // null)".
    return QString::number(value.toInteger());
}
} // namespace

OrderedJsonObject recipeActionToJson(const RecipeAction& action) {
    OrderedJsonObject json;
    for (const auto& [name, value] : fieldsOf(action))
        json.insert(name, value);
    json.insert(QStringLiteral("runtimeType"), runtimeTypeOf(action));
    return json;
}

QString recipeActionToString(const RecipeAction& action) {
    QStringList fields;
    for (const auto& [name, value] : fieldsOf(action))
        fields.append(name + QStringLiteral(": ") + describe(value));
    return QStringLiteral("RecipeAction.") + runtimeTypeOf(action) + QLatin1Char('(') +
           fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}
