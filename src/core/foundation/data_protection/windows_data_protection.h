#pragma once

#include "core/foundation/data_protection/data_protection.h"

#ifdef Q_OS_WIN

// The Windows data protection API bound to the user's logon, without extra entropy.
class WindowsDataProtection : public DataProtection {
public:
    Outcome<QByteArray> protect(const QByteArray& plain) const override;
    std::optional<QByteArray> unprotect(const QByteArray& protectedData) const override;
};

#endif
