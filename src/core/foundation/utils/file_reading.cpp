/*
 * Checks the size twice, before and after reading, and returns either the bytes or an error text.
 */
#include "core/foundation/utils/file_reading.h"

#include <QFile>

namespace {
// Whole megabytes, rounded down: a limit of 10485760 bytes is shown as 10.
Outcome<QByteArray> tooLarge(qsizetype largest) {
    return Outcome<QByteArray>::failure(
        QStringLiteral("The file is larger than %1 MB").arg(largest / (qsizetype(1024) * 1024)));
}
} // namespace

Outcome<QByteArray> readWholeFile(const QString& path, qsizetype largest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Outcome<QByteArray>::failure(file.errorString());
    if (file.size() > largest)
        return tooLarge(largest);
    // One byte past the limit tells a file that grew since its size was read.
    QByteArray bytes = file.read(largest + 1);
    if (file.error() != QFileDevice::NoError)
        return Outcome<QByteArray>::failure(file.errorString());
    // A file of exactly largest bytes passes; the extra byte read above is what makes a longer one
    // show here.
    if (bytes.size() > largest)
        return tooLarge(largest);
    return Outcome<QByteArray>::success(std::move(bytes));
}
