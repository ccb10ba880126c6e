/*
 * Writes through QSaveFile, which gathers the data in a temporary file and puts it in place of the
 * target only on commit(). The byte-array form passes through the callback form, counting a short
 * write as a failure.
 */
#include "core/foundation/utils/file_writing.h"

#include <QSaveFile>

Outcome<void> writeWholeFile(const QString& path, const QByteArray& bytes) {
    return writeWholeFile(path,
                          [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

Outcome<void> writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome<void>::failure(file.errorString());
    if (!write(file)) {
        // Taken before cancelWriting(), which sets an error text of its own.
        const QString error = file.errorString();
        file.cancelWriting();
        return Outcome<void>::failure(error);
    }
    if (!file.commit())
        return Outcome<void>::failure(file.errorString());
    return Outcome<void>::success();
}

QString withExtension(const QString& path, const QString& extension) {
    // The dot belongs to the test, so "listcsv" still becomes "listcsv.csv".
    const QString suffix = QLatin1Char('.') + extension;
    return path.endsWith(suffix, Qt::CaseSensitive) ? path : path + suffix;
}
