// The encrypted export of 999 recipes, as many as the oven numbers (three steps and a 254 by 56
// title picture each) beside serialising the same records with QJsonDocument plus one EVP
// encryption of those bytes, and its import (read on the pool, taken on the event loop) beside
// one EVP decryption plus QJsonDocument parsing the same bytes, once alone and once with the
// records read from the parsed document. Each may cost at most 1.5 times its baseline. A
// hostile file of zeros for recipes is refused at the first of them.
//
// The recipes an export writes when every one of 10,000 and of 100,000 server recipes has a local
// change, beside a plain hash merge of the same lists: the time must grow with the count, 100,000
// at most 12 times 10,000. A file takes no more than 999 recipes, so the export of changed
// recipes as a whole is measured at 99 and at 999 of them, each with its title picture: 999 at
// most 15 times 99.
#include "core/configs/environment_config.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/convertors/record_bounds.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/recipes/cubit/state/recipe_cubit_state.h"
#include "core/foundation/crypto/aes_cbc_cipher.h"
#include "core/foundation/service_registry.h"
#include "core/l10n/app_localizations.h"
#include "support/benchmark_main.h"

#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRandomGenerator>
#include <QUuid>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

namespace {
constexpr int recipeCount = 999;
constexpr auto key = "kmv-tavrolin-development-key-001";
constexpr auto iv = "kmv-dev-iv-00001";

// A title picture as the cropper makes it: base64 JPEG of 254 by 56 with some detail.
QString titlePicture(int seed) {
    QImage picture(254, 56, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    picture.fill(QColor(40, 70, 120));
    QPainter painter(&picture);
    for (int shape = 0; shape < 40; ++shape) {
        painter.setBrush(QColor::fromRgb(random.generate() | 0xFF000000));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(random.bounded(254), random.bounded(56)), random.bounded(3, 20),
                            random.bounded(3, 20));
    }
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    return QString::fromLatin1(jpeg.toBase64());
}

Recipe makeRecipe(qint64 index, const QString& picture) {
    Recipe recipe;
    recipe.id = index + 1;
    recipe.name = QStringLiteral("Recipe %1").arg(index);
    recipe.number = index % record_bounds::highestRecipeNumber + 1;
    recipe.color = QStringLiteral("Blue");
    recipe.deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    recipe.imageData = picture;
    for (qint64 stepNumber = 1; stepNumber <= 3; ++stepNumber) {
        recipe.recipeSteps.append(
            RecipeStep{.id = index * 3 + stepNumber,
                       .stepNumber = stepNumber,
                       .cookingTime = 60 * stepNumber,
                       .microwavePower = 500,
                       .fanSpeed = 50,
                       .convectionOven = 200,
                       .deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces)});
    }
    return recipe;
}

const QList<Recipe>& recipes() {
    static const QList<Recipe> list = [] {
        QList<QString> pictures;
        for (int seed = 0; seed < 16; ++seed)
            pictures.append(titlePicture(seed));
        QList<Recipe> made;
        for (qint64 index = 0; index < recipeCount; ++index)
            made.append(makeRecipe(index, pictures.at(index % pictures.size())));
        return made;
    }();
    return list;
}

const OvenSettings settings{.id = 31,
                            .ovenId = 1,
                            .preheatTemperature = 200,
                            .lowestCookingTemperature = 250,
                            .lengthOfBeep = 1,
                            .pitchOfBeep = 1,
                            .pitchOfBeepClean = 1,
                            .firstLanguage = 4,
                            .secondLanguage = 5};

// One plain EVP run of AES-256-CBC into a new buffer: the baselines' encryption.
QByteArray evp(bool encrypting, const QByteArray& input) {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr,
                      reinterpret_cast<const unsigned char*>(key),
                      reinterpret_cast<const unsigned char*>(iv), encrypting ? 1 : 0);
    EVP_CipherUpdate(context, out, &written,
                     reinterpret_cast<const unsigned char*>(input.constData()),
                     static_cast<int>(input.size()));
    EVP_CipherFinal_ex(context, out + written, &finalWritten);
    EVP_CIPHER_CTX_free(context);
    output.truncate(written + finalWritten);
    return output;
}

// What the recipe import hands over is kept, as the recipe editor keeps it.
struct Sink {
    QList<Recipe> recipes;
    std::optional<OvenSettings> settings;
};

FileExchangeLinks links(Sink& sink) {
    return FileExchangeLinks{
        .getRecipesWithChanges = [] { return recipes(); },
        .importFileRecipes = [&sink](const QList<Recipe>& taken) { sink.recipes = taken; },
        .selectRecipe = [](const QString&) {},
        .selectStep = [](const QString&) {},
        .resources = [] { return QList<menu::HierarchyItem>{}; },
        .setResources = [](const QList<menu::HierarchyItem>&) { return Outcome<void>::success(); },
        .ovenSettings = [] { return std::optional<OvenSettings>(settings); },
        .ovenSettingsOnTheirWay = [] { return false; },
    };
}

const AppLocalizations& english() {
    return *lookupAppLocalizations(QStringLiteral("en"));
}

void registerConfiguration() {
    const auto config = EnvironmentConfig::parse(
        QByteArray("ENCRYPTION_KEY=") + key + "\nENCRYPTION_IV=" + iv + "\n", "bench");
    ServiceRegistry::instance().registerSingleton(
        std::make_shared<EnvironmentConfig>(*config.value));
}

QByteArray plainDocument() {
    QJsonArray array;
    for (const Recipe& recipe : recipes())
        array.append(recipe.toJson().toJsonObject());
    const QJsonObject file{{"recipes", array},
                           {"categories", QJsonArray{}},
                           {"settings", settings.toJson().toJsonObject()}};
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

void BM_SerialiseWithQJsonDocumentAndEncrypt(benchmark::State& state) {
    QJsonArray array;
    for (const Recipe& recipe : recipes())
        array.append(recipe.toJson().toJsonObject());
    const QJsonObject file{{"recipes", array},
                           {"categories", QJsonArray{}},
                           {"settings", settings.toJson().toJsonObject()}};
    for (auto _ : state) {
        const QByteArray json = QJsonDocument(file).toJson(QJsonDocument::Compact);
        benchmark::DoNotOptimize(evp(true, json));
    }
    state.counters["MB"] = double(plainDocument().size()) / (1024 * 1024);
}
BENCHMARK(BM_SerialiseWithQJsonDocumentAndEncrypt)->Unit(benchmark::kMillisecond);

void BM_ExportFile(benchmark::State& state) {
    registerConfiguration();
    Sink sink;
    const FileExchange exchange(links(sink));
    qsizetype size = 0;
    for (auto _ : state) {
        const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));
        if (!file.ok())
            state.SkipWithError(qPrintable(file.error));
        size = file.value->size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["MB"] = double(size) / (1024 * 1024);
}
BENCHMARK(BM_ExportFile)->Unit(benchmark::kMillisecond);

void BM_DecryptAndParseWithQJsonDocument(benchmark::State& state) {
    const QByteArray encrypted = evp(true, plainDocument());
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(evp(false, encrypted)));
}
BENCHMARK(BM_DecryptAndParseWithQJsonDocument)->Unit(benchmark::kMillisecond);

void BM_DecryptParseAndReadRecords(benchmark::State& state) {
    const QByteArray encrypted = evp(true, plainDocument());
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(evp(false, encrypted));
        const auto records = readRecordList<Recipe>(document.object().value("recipes"));
        if (!records || records->size() != recipeCount)
            state.SkipWithError("the records did not read");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_DecryptParseAndReadRecords)->Unit(benchmark::kMillisecond);

// Into an empty recipe editor, as many recipes as it holds.
void BM_ImportRecipesFile(benchmark::State& state) {
    registerConfiguration();
    Sink sink;
    const QByteArray file = *QCoro::waitFor(FileExchange(links(sink)).exportFile(english())).value;
    FileExchangeLinks importLinks = links(sink);
    importLinks.getRecipesWithChanges = [] { return QList<Recipe>{}; };
    const FileExchange exchange(importLinks);
    for (auto _ : state) {
        const Outcome<void> imported = QCoro::waitFor(exchange.importRecipesFile(file, english()));
        if (!imported.ok() || sink.recipes.size() != recipeCount)
            state.SkipWithError(qPrintable(imported.error));
    }
}
// The file is read on the pool: the clock on the wall counts, not this thread's.
BENCHMARK(BM_ImportRecipesFile)->UseRealTime()->Unit(benchmark::kMillisecond);

// A hostile file of 64 MB of zeros for recipes, refused at the first of them.
void BM_RefuseImportOfZeros(benchmark::State& state) {
    registerConfiguration();
    Sink sink;
    QByteArray plain = R"({"recipes":[0)";
    while (plain.size() < qsizetype(64) * 1024 * 1024)
        plain += ",0";
    plain += "]}";
    const QByteArray file = evp(true, plain).toBase64();
    const FileExchange exchange(links(sink));
    for (auto _ : state) {
        const Outcome<void> imported = QCoro::waitFor(exchange.importRecipesFile(file, english()));
        if (imported.ok())
            state.SkipWithError("the file was taken");
    }
}
BENCHMARK(BM_RefuseImportOfZeros)->UseRealTime()->Unit(benchmark::kMillisecond);
// A state whose every one of count server recipes has a local change, and added new recipes,
// each with picture as its title picture.
RecipeCubitState changedState(qint64 count, qint64 added, const QString& picture = QString()) {
    QList<Recipe> server;
    QList<Recipe> changed;
    server.reserve(count);
    for (qint64 index = 0; index < count; ++index) {
        server.append(makeRecipe(index, picture));
        Recipe edited = server.last();
        edited.name = QStringLiteral("Edited %1").arg(index % 1000);
        changed.append(edited);
    }
    for (qint64 index = 0; index < added; ++index)
        changed.append(makeRecipe(count + index, picture));
    RecipeCubitState state;
    state.recipes = server;
    state.changes.recipes = RecipeChangeList(changed);
    return state;
}

// A tenth of the server recipes' count more new recipes.
RecipeCubitState changedState(qint64 count) {
    return changedState(count, count / 10);
}

void BM_RecipesAfterUpload(benchmark::State& state) {
    const RecipeCubitState recipes = changedState(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(recipes.recipesAfterUpload());
    state.counters["changed"] = double(recipes.changes.recipes.size());
}
BENCHMARK(BM_RecipesAfterUpload)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The yardstick: the same merge over plain lists and one hash, written apart from the project.
void BM_HashMergeOfTheSameLists(benchmark::State& state) {
    const RecipeCubitState recipes = changedState(state.range(0));
    const QList<Recipe> server = *recipes.recipes;
    const QList<Recipe> changed = recipes.changes.recipes.toList();
    for (auto _ : state) {
        QList<Recipe> merged = server;
        QHash<QString, qsizetype> place;
        place.reserve(merged.size() + changed.size());
        for (qsizetype index = 0; index < merged.size(); ++index)
            place.insert(merged.at(index).deviceUuid, index);
        for (const Recipe& recipe : changed) {
            const auto found = place.constFind(recipe.deviceUuid);
            if (found == place.cend())
                merged.append(recipe);
            else
                merged[*found] = recipe;
        }
        benchmark::DoNotOptimize(merged);
    }
}
BENCHMARK(BM_HashMergeOfTheSameLists)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The whole export of that many changed recipes, nine in ten changed server recipes and the rest
// new ones, collected from the state and encrypted on the pool.
void BM_ExportOfChangedRecipes(benchmark::State& state) {
    registerConfiguration();
    const qint64 count = state.range(0);
    const RecipeCubitState recipes = changedState(count - count / 10, count / 10, titlePicture(7));
    Sink sink;
    FileExchangeLinks exportLinks = links(sink);
    exportLinks.getRecipesWithChanges = [&recipes] { return recipes.recipesAfterUpload(); };
    const FileExchange exchange(exportLinks);
    for (auto _ : state) {
        const Outcome<QByteArray> file = QCoro::waitFor(exchange.exportFile(english()));
        if (!file.ok())
            state.SkipWithError(qPrintable(file.error));
        benchmark::DoNotOptimize(file);
    }
    state.counters["exported"] = double(recipes.recipesAfterUpload().size());
}
BENCHMARK(BM_ExportOfChangedRecipes)
    ->Arg(99)
    ->Arg(record_bounds::mostRecipes)
    ->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    QGuiApplication application(argc, argv);
    return benchmark_main::run(argc, argv);
}
