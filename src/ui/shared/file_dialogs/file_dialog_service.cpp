/*
 * Runs the open and save questions around the two virtual methods that show the actual dialogs.
 * Each request first gets a start folder, and the chosen path then updates the folder for the next
 * one. current() keeps a single service in the registry, which is what carries that folder from
 * call to call.
 */
#include "ui/shared/file_dialogs/file_dialog_service.h"

#include "core/foundation/service_registry.h"
#include "ui/shared/file_dialogs/system_file_dialog_service.h"

#include <QFileInfo>
#include <QStandardPaths>

QCoro::Task<std::optional<QString>> FileDialogService::open(QWidget* context, Request request) {
    std::optional<QString> path =
        co_await askOpenPath(context, withStartFolder(std::move(request)));
    remember(path);
    co_return path;
}

QCoro::Task<std::optional<QString>> FileDialogService::save(QWidget* context, Request request) {
    // Read before the request is moved away. value(0) gives an empty string for an empty list, and
    // nothing is appended then.
    const QString extension = request.extensions.value(0);
    std::optional<QString> path =
        co_await askSavePath(context, withStartFolder(std::move(request)));
    if (path && !path->isEmpty() && !extension.isEmpty())
        path = withExtension(*path, extension);
    remember(path);
    co_return path;
}

// With the extension "bin", "menu" becomes "menu.bin", while "menu.bin" stays as it is.
QString FileDialogService::withExtension(const QString& path, const QString& extension) {
    const QString suffix = QLatin1Char('.') + extension;
    return path.endsWith(suffix, Qt::CaseSensitive) ? path : path + suffix;
}

std::shared_ptr<FileDialogService> FileDialogService::current() {
    ServiceRegistry& registry = ServiceRegistry::instance();
    if (auto registered = registry.get<FileDialogService>())
        return registered;
    auto system = std::make_shared<SystemFileDialogService>();
    // Registered under the base type, the type that the lookup above asks for.
    registry.registerSingleton<FileDialogService>(system);
    return system;
}

FileDialogService::Request FileDialogService::withStartFolder(Request request) const {
    if (!request.startFolder.isEmpty())
        return request;
    request.startFolder = !m_lastFolder.isEmpty()
                              ? m_lastFolder
                              : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return request;
}

void FileDialogService::remember(const std::optional<QString>& path) {
    // A cancelled dialog leaves the last folder as it was. For "/data/menus/a.bin" the folder kept
    // is "/data/menus".
    if (path && !path->isEmpty())
        m_lastFolder = QFileInfo(*path).absolutePath();
}
