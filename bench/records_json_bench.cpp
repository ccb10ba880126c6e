// Reading a recipe-list answer into records beside parsing the same bytes alone, refusing a
// hostile one, and writing the upload body beside serialising an equal plain JSON document.
#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/http/json_body_reader.h"
#include "core/data/models/recipe/recipe.h"
#include "core/data/models/recipe_changes/recipe_changes.h"
#include "support/benchmark_main.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {
// Sets both the length of the generated list and the length the reading benchmark expects back, so
// the two stay in step when it changes.
constexpr int recipeCount = 5000;

// Takes a zero-based index and gives one-based ids. The device ids are random, so two calls with
// one index differ in those texts but not in their length.
Recipe makeRecipe(qint64 index) {
    Recipe recipe;
    recipe.id = index + 1;
    recipe.name = QStringLiteral("Recipe %1").arg(index);
    recipe.number = index + 1;
    recipe.color = QStringLiteral("Blue");
    recipe.deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (qint64 stepNumber = 1; stepNumber <= 3; ++stepNumber) {
        RecipeStep step;
        // Three ids are set aside for each recipe, so none repeats across the list: index 0 gives
        // 1 to 3, index 1 gives 4 to 6. A fourth step would need a larger factor.
        step.id = index * 3 + stepNumber;
        step.stepNumber = stepNumber;
        step.cookingTime = 60 * stepNumber;
        step.microwavePower = 500;
        step.fanSpeed = 50;
        step.convectionOven = 200;
        step.deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        recipe.recipeSteps.append(step);
    }
    return recipe;
}

QList<Recipe> makeRecipes() {
    QList<Recipe> recipes;
    for (qint64 index = 0; index < recipeCount; ++index)
        recipes.append(makeRecipe(index));
    return recipes;
}

// With the room after it that the reply reader leaves, as the client hands it over.
QByteArray answerBytes() {
    QJsonArray answer;
    for (const Recipe& recipe : makeRecipes())
        answer.append(recipe.toJson().toJsonObject());
    QByteArray bytes = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    // Raises the capacity only. The size still ends at the closing bracket, so parsers see no
    // extra bytes.
    bytes.reserve(bytes.size() + JsonBodyReader::roomAfterBody);
    return bytes;
}

void BM_ParseRecipeAnswerOnly(benchmark::State& state) {
    // Built before the loop, so making and serialising the recipes stays out of the measured time.
    const QByteArray bytes = answerBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}
BENCHMARK(BM_ParseRecipeAnswerOnly)->Unit(benchmark::kMillisecond);

// As the HTTP client hands the answer to its body reader.
void BM_ReadRecipeAnswerIntoRecords(benchmark::State& state) {
    const QByteArray bytes = answerBytes();
    for (auto _ : state) {
        const auto records = field_list::readJsonText<QList<Recipe>>(bytes);
        // The result has two layers: the outer one is empty when the text reader gives no verdict,
        // the inner one when it refuses the answer. The outer test must come first, since the
        // later ones look inside it.
        if (!records || !*records || (*records)->size() != recipeCount)
            state.SkipWithError("the answer did not read");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadRecipeAnswerIntoRecords)->Unit(benchmark::kMillisecond);

// The reading that answers the text reader leaves still take.
void BM_ReadRecipeAnswerThroughDocument(benchmark::State& state) {
    const QByteArray bytes = answerBytes();
    for (auto _ : state) {
        // The parse is repeated inside the loop, so this time includes the work that the
        // parse-only benchmark measures alone.
        const auto records = readRecordList<Recipe>(QJsonDocument::fromJson(bytes).array());
        if (!records)
            state.SkipWithError("the answer did not read");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadRecipeAnswerThroughDocument)->Unit(benchmark::kMillisecond);

// A hostile answer, one recipe named by 20 MB: refused at the name, as the reader takes it in.
void BM_RefuseAnswerWithAHugeName(benchmark::State& state) {
    Recipe recipe = makeRecipe(0);
    // Each 'n' takes one byte in UTF-8, so the name adds 20 * 1024 * 1024 = 20971520 bytes to the
    // text.
    recipe.name = QString(qsizetype(20) * 1024 * 1024, QLatin1Char('n'));
    QByteArray bytes = '[' + recipe.toJsonText() + ']';
    bytes.reserve(bytes.size() + JsonBodyReader::roomAfterBody);
    for (auto _ : state) {
        const auto records = field_list::readJsonText<QList<Recipe>>(bytes);
        // Here success is the failure case: the outer layer must be present and the inner one
        // without a value.
        if (!records || records->hasValue())
            state.SkipWithError("the answer was not refused while it was read");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_RefuseAnswerWithAHugeName)->Unit(benchmark::kMillisecond);

void BM_SerialisePlainUploadBody(benchmark::State& state) {
    const RecipeChanges changes{
        .revisionName = QStringLiteral("Spring"), .recipes = makeRecipes(), .deleteIds = {1, 2, 3}};
    // The JSON object is ready before timing starts, so the loop measures serialising alone.
    const QJsonObject body = changes.toJson().toJsonObject();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument(body).toJson(QJsonDocument::Compact));
}
BENCHMARK(BM_SerialisePlainUploadBody)->Unit(benchmark::kMillisecond);

void BM_WriteUploadBodyFromRecords(benchmark::State& state) {
    const RecipeChanges changes{
        .revisionName = QStringLiteral("Spring"), .recipes = makeRecipes(), .deleteIds = {1, 2, 3}};
    // Unlike the plain case, the toJson() call is timed too, so the figure covers the whole way
    // from records to text.
    for (auto _ : state)
        benchmark::DoNotOptimize(changes.toJson().toJsonText());
}
BENCHMARK(BM_WriteUploadBodyFromRecords)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    return benchmark_main::run(argc, argv);
}
