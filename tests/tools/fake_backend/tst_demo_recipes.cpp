#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/utils/recipe_commands.h"
#include "core/features/recipes/utils/recipe_settings_options.h"
#include "core/features/recipes/utils/recipe_validator.h"
#include "fake_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSet>
#include <QTest>

namespace {

// The values a setting of step 1 takes from off: the first press, then the next one until it
// stops changing, as the step editor's buttons step it.
QSet<qint64> reachable(const RecipeAction& first, const RecipeAction& next,
                       qint64 RecipeStep::*setting) {
    Recipe recipe{.recipeSteps = {RecipeStep{.stepNumber = 1}}};
    QSet<qint64> values{0};
    recipe.recipeSteps = RecipeCommands::applyToStepNumber(first, recipe, 1);
    while (!values.contains(recipe.recipeSteps.first().*setting)) {
        values.insert(recipe.recipeSteps.first().*setting);
        recipe.recipeSteps = RecipeCommands::applyToStepNumber(next, recipe, 1);
    }
    return values;
}

template <typename Value>
QSet<qint64> offered(const QList<RecipeSettingsOption<Value>>& options) {
    QSet<qint64> values;
    for (const RecipeSettingsOption<Value>& option : options)
        values.insert(option.value);
    return values;
}

// What the oven refuses of a recipe: a value that no button of the step editor sets, or a
// setting that the validator disables for the recipe as it stands.
QStringList refusedSettings(const Recipe& recipe) {
    using namespace RecipeSettingsOptions;
    static const QSet<qint64> fanSpeeds =
        reachable(SetFanSpeed{FanSpeedOptionValue::increment},
                  SetFanSpeed{FanSpeedOptionValue::decrement}, &RecipeStep::fanSpeed);
    static const QSet<qint64> temperatures =
        reachable(SetConvection{ConvectionOptionValue::increment},
                  SetConvection{ConvectionOptionValue::decrement}, &RecipeStep::convectionOven);
    static const QSet<qint64> powers = offered(microwaveOptions());
    static const QSet<qint64> grills = offered(grillOptions());
    const RecipeConstraintSet disabled = RecipeValidator().validate(recipe);
    const auto isDisabled = [&disabled](const std::optional<RecipeConstraints>& constraint) {
        return constraint && disabled.contains(*constraint);
    };
    QStringList refused;
    for (const RecipeStep& step : recipe.recipeSteps) {
        const qint64 n = step.stepNumber;
        const auto check = [&](bool broken, const char* what) {
            if (broken)
                refused << QString("%1 step %2: %3").arg(recipe.name).arg(n).arg(what);
        };
        check(!fanSpeeds.contains(step.fanSpeed), "fan speed out of range");
        check(!temperatures.contains(step.convectionOven), "temperature out of range");
        check(!powers.contains(step.microwavePower), "microwave power out of range");
        check(!grills.contains(step.grill), "grill out of range");
        check(step.grill != 0 && (isDisabled(constraintsMapping(PanelItem::grill, n)) ||
                                  isDisabled(grillOptionConstraint(n, step.grill))),
              "grill disabled");
        check(step.microwavePower != 0 &&
                  (isDisabled(constraintsMapping(PanelItem::microwavePower, n)) ||
                   isDisabled(microwaveOptionConstraint(n, step.microwavePower))),
              "microwave power disabled");
        check(step.convectionOven != 0 &&
                  isDisabled(constraintsMapping(PanelItem::convectionOven, n)),
              "convection disabled");
        check(step.fanSpeed != 0 && isDisabled(constraintsMapping(PanelItem::fanSpeed, n)),
              "fan on without heat");
        check(step.fanSpeed == 0 && isDisabled(fanOptionConstraint(n, FanSpeedOptionValue::off)),
              "fan off with heat");
        check(step.cookingTime != 0 && isDisabled(constraintsMapping(PanelItem::timer, n)),
              "timer disabled");
        // Setting the same power again caps the time at the microwave's limit.
        check(RecipeCommands::applyToStepNumber(SetMicrowavePower{step.microwavePower}, recipe,
                                                n) != recipe.recipeSteps,
              "longer than the microwave allows");
        const RecipeConstraints stepOff =
            n == 2 ? RecipeConstraints::disableStep2 : RecipeConstraints::disableStep3;
        check(n != 1 && disabled.contains(stepOff) &&
                  RecipeCommands::applyToStepNumber(ClearRecipeStep{}, recipe, n) !=
                      recipe.recipeSteps,
              "set in a step that cannot run");
    }
    return refused;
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

    // The check itself: what the revisions held before, fan speeds of 1 to 3 and grill 3.
    void levelsInPlaceOfPercentAreRefused() {
        Recipe recipe{
            .name = "Croissant",
            .recipeSteps = {
                RecipeStep{.stepNumber = 1,
                           .cookingTime = 60,
                           .microwavePower = 500,
                           .fanSpeed = 2,
                           .convectionOven = 180},
                RecipeStep{.stepNumber = 2, .cookingTime = 30, .fanSpeed = 0, .grill = 3}}};
        QCOMPARE(refusedSettings(recipe), (QStringList{"Croissant step 1: fan speed out of range",
                                                       "Croissant step 2: grill out of range",
                                                       "Croissant step 2: fan off with heat"}));
    }
};

QTEST_GUILESS_MAIN(TestDemoRecipes)
#include "tst_demo_recipes.moc"
