#include "core/features/oven_communication/native/native_library.h"

#include <QDir>

std::optional<QString> NativeLibrary::load(const QString& folder) {
    const QString absoluteFolder = QDir(folder).absolutePath();
    if (isLoaded() && absoluteFolder == m_folder)
        return std::nullopt;
    // QLibrary adds the platform's prefix and suffix: hub.dll, libhub.so.
    auto library = std::make_unique<QLibrary>(QDir(absoluteFolder).filePath(QStringLiteral("hub")));
    if (!library->load())
        return QStringLiteral("The oven library could not be loaded: %1")
            .arg(library->errorString());
    // A library loaded earlier stays in memory; destroying its QLibrary does not unload it.
    m_library = std::move(library);
    m_folder = absoluteFolder;
    return std::nullopt;
}

QFunctionPointer NativeLibrary::resolve(const char* name, QString& error) const {
    if (!isLoaded()) {
        error = QStringLiteral("The oven library is not loaded");
        return nullptr;
    }
    const QFunctionPointer function = m_library->resolve(name);
    if (!function)
        error = QStringLiteral("The oven library has no entry \"%1\"").arg(QLatin1String(name));
    return function;
}
