#pragma once

#include <QLibrary>
#include <QString>

#include <memory>
#include <optional>

// The native oven-communication library "hub", loaded by file name from a folder.
// Once loaded it stays in memory until the process ends.
class NativeLibrary {
public:
    std::optional<QString> load(const QString& folder);
    bool isLoaded() const { return m_library && m_library->isLoaded(); }

    // The entry called name, or nullptr with the reason in error.
    template <typename Function>
    Function entry(const char* name, QString& error) const {
        return reinterpret_cast<Function>(resolve(name, error));
    }

private:
    QFunctionPointer resolve(const char* name, QString& error) const;

    std::unique_ptr<QLibrary> m_library;
    QString m_folder;
};
