#pragma once

#include "core/foundation/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes the whole file at once, creating it or replacing it. The old file stays whole until
// the new one is complete, so a failed write (no room, no right) leaves nothing half-written.
Outcome<void> writeWholeFile(const QString& path, const QByteArray& bytes);
// The same for a file given piece by piece: write hands the pieces to the device and says
// whether every one of them went in.
Outcome<void> writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// The path with "." and the extension appended, unless it already ends with them (the
// comparison keeps the letter case: "report.CSV" gets ".csv").
QString withExtension(const QString& path, const QString& extension);
