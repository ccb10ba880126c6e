#pragma once

#include "fake_request.h"
#include "fake_response.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The answers the routes share: the back-end's error codes travel as {"message": code}.
FakeResponse errorAnswer(int status, const QString& code);
FakeResponse invalidData();
FakeResponse notFound();
// The refusal of a recipe list or a menu holding more than recipeLimit recipes.
inline constexpr qsizetype recipeLimit = 100;
FakeResponse recipeLimitReached();

// The request's body as one JSON value; none when it is not JSON.
std::optional<QJsonValue> jsonBody(const FakeRequest& request);
std::optional<QJsonObject> objectBody(const FakeRequest& request);
// The "{id}" segment of the route, or the "id" query parameter.
std::optional<qint64> pathId(const FakeRequest& request);
std::optional<qint64> queryId(const FakeRequest& request);
