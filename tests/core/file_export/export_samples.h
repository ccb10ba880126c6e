#pragma once

#include "core/data/models/export_file_content/export_file_content.h"
#include "core/foundation/crypto/aes_cbc_cipher.h"

#include <QByteArray>
#include <QStringList>

// Export files for the tests, and the openssl command-line tool as a second implementation of
// their format.
namespace export_samples {

// The development key of the shipped configuration and its initialisation vector.
inline constexpr auto key = "kmv-tavrolin-development-key-001";
inline constexpr auto iv = "kmv-dev-iv-00001";
QByteArray configuration(const QString& apiBase = QString());
AesCbcCipher cipher(const QByteArray& key = export_samples::key,
                    const QByteArray& iv = export_samples::iv);

// Two recipes (one with a category, a picture and a non-ASCII name), a small menu and a
// complete record of settings.
ExportFileContent content();
// The export file's bytes under the cipher.
QByteArray fileOf(const QByteArray& plain, const AesCbcCipher& cipher = export_samples::cipher());

// Runs "openssl enc" with the arguments, feeding it the input; the output, or none when the
// tool failed (its error output is then in *error).
std::optional<QByteArray> openssl(const QStringList& arguments, const QByteArray& input,
                                  QString* error);

} // namespace export_samples
