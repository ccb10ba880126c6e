/*
 * Wraps a byte array in the blob the Windows calls take, runs the call and copies its output into
 * a QByteArray. Both directions share blobOf() for the input and takeBlob() for the result;
 * protect() turns a failure into an error text, while unprotect() reports it only as an empty
 * optional.
 */
#include "core/foundation/data_protection/windows_data_protection.h"

#ifdef Q_OS_WIN

#include <windows.h>

#include <dpapi.h>

#pragma comment(lib, "crypt32")

namespace {
// The blob borrows the array's bytes, so data must outlive it. The cast only satisfies the
// non-const field; the calls read their input.
DATA_BLOB blobOf(const QByteArray& data) {
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(data.size());
    blob.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(data.constData()));
    return blob;
}

std::optional<QByteArray> takeBlob(BOOL succeeded, DATA_BLOB& output) {
    if (!succeeded)
        return std::nullopt;
    QByteArray result(reinterpret_cast<const char*>(output.pbData),
                      static_cast<qsizetype>(output.cbData));
    // Windows allocates the output and leaves it to the caller to free, which is possible here
    // because the QByteArray holds its own copy.
    LocalFree(output.pbData);
    return result;
}
} // namespace

Outcome<QByteArray> WindowsDataProtection::protect(const QByteArray& plain) const {
    DATA_BLOB input = blobOf(plain);
    DATA_BLOB output{};
    // With UI forbidden, a call that would need a prompt fails instead of waiting for the user.
    const BOOL succeeded = CryptProtectData(&input, L"", nullptr, nullptr, nullptr,
                                            CRYPTPROTECT_UI_FORBIDDEN, &output);
    if (std::optional<QByteArray> protectedData = takeBlob(succeeded, output))
        return Outcome<QByteArray>::success(std::move(protectedData));
    return Outcome<QByteArray>::failure(
        QStringLiteral("The Windows data protection refused the token (error %1)")
            .arg(GetLastError()));
}

std::optional<QByteArray> WindowsDataProtection::unprotect(const QByteArray& protectedData) const {
    DATA_BLOB input = blobOf(protectedData);
    DATA_BLOB output{};
    const BOOL succeeded = CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr,
                                              CRYPTPROTECT_UI_FORBIDDEN, &output);
    return takeBlob(succeeded, output);
}

#endif
