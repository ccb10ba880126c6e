#include "core/features/file_export/file_exchange.h"

#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/file_export/utils/imported_records.h"
#include "core/foundation/crypto/base64_text.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {
constexpr qsizetype bytesPerMegabyte = qsizetype(1024) * 1024;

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

QString usbFileTooLarge(const AppLocalizations& texts) {
    return texts.fileTooLarge(QString::number(FileExchange::largestUsbFile / bytesPerMegabyte));
}

// Serialises and encrypts on a thread of the pool; nothing thrown there leaves it.
Outcome<QByteArray> encodedFile(const ExportFileContent& content, const AesCbcCipher& cipher,
                                const AppLocalizations* texts) {
    try {
        return ExportFileCodec::encode(content, cipher, *texts);
    } catch (const std::exception& failure) {
        return Outcome<QByteArray>::failure(QStringLiteral("The export file could not be made: %1")
                                                .arg(QString::fromLocal8Bit(failure.what())));
    }
}

// New recipes are appended to the local changes with nothing selected, so that no edit lands
// on a recipe the user did not pick.
void takeRecipes(const FileExchangeLinks& links, const QList<Recipe>& recipes) {
    links.importFileRecipes(recipes);
    links.selectRecipe(QString());
    links.selectStep(QString());
}

// Why the recipe editor cannot take the recipes: what it would then hold, counted as the
// export counts it.
std::optional<QString> countRefusal(const FileExchangeLinks& links, const QList<Recipe>& recipes,
                                    const AppLocalizations& texts) {
    return file_import::countRefusal(links.getRecipesWithChanges().size(), recipes.size(), texts);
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
    QFuture<Outcome<QByteArray>> encoding =
        QtConcurrent::run(&encodedFile, std::move(content), *cipher.value, language);
    co_return co_await encoding;
}

QCoro::Task<Outcome<void>> FileExchange::importRecipesFile(QByteArray file,
                                                           const AppLocalizations& texts,
                                                           QPointer<QObject> requester) const {
    const FileExchangeLinks links = m_links;
    const AppLocalizations* const language = &texts;
    const bool hasRequester = !requester.isNull();
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QFuture<Outcome<file_import::ImportedRecipes>> reading = QtConcurrent::run(
        [file = std::move(file), language] { return file_import::recipesOfFile(file, *language); });
    const Outcome<file_import::ImportedRecipes> read = co_await reading;
    if (hasRequester && !requester)
        co_return Outcome<void>::success();
    if (!read.ok())
        co_return importFailure(read.error);
    if (const std::optional<QString> refusal = countRefusal(links, read.value->recipes, *language))
        co_return importFailure(*refusal);
    // The rows go first: the menu editor may refuse them, and then nothing is to change. A
    // file without rows leaves the reference list as it is.
    if (!read.value->rows.isEmpty()) {
        const Outcome<void> taken = links.setResources(read.value->rows);
        if (!taken.ok())
            co_return importFailure(taken.error);
    }
    takeRecipes(links, read.value->recipes);
    co_return Outcome<void>::success();
}

QCoro::Task<Outcome<void>> FileExchange::importSettingsFile(QByteArray file,
                                                            const AppLocalizations& texts,
                                                            QPointer<QObject> requester) const {
    const FileExchangeLinks links = m_links;
    const AppLocalizations* const language = &texts;
    const bool hasRequester = !requester.isNull();
    // See CODING_STYLE.md, "GCC 12 and co_await".
    QFuture<Outcome<OvenSettings>> reading = QtConcurrent::run([file = std::move(file), language] {
        return file_import::settingsOfFile(file, *language);
    });
    const Outcome<OvenSettings> settings = co_await reading;
    if (hasRequester && !requester)
        co_return Outcome<void>::success();
    if (!settings.ok())
        co_return importFailure(settings.error);
    if (!links.setOvenSettings(*settings.value))
        co_return importFailure(language->importNoOvenSettings());
    co_return Outcome<void>::success();
}

QCoro::Task<Outcome<void>> FileExchange::importUsbRecipesFile(QByteArray file, QString password,
                                                              QPointer<QObject> requester,
                                                              const AppLocalizations& texts) const {
    const FileExchangeLinks links = m_links;
    const AppLocalizations* const language = &texts;
    const std::optional<QString> text = usbFileText(file);
    if (!text)
        co_return usbImportFailure(usbFileTooLarge(texts));
    const Outcome<QList<menu::HierarchyItem>> rows =
        co_await links.decodeRecipesUsbFile(*text, std::move(password));
    if (!requester)
        co_return Outcome<void>::success();
    if (!rows.ok())
        co_return usbImportFailure(rows.error, rows.errorBody);
    const Outcome<file_import::ImportedRecipes> read =
        file_import::recipesOfRows(rows.value.value_or(QList<menu::HierarchyItem>{}), *language);
    if (!read.ok())
        co_return usbImportFailure(read.error);
    if (const std::optional<QString> refusal = countRefusal(links, read.value->recipes, *language))
        co_return usbImportFailure(*refusal);
    const Outcome<void> taken = links.loadUsbFileData(read.value->rows);
    if (!taken.ok())
        co_return usbImportFailure(taken.error);
    takeRecipes(links, read.value->recipes);
    co_return Outcome<void>::success();
}

QCoro::Task<Outcome<void>>
FileExchange::importUsbSettingsFile(QByteArray file, QString password,
                                    const AppLocalizations& texts) const {
    const FileExchangeLinks links = m_links;
    const std::optional<QString> text = usbFileText(file);
    if (!text)
        co_return usbImportFailure(usbFileTooLarge(texts));
    const Outcome<void> decoded = co_await links.decodeSettingsUsbFile(*text, std::move(password));
    if (!decoded.ok())
        co_return usbImportFailure(decoded.error, decoded.errorBody);
    co_return Outcome<void>::success();
}
