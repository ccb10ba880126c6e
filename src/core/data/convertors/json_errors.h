#pragma once

#include "core/data/convertors/json_result.h"

#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>

// The errors of both readers of the records, the QJsonObject one and the text one, so that a
// read names the same failure in the same words whichever reads it: "Recipe: "name" is
// missing", "Recipe: "recipeSteps"[2]: RecipeStep: "grill" must be a number".
namespace json_errors {

// A field's own failures, as the detail that follows the field's name.
JsonError isMissing();
JsonError isNull();
JsonError mustBe(QJsonValue::Type kind);
JsonError outsideInt64();
JsonError longerThan(qsizetype most);
JsonError moreThan(qsizetype most);
// A converter's failure, in its words.
JsonError detail(const QString& words);

// The detail under the field: the record's name, the key in quotes, then the detail after the
// separator (": " before a nested record's failure, else none).
JsonError inField(const char* recordName, const char* key, const JsonError& detail,
                  QLatin1StringView separator = QLatin1StringView());
// An element that is no object, and the failure of the record an element holds.
JsonError elementNotObject(qsizetype index);
JsonError inElement(qsizetype index, const JsonError& inner);
// The failure of a whole text or answer: a value of the wrong kind, and a list whose own
// detail (too many entries) names the list.
JsonError expected(QJsonValue::Type kind);
JsonError ofTopList(JsonError error);

} // namespace json_errors
