#include "core/features/file_export/file_exchange.h"

#include "core/features/file_export/utils/export_file_codec.h"
#include "core/features/file_export/utils/imported_records.h"
#include "core/shared/crypto/base64_text.h"

#include <QCoro/QCoroFuture>
#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

namespace {
Outcome<void> importFailure(const QString& reason) {
    return Outcome<void>::failure(FileExchange::importErrorText + reason);
}

Outcome<void> usbImportFailure(const QString& reason) {
    qWarning().noquote() << QStringLiteral("The USB file could not be imported: %1").arg(reason);
    return Outcome<void>::failure(QString(FileExchange::usbImportErrorText));
}

// The back-end takes the file as base64 text; a file far beyond any oven's is not sent.
std::optional<QString> usbFileText(const QByteArray& file) {
    if (file.size() > FileExchange::largestUsbFile)
        return std::nullopt;
    return QString::fromLatin1(base64_text::encode(file));
}

// Serialises and encrypts on a thread of the pool; nothing thrown there leaves it.
Outcome<QByteArray> encodedExport(const ExportFileContent& content, const AesCbcCipher& cipher) {
    try {
        return ExportFileCodec::encode(content, cipher);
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
} // namespace

FileExchange::FileExchange(FileExchangeLinks links)
    : m_links(std::move(links)) {}

QCoro::Task<Outcome<QByteArray>> FileExchange::exportFile() const {
    const Outcome<AesCbcCipher> cipher = ExportFileCodec::configuredCipher();
    if (!cipher.ok())
        co_return Outcome<QByteArray>::failure(cipher.error);
    ExportFileContent content{.recipes = m_links.getRecipesWithChanges(),
                              .categories = m_links.resources(),
                              .settings = m_links.ovenSettings()};
    if (content.recipes.size() > file_import::mostRecipes)
        co_return Outcome<QByteArray>::failure(QString(tooManyRecipes));
    // Started apart from the co_await: GCC 12 destroys the temporaries of a co_await twice.
    QFuture<Outcome<QByteArray>> encoding =
        QtConcurrent::run(&encodedExport, std::move(content), *cipher.value);
    co_return co_await encoding;
}

Outcome<void> FileExchange::importRecipesFile(const QByteArray& file) const {
    const Outcome<QJsonObject> object = readFile(file);
    if (!object.ok())
        return importFailure(object.error);
    if (!file_import::isRecipeFile(*object.value))
        return importFailure(QStringLiteral("The file holds neither recipes nor menu rows"));
    const Outcome<QList<Recipe>> recipes =
        file_import::recipesOf(*object.value, m_links.recipeOutsideItsRanges);
    if (!recipes.ok())
        return importFailure(recipes.error);
    const Outcome<QList<menu::HierarchyItem>> rows =
        file_import::categoriesOf(*object.value, m_links.menuRowOutsideItsRanges);
    if (!rows.ok())
        return importFailure(rows.error);
    // The rows go first: the menu editor may refuse them, and then nothing is to change. A
    // file without rows leaves the reference list as it is.
    if (rows.value) {
        const Outcome<void> taken = m_links.setResources(*rows.value);
        if (!taken.ok())
            return importFailure(taken.error);
    }
    takeRecipes(m_links, *recipes.value);
    return Outcome<void>::success();
}

Outcome<void> FileExchange::importSettingsFile(const QByteArray& file) const {
    const Outcome<QJsonObject> object = readFile(file);
    if (!object.ok())
        return importFailure(object.error);
    const Outcome<OvenSettings> settings = file_import::settingsOf(*object.value);
    if (!settings.ok())
        return importFailure(settings.error);
    m_links.setOvenSettings(*settings.value);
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
        co_return usbImportFailure(rows.error);
    const QList<menu::HierarchyItem> decoded = rows.value.value_or(QList<menu::HierarchyItem>{});
    const Outcome<QList<Recipe>> recipes =
        file_import::recipesOfRows(decoded, links.menuRowOutsideItsRanges);
    if (!recipes.ok())
        co_return usbImportFailure(recipes.error);
    const Outcome<void> taken = links.loadUsbFileData(decoded);
    if (!taken.ok())
        co_return usbImportFailure(taken.error);
    takeRecipes(links, *recipes.value);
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
        co_return usbImportFailure(decoded.error);
    co_return Outcome<void>::success();
}

Outcome<QJsonObject> FileExchange::readFile(const QByteArray& file) const {
    const Outcome<AesCbcCipher> cipher = ExportFileCodec::configuredCipher();
    if (!cipher.ok())
        return Outcome<QJsonObject>::failure(cipher.error);
    return ExportFileCodec::decode(file, *cipher.value);
}
