/*
 * Loads the menu, uploads a revision of it and has USB files decoded, all directly on the client.
 * Both calls that return a menu hand the client a text reader and take the decoded record from it
 * once the answer is there.
 */
#include "core/data/repositories/category_repository/category_repository.h"

#include "core/data/repositories/repository_support/direct_reading.h"
#include "core/data/repositories/repository_support/text_body.h"

QCoro::Task<Outcome<menu::RecipeHierarchy>> CategoryRepository::getAll() {
    // Shared with the request, which fills it while the answer is read; take() is therefore called
    // only after the co_await.
    const auto text = std::make_shared<TextBody<menu::RecipeHierarchy>>();
    const HttpResult result = co_await client().get(m_endpoints.recipesHierarchy(), {}, text);
    co_return requiredRecord<menu::RecipeHierarchy>(result, text->take());
}

QCoro::Task<Outcome<void>> CategoryRepository::createRevision(menu::CategoryChanges changes) {
    // Written straight from the fields: a big menu's body is not built as an object first.
    return createRevision(JsonBody::fromText(changes.toJsonText()));
}

QCoro::Task<Outcome<void>> CategoryRepository::createRevision(JsonBody changesText) {
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QCoro::Task<HttpResult> posted =
        client().post(m_endpoints.recipesHierarchy(), std::move(changesText));
    const HttpResult result = co_await std::move(posted);
    co_return result.isOk() ? Outcome<void>::success() : result.error().toOutcome<void>();
}

QCoro::Task<Outcome<menu::RecipeHierarchy>> CategoryRepository::decodeUsbFile(QString fileContent,
                                                                              QString password) {
    const auto text = std::make_shared<TextBody<menu::RecipeHierarchy>>();
    // The file's text is sent as a bare JSON string, not wrapped in an object.
    const HttpResult result =
        co_await client().post(m_endpoints.ovenUsbRecipesetWithPassword(password),
                               JsonBody(QJsonValue(fileContent)), {}, text);
    // This has to come before requiredRecord, which expects a menu. A success status other than
    // 200, such as 204, becomes a success without a value, so callers must check for the menu even
    // when the outcome is a success.
    if (result.isOk() && result.response().statusCode != 200)
        co_return Outcome<menu::RecipeHierarchy>::success(std::nullopt);
    co_return requiredRecord<menu::RecipeHierarchy>(result, text->take());
}
