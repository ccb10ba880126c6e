/*
 * Builds the data that the export tests share: configuration text, a cipher, a content of recipes,
 * menu rows and settings, and the encrypted base64 file of a given text. openssl() runs the
 * command-line tool, so that tests can hold the application's cipher against a second
 * implementation.
 */
#include "export_samples.h"

#include "../category/menu_samples.h"

#include <QProcess>
#include <QStandardPaths>

namespace export_samples {

QByteArray configuration(const QString& apiBase) {
    QByteArray text = QByteArray("ENCRYPTION_KEY=") + key + "\nENCRYPTION_IV=" + iv + "\n";
    // An empty apiBase leaves the whole line out instead of writing the key without a value.
    if (!apiBase.isEmpty())
        text += "API_BASE=" + apiBase.toUtf8() + "\n";
    return text;
}

// The result is dereferenced at once, so the key and vector must be ones that create() accepts.
AesCbcCipher cipher(const QByteArray& key, const QByteArray& iv) {
    return *AesCbcCipher::create(key, iv).value;
}

ExportFileContent content() {
    Recipe pizza;
    pizza.id = 21;
    pizza.name = QStringLiteral("Pizza \"Rösti\" 日本");
    pizza.number = 3;
    pizza.color = QStringLiteral("Blue");
    pizza.transparency = 70;
    pizza.imageZoom = 40;
    pizza.deviceUuid = QStringLiteral("b7e1c3c4-0000-4000-8000-000000000001");
    pizza.recipeCategoryId = 5;
    pizza.recipeCategory = history::RecipeCategory{.id = 5, .name = QStringLiteral("Snacks")};
    pizza.imageData = QStringLiteral("/9j/4AAQSkZJRgABAQ==");
    // The steps get ids 101 to 103 and cooking times 60, 120 and 180, so a lost or swapped step
    // shows in a comparison.
    for (qint64 step = 1; step <= 3; ++step) {
        pizza.recipeSteps.append(RecipeStep{.id = 100 + step,
                                            .stepNumber = step,
                                            .cookingTime = 60 * step,
                                            .microwavePower = 500,
                                            .fanSpeed = 50,
                                            .convectionOven = 200,
                                            .deviceUuid = QStringLiteral("step-%1").arg(step)});
    }
    // Sets no id, category or picture, so the content also has a recipe with absent values.
    Recipe toast;
    toast.name = QStringLiteral("Toast");
    toast.number = 4;
    toast.color = QStringLiteral("Red");
    toast.deviceUuid = QStringLiteral("b7e1c3c4-0000-4000-8000-000000000002");
    toast.recipeSteps.append(RecipeStep{.stepNumber = 1, .cookingTime = 30});

    OvenSettings settings{.id = 31,
                          .ovenId = 1,
                          .preheatTemperature = 200,
                          .lowestCookingTemperature = 250,
                          .loudness = 3,
                          .lengthOfBeep = 2,
                          .pitchOfBeep = 1,
                          .preheatedBeep = 1,
                          .doorAlarm = 0,
                          .pitchOfBeepClean = 3,
                          .memoryNumberDigit = 2,
                          .lcdBrightness = 1,
                          .homeSettings = 1,
                          .temperatureUnit = 0,
                          .callForCavityCleaning = 1,
                          .firstLanguage = 12,
                          .secondLanguage = 22};
    // The menu rows keep the editors' ranges: their recipes have the three steps of the pizza.
    QList<menu::HierarchyItem> rows =
        menu_samples::fromOutline({"C Snacks#5", "  R Pizza#21/3", "R Toast#9/4"});
    // The category row holds no recipe and is passed over.
    for (menu::HierarchyItem& row : rows) {
        if (row.recipe)
            row.recipe->recipeSteps = menu::RecipeModel::fromRecipe(pizza).recipeSteps;
    }
    // The order matters: codec tests expect the pizza as the first recipe and the toast as the
    // last.
    return ExportFileContent{.recipes = {pizza, toast}, .categories = rows, .settings = settings};
}

// Encrypts the bytes as they stand, so a test can also wrap text that is no JSON or no UTF-8.
QByteArray fileOf(const QByteArray& plain, const AesCbcCipher& cipher) {
    return cipher.encrypt(plain).value->toBase64();
}

std::optional<QByteArray> openssl(const QStringList& arguments, const QByteArray& input,
                                  QString* error) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) {
        *error = QStringLiteral("openssl is not installed (scripts/install-deps installs it)");
        return std::nullopt;
    }
    QProcess process;
    process.start(program, QStringList{QStringLiteral("enc")} + arguments);
    process.write(input);
    // Tells the tool that its input has ended; it would otherwise wait for more until the timeout
    // below.
    process.closeWriteChannel();
    // A timeout after 60 seconds, a crash and an exit code other than 0 all count as failure.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace export_samples
