#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>

#include <memory>
#include <optional>

// The operating system's per-user protection of stored secrets (the login token).
// protect fails with what is wrong and where; unprotect gives none when it fails, also for
// data that another user, another key or tampering produced.
class DataProtection {
public:
    virtual ~DataProtection() = default;

    virtual Outcome<QByteArray> protect(const QByteArray& plain) const = 0;
    virtual std::optional<QByteArray> unprotect(const QByteArray& protectedData) const = 0;

    // The protection of this platform: DPAPI on Windows, AES-256-GCM under a per-user key
    // file in the application's configuration folder elsewhere.
    static std::shared_ptr<DataProtection> createForPlatform();
};
