/*
 * Builds the fixtures for the recipe tests: a recipe as JSON, ready to be put into the fake
 * back-end's collection, and a plain one-colour PNG on disk.
 */
#include "recipes_test_support.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

namespace recipes_test {

QJsonObject recipeJson(qint64 id, qint64 number, const QString& name) {
    QJsonArray steps;
    for (qint64 step = 1; step <= 3; ++step) {
        // Step ids come from the recipe id, so recipe 5 gets steps 51, 52 and 53. With only three
        // steps, recipes with different ids cannot share a step id.
        steps.append(QJsonObject{{"id", id * 10 + step},
                                 {"stepNumber", step},
                                 {"cookingTime", step == 1 ? 120 : 0},
                                 {"microwavePower", 0},
                                 {"fanSpeed", step == 1 ? 100 : 0},
                                 {"convectionOven", step == 1 ? 200 : 0},
                                 {"grill", 0},
                                 {"buzzer", 0},
                                 {"sequence", step == 1 ? 1 : 0},
                                 {"deviceUuid", ""}});
    }
    return QJsonObject{{"id", id},
                       {"number", number},
                       {"name", name},
                       {"color", "Blue"},
                       {"transparency", 100},
                       {"imageZoom", 0},
                       {"deviceUuid", ""},
                       {"recipeSteps", steps},
                       {"recipeCategory", QJsonValue()},
                       {"recipeCategoryId", QJsonValue()}};
}

QString titlePicture(const QTemporaryDir& folder) {
    const QString file = folder.filePath("title.png");
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    // QImage::save returns false on failure, which becomes an empty path, so a caller has to test
    // the result before using it.
    return picture.save(file) ? file : QString();
}

} // namespace recipes_test
