#include "ui/shared/file_dialogs/file_dialog_service.h"

#include "core/shared/service_registry.h"
#include "ui/shared/file_dialogs/system_file_dialog_service.h"

#include <QCoreApplication>

QCoro::Task<std::optional<QString>> FileDialogService::open(QWidget* context, Request request) {
    co_return co_await askOpenPath(context, withStartFolder(std::move(request)));
}

QCoro::Task<std::optional<QString>> FileDialogService::save(QWidget* context, Request request) {
    const QString extension = request.extensions.value(0);
    std::optional<QString> path =
        co_await askSavePath(context, withStartFolder(std::move(request)));
    if (path && !path->isEmpty() && !extension.isEmpty())
        path = withExtension(*path, extension);
    co_return path;
}

QString FileDialogService::withExtension(const QString& path, const QString& extension) {
    const QString suffix = QLatin1Char('.') + extension;
    return path.endsWith(suffix, Qt::CaseSensitive) ? path : path + suffix;
}

std::shared_ptr<FileDialogService> FileDialogService::current() {
    if (auto registered = ServiceRegistry::instance().get<FileDialogService>())
        return registered;
    return std::make_shared<SystemFileDialogService>();
}

FileDialogService::Request FileDialogService::withStartFolder(Request request) {
    if (request.startFolder.isEmpty())
        request.startFolder = QCoreApplication::applicationDirPath();
    return request;
}
