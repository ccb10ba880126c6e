/*
 * Serves the current menu and keeps a history of its uploads. An upload is turned from rows into a
 * menu, checked, made current and then recorded twice under one id: a summary in the history
 * collection and the full menu beside it. Reading one revision looks up that second record and
 * strips the id again. The checks come before the first write, so a refused upload leaves the
 * stored data as it was.
 */
#include "menu_routes.h"

#include "fake_backend.h"
#include "json_collection.h"
#include "menu_data.h"
#include "route_answers.h"

#include <QDateTime>

namespace {
const QString historyCollection = QStringLiteral("RecipeListHistory");
// The menu of each revision: {"id", "recipesRoot", "recipeCategories"}.
const QString historyMenusCollection = QStringLiteral("RecipeListHistoryMenus");

// The append changes only a local list, so setCollection has to put it back.
void appendTo(FakeBackend& backend, const QString& collection, const QJsonObject& item) {
    QJsonArray items = backend.collection(collection);
    items.append(item);
    backend.setCollection(collection, items);
}

// The uploaded rows become the current menu and a new revision of the history.
FakeResponse uploadRevision(FakeBackend& backend, const FakeRequest& request) {
    const std::optional<QJsonObject> changes = objectBody(request);
    const std::optional<QJsonObject> menu =
        changes && changes->value("revisionName").isString() && changes->value("menu").isArray()
            ? menuFromRows(changes->value("menu").toArray())
            : std::nullopt;
    if (!menu)
        return invalidData();
    // Exactly 100 recipes still pass; 101 are refused.
    if (menuRecipes(*menu).size() > recipeLimit)
        return recipeLimitReached();
    // Taken from the summaries alone, so both collections must grow together or their ids drift
    // apart.
    const qint64 id = nextId(backend.collection(historyCollection));
    const QJsonObject revision{
        {"id", id},
        {"version", changes->value("revisionName")},
        {"timestampUTC", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {"recipeCount", menuRecipes(*menu).size()},
        {"categoryCount", menuCategoryCount(*menu)},
    };
    setCurrentMenu(backend, *menu);
    appendTo(backend, historyCollection, revision);
    QJsonObject stored = *menu;
    stored.insert(QStringLiteral("id"), id);
    appendTo(backend, historyMenusCollection, stored);
    return FakeResponse::json(200, revision);
}

FakeResponse revisionMenu(const FakeBackend& backend, const FakeRequest& request) {
    // A path segment that is no number is looked up as id 0.
    std::optional<QJsonObject> menu =
        findById(backend.collection(historyMenusCollection), pathId(request).value_or(0));
    if (!menu)
        return notFound();
    // The id was added only for the lookup; without it the answer has the shape of the current
    // menu.
    menu->remove(QStringLiteral("id"));
    return FakeResponse::json(200, *menu);
}
} // namespace

void addMenuRoutes(FakeBackend& backend) {
    backend.addRoute("GET", "/Recipes/hierarchy", [&backend](const FakeRequest&) {
        return FakeResponse::json(200, currentMenu(backend));
    });
    backend.addRoute("POST", "/Recipes/hierarchy", [&backend](const FakeRequest& request) {
        return uploadRevision(backend, request);
    });
    backend.addRoute("GET", "/RecipeListHistory", [&backend](const FakeRequest&) {
        return FakeResponse::json(200, backend.collection(historyCollection));
    });
    backend.addRoute("GET", "/RecipeListHistory/{id}", [&backend](const FakeRequest& request) {
        return revisionMenu(backend, request);
    });
}
