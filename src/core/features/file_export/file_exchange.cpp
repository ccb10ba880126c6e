#include "core/features/file_export/file_exchange.h"

#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/file_export/utils/imported_records.h"
#include "core/foundation/crypto/base64_text.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QScopeGuard>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {
Outcome<void> importFailure(const QString& reason) {
    return Outcome<void>::failure(FileExchange::importErrorText + reason);
}

Outcome<void> usbImportFailure(const QString& reason,
                               std::optional<QJsonObject> refusal = std::nullopt) {
    qWarning().noquote() << QStringLiteral("The USB file could not be imported: %1").arg(reason);
    return Outcome<void>::failure(reason, std::move(refusal));
}

// The back-end takes the file as base64 text; a file far beyond any oven's is not sent.
std::optional<QString> usbFileText(const QByteArray& file) {
    if (file.size() > FileExchange::largestUsbFile)
        return std::nullopt;
    return QString::fromLatin1(base64_text::encode(file));
}

file_import::Checks checksOf(const FileExchangeLinks& links) {
    return file_import::Checks{.recipe = links.recipeOutsideItsRanges,
                               .row = links.menuRowOutsideItsRanges};
}

// The record by which the user finds it, with its name when it is plain text.
QString named(qint64 numberOrPlace, const QString& shownName) {
    const QString number = QString::number(numberOrPlace);
    return shownName.isEmpty() ? number : number + QLatin1Char(' ') + shownName;
}

// Why an export is not written, in the user's language; what the record breaks follows on a
// line of its own in the import's words.
QString exportRefusalText(const file_import::Refusal& refusal, const AppLocalizations& texts) {
    using Kind = file_import::Refusal::Kind;
    switch (refusal.kind) {
    case Kind::tooManyRecipes:
        return texts.exportTooManyRecipes(QString::number(file_import::mostRecipes));
    case Kind::recipe:
        return texts.exportRecipeRefused(named(refusal.number, refusal.shownName)) +
               QLatin1Char('\n') + refusal.reason;
    case Kind::menuRow:
        return texts.exportMenuRowRefused(named(refusal.place, refusal.shownName)) +
               QLatin1Char('\n') + refusal.reason;
    }
    return refusal.reason;
}

// Serialises and encrypts; nothing thrown there leaves it.
Outcome<QByteArray> encodedFile(const ExportFileContent& content, const AesCbcCipher& cipher) {
    try {
        return ExportFileCodec::encode(content, cipher);
    } catch (const std::exception& failure) {
        return Outcome<QByteArray>::failure(QStringLiteral("The export file could not be made: %1")
                                                .arg(QString::fromLocal8Bit(failure.what())));
    }
}

// On a thread of the pool: the check runs beside the encoding, as the two take about as long
// and nearly every export passes it.
Outcome<QByteArray> encodedExport(const ExportFileContent& content, const AesCbcCipher& cipher,
                                  const file_import::Checks& checks,
                                  const AppLocalizations* texts) {
    QFuture<std::optional<file_import::Refusal>> checking = QtConcurrent::run(
        [&] { return file_import::firstRefusal(content.recipes, content.categories, checks); });
    // The check reads the content, which goes when this returns.
    const auto checked = qScopeGuard([&checking] { checking.waitForFinished(); });
    Outcome<QByteArray> encoded = encodedFile(content, cipher);
    if (const std::optional<file_import::Refusal> refusal = checking.result())
        return Outcome<QByteArray>::failure(exportRefusalText(*refusal, *texts));
    return encoded;
}

// New recipes are appended to the local changes with nothing selected, so that no edit lands
// on a recipe the user did not pick.
void takeRecipes(const FileExchangeLinks& links, const QList<Recipe>& recipes) {
    links.importFileRecipes(recipes);
    links.selectRecipe(QString());
    links.selectStep(QString());
}
} // namespace

FileExchange::FileExchange(FileExchangeLinks links)
    : m_links(std::move(links)) {}

QCoro::Task<Outcome<QByteArray>> FileExchange::exportFile(const AppLocalizations& texts) const {
    // Nothing of this exchange is touched after the await: it may be gone by then.
    const FileExchangeLinks links = m_links;
    const AppLocalizations* const language = &texts;
    const Outcome<AesCbcCipher> cipher = ExportFileCodec::configuredCipher();
    if (!cipher.ok())
        co_return Outcome<QByteArray>::failure(cipher.error);
    // The settings held then are those of the oven chosen before.
    if (links.ovenSettingsOnTheirWay())
        co_return Outcome<QByteArray>::failure(texts.ovenSettingsStillLoading());
    ExportFileContent content{.recipes = links.getRecipesWithChanges(),
                              .categories = links.resources(),
                              .settings = links.ovenSettings()};
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QFuture<Outcome<QByteArray>> encoding = QtConcurrent::run(
        &encodedExport, std::move(content), *cipher.value, checksOf(links), language);
    co_return co_await encoding;
}

Outcome<void> FileExchange::importRecipesFile(const QByteArray& file) const {
    const Outcome<QJsonObject> object = readFile(file);
    if (!object.ok())
        return importFailure(object.error);
    if (!file_import::isRecipeFile(*object.value))
        return importFailure(QStringLiteral("The file holds neither recipes nor menu rows"));
    Outcome<QList<Recipe>> recipes = file_import::recipesOf(*object.value);
    if (!recipes.ok())
        return importFailure(recipes.error);
    const Outcome<QList<menu::HierarchyItem>> rows = file_import::categoriesOf(*object.value);
    if (!rows.ok())
        return importFailure(rows.error);
    const Outcome<QList<Recipe>> accepted = file_import::acceptedRecipes(
        std::move(*recipes.value), rows.value.value_or(QList<menu::HierarchyItem>{}),
        checksOf(m_links));
    if (!accepted.ok())
        return importFailure(accepted.error);
    // The rows go first: the menu editor may refuse them, and then nothing is to change. A
    // file without rows leaves the reference list as it is.
    if (rows.value) {
        const Outcome<void> taken = m_links.setResources(*rows.value);
        if (!taken.ok())
            return importFailure(taken.error);
    }
    takeRecipes(m_links, *accepted.value);
    return Outcome<void>::success();
}

Outcome<void> FileExchange::importSettingsFile(const QByteArray& file) const {
    const Outcome<QJsonObject> object = readFile(file);
    if (!object.ok())
        return importFailure(object.error);
    const Outcome<OvenSettings> settings = file_import::settingsOf(*object.value);
    if (!settings.ok())
        return importFailure(settings.error);
    if (!m_links.setOvenSettings(*settings.value))
        return importFailure(QStringLiteral("No oven's settings are loaded to take the file's"));
    return Outcome<void>::success();
}

QCoro::Task<Outcome<void>> FileExchange::importUsbRecipesFile(QByteArray file, QString password,
                                                              QPointer<QObject> requester) const {
    const FileExchangeLinks links = m_links;
    const std::optional<QString> text = usbFileText(file);
    if (!text)
        co_return usbImportFailure(QStringLiteral("The file is too large"));
    const Outcome<QList<menu::HierarchyItem>> rows =
        co_await links.decodeRecipesUsbFile(*text, std::move(password));
    if (!requester)
        co_return Outcome<void>::success();
    if (!rows.ok())
        co_return usbImportFailure(rows.error, rows.errorBody);
    const QList<menu::HierarchyItem> decoded = rows.value.value_or(QList<menu::HierarchyItem>{});
    Outcome<QList<Recipe>> recipes = file_import::recipesOfRows(decoded);
    if (!recipes.ok())
        co_return usbImportFailure(recipes.error);
    const Outcome<QList<Recipe>> accepted =
        file_import::acceptedRecipes(std::move(*recipes.value), decoded, checksOf(links));
    if (!accepted.ok())
        co_return usbImportFailure(accepted.error);
    const Outcome<void> taken = links.loadUsbFileData(decoded);
    if (!taken.ok())
        co_return usbImportFailure(taken.error);
    takeRecipes(links, *accepted.value);
    co_return Outcome<void>::success();
}

QCoro::Task<Outcome<void>> FileExchange::importUsbSettingsFile(QByteArray file,
                                                               QString password) const {
    const FileExchangeLinks links = m_links;
    const std::optional<QString> text = usbFileText(file);
    if (!text)
        co_return usbImportFailure(QStringLiteral("The file is too large"));
    const Outcome<void> decoded = co_await links.decodeSettingsUsbFile(*text, std::move(password));
    if (!decoded.ok())
        co_return usbImportFailure(decoded.error, decoded.errorBody);
    co_return Outcome<void>::success();
}

Outcome<QJsonObject> FileExchange::readFile(const QByteArray& file) const {
    const Outcome<AesCbcCipher> cipher = ExportFileCodec::configuredCipher();
    if (!cipher.ok())
        return Outcome<QJsonObject>::failure(cipher.error);
    return ExportFileCodec::decode(file, *cipher.value);
}
