#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/utils/recipe_limits.h"
#include "core/features/recipes/utils/recipe_repair.h"
#include "core/features/recipes/utils/recipe_settings_options.h"
#include "core/features/recipes/utils/recipe_validator.h"
#include "core/shared/utils/color_table.h"
#include "fake_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace {

template <typename Value>
bool offered(const QList<RecipeSettingsOption<Value>>& options, qint64 value) {
    return std::any_of(options.cbegin(), options.cend(),
                       [value](const auto& option) { return option.value == value; });
}

// What the fan and convection buttons reach: off, or from the lowest to the highest in steps.
bool reached(qint64 value, qint64 lowest, qint64 highest, qint64 step) {
    return value == 0 || (value >= lowest && value <= highest && (value - lowest) % step == 0);
}

// The first value of step n that the editor's panels cannot set, in words.
std::optional<QString> stepBreak(const RecipeStep& step, qint64 n) {
    const auto broken = [n](const char* what, qint64 value) {
        return QStringLiteral("step %1: the %2 is %3").arg(n).arg(QLatin1String(what)).arg(value);
    };
    using namespace recipe_limits;
    if (step.stepNumber != n)
        return broken("step number", step.stepNumber);
    if (!offered(recipe_settings_options::microwaveOptions(), step.microwavePower))
        return broken("microwave power", step.microwavePower);
    if (!offered(recipe_settings_options::grillOptions(), step.grill))
        return broken("grill", step.grill);
    if (!reached(step.convectionOven, convectionLowest, convectionHighest, convectionStep))
        return broken("convection", step.convectionOven);
    if (!reached(step.fanSpeed, fanLowest, fanOn, fanStep))
        return broken("fan speed", step.fanSpeed);
    if (step.cookingTime < 0 || step.cookingTime > timeLimit(step, n))
        return broken("cooking time", step.cookingTime);
    if (step.buzzer != 0 && step.buzzer != 1)
        return broken("buzzer", step.buzzer);
    if (step.sequence != 0 && step.sequence != 1)
        return broken("sequence", step.sequence);
    return std::nullopt;
}

// The first value of the recipe that the editor cannot set, in words.
std::optional<QString> firstBreak(const Recipe& recipe) {
    if (ColorTable::indexOfStoredValue(recipe.color) < 0)
        return QStringLiteral("the colour is none of the colour table");
    if (recipe.recipeSteps.size() != 3)
        return QStringLiteral("it has %1 steps").arg(recipe.recipeSteps.size());
    for (qint64 n = 1; n <= 3; ++n) {
        if (std::optional<QString> broken = stepBreak(recipe.recipeSteps.at(n - 1), n))
            return broken;
    }
    return std::nullopt;
}

// What the editor does not show as it is: the first value its panels cannot set, or a change
// that the editor's repair makes at the next step edit.
QStringList refusedSettings(const Recipe& recipe) {
    if (const std::optional<QString> broken = firstBreak(recipe))
        return {recipe.name + ": " + *broken};
    if (recipe_repair::applyConstraints(RecipeValidator(), recipe).recipe != recipe)
        return {recipe.name + ": the editor's repair changes it"};
    return {};
}

RecipeStep step(qint64 n, qint64 time, qint64 power, qint64 fan, qint64 convection, qint64 grill) {
    return RecipeStep{.stepNumber = n,
                      .cookingTime = time,
                      .microwavePower = power,
                      .fanSpeed = fan,
                      .convectionOven = convection,
                      .grill = grill};
}

// Every object under value that carries recipe steps, read as a recipe.
void collectRecipes(const QJsonValue& value, QList<Recipe>& recipes, QStringList& unreadable) {
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray())
            collectRecipes(element, recipes, unreadable);
        return;
    }
    if (!value.isObject())
        return;
    const QJsonObject object = value.toObject();
    if (object.contains("recipeSteps")) {
        const JsonResult<Recipe> recipe = Recipe::fromJson(object);
        if (recipe.hasValue())
            recipes.append(recipe.value());
        else
            unreadable << recipe.error();
    }
    for (const QJsonValue& member : object)
        collectRecipes(member, recipes, unreadable);
}

} // namespace

// The demo back-end hands out only recipes that an oven accepts: in the recipe download, the
// current menu and every stored revision.
class TestDemoRecipes : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeBackend> m_backend;
    QNetworkAccessManager m_network;

    QJsonValue get(const QString& path) {
        QNetworkReply* reply = m_network.get(QNetworkRequest(QUrl(m_backend->baseUrl() + path)));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            qFatal("no answer to GET %s", qPrintable(path));
        reply->deleteLater();
        const QJsonDocument body = QJsonDocument::fromJson(reply->readAll());
        return body.isArray() ? QJsonValue(body.array()) : QJsonValue(body.object());
    }

private slots:
    // Once for all: the checks only read, and the revisions make the rows of the table.
    void initTestCase() {
        m_backend = std::make_unique<FakeBackend>();
        QString problem;
        QVERIFY2(m_backend->loadDemoSeed(&problem), qPrintable(problem));
        QVERIFY(m_backend->listen());
    }
    void cleanupTestCase() { m_backend.reset(); }

    void everyDemoRecipeIsOneTheOvenAccepts_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("recipe download") << "/Recipes/complete";
        QTest::newRow("current menu") << "/Recipes/hierarchy";
        for (const QJsonValue& revision : get("/RecipeListHistory").toArray()) {
            const QString id = QString::number(revision.toObject().value("id").toInteger());
            QTest::newRow(qPrintable("revision " + id)) << "/RecipeListHistory/" + id;
        }
    }
    void everyDemoRecipeIsOneTheOvenAccepts() {
        QFETCH(QString, path);
        QList<Recipe> recipes;
        QStringList unreadable;
        collectRecipes(get(path), recipes, unreadable);
        QCOMPARE(unreadable, QStringList());
        QVERIFY(!recipes.isEmpty());
        QStringList refused;
        for (const Recipe& recipe : recipes)
            refused << refusedSettings(recipe);
        QCOMPARE(refused, QStringList());
    }

    // The check itself: what the revisions held before (fan speeds of 1 to 3, grill 3) and a
    // step that cannot run after a step without time.
    void levelsInPlaceOfPercentAreRefused_data() {
        QTest::addColumn<QList<RecipeStep>>("steps");
        QTest::addColumn<QString>("refused");
        const RecipeStep off3 = step(3, 0, 0, 0, 0, 0);
        QTest::newRow("a fan level")
            << QList<RecipeStep>{step(1, 60, 500, 2, 180, 0), step(2, 0, 0, 0, 0, 0), off3}
            << "Croissant: step 1: the fan speed is 2";
        QTest::newRow("a grill level")
            << QList<RecipeStep>{step(1, 60, 0, 0, 0, 0), step(2, 30, 0, 0, 0, 3), off3}
            << "Croissant: step 2: the grill is 3";
        QTest::newRow("a step after one without time")
            << QList<RecipeStep>{step(1, 0, 0, 0, 0, 0), step(2, 60, 0, 100, 180, 0), off3}
            << "Croissant: the editor's repair changes it";
        QTest::newRow("taken as it is")
            << QList<RecipeStep>{step(1, 60, 500, 100, 180, 0), step(2, 30, 0, 0, 0, 1), off3}
            << QString();
    }
    void levelsInPlaceOfPercentAreRefused() {
        QFETCH(QList<RecipeStep>, steps);
        QFETCH(QString, refused);
        const Recipe recipe{.name = "Croissant", .color = "Red", .recipeSteps = steps};
        QCOMPARE(refusedSettings(recipe).join('\n'), refused);
    }
};

QTEST_GUILESS_MAIN(TestDemoRecipes)
#include "tst_demo_recipes.moc"
