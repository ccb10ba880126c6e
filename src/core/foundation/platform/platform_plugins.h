#pragma once

#include <QString>

#include <functional>
#include <optional>

// The desktop platform services the app relies on: device information, package
// information, the documents folder and opening links. Each registration is guarded:
// a failing one only prints a warning.
class PlatformPlugins {
public:
    using Registration = std::function<std::optional<QString>()>;

    static void registerAll();
    // Runs one registration; returns false when it failed and printed its warning.
    static bool registerPlugin(const QString& name, const Registration& registration);
};
