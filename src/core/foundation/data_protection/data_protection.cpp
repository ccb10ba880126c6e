/*
 * Picks the token protection when compiling: the same platform test guards the include and the
 * construction, so the two must change together.
 */
#include "core/foundation/data_protection/data_protection.h"

#ifdef Q_OS_WIN
#include "core/foundation/data_protection/windows_data_protection.h"
#else
#include "core/foundation/data_protection/aes_gcm_data_protection.h"
#endif

std::shared_ptr<DataProtection> DataProtection::createForPlatform() {
#ifdef Q_OS_WIN
    return std::make_shared<WindowsDataProtection>();
#else
    return std::make_shared<AesGcmDataProtection>(AesGcmDataProtection::defaultKeyFilePath());
#endif
}
