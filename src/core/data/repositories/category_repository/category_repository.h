#pragma once

#include "core/data/endpoints/endpoints_mapper.h"
#include "core/data/http/json_body.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/category_changes/category_changes.h"
#include "core/data/repositories/authenticated_repository.h"
#include "core/foundation/outcome.h"

#include <QCoro/QCoroTask>
#include <QString>

// The menu of the back-end. The calls go to the client directly: a failed request comes back
// as the client's error (its text and the error body), and so does an answer that does not
// hold the menu.
class CategoryRepository : public AuthenticatedRepository {
public:
    using AuthenticatedRepository::AuthenticatedRepository;

    // Fails when the answer has no body.
    QCoro::Task<Outcome<menu::RecipeHierarchy>> getAll();
    // Uploads the rows as a named revision; the error body carries the back-end's "message".
    QCoro::Task<Outcome<void>> createRevision(menu::CategoryChanges changes);
    // The same upload of a body written beforehand as the text of a CategoryChanges.
    QCoro::Task<Outcome<void>> createRevision(JsonBody changesText);
    // Has the back-end decode a USB menu file (its bytes in base64); the password travels only
    // in the address. The menu on status 200; none on 201 or 204.
    QCoro::Task<Outcome<menu::RecipeHierarchy>> decodeUsbFile(QString fileContent,
                                                              QString password);

private:
    EndpointsMapper m_endpoints;
};
