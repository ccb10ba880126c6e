#pragma once

#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/store/store.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// The CSV export of the transfer statistics: a title line and one line per statistics row of
// the listed stores (the stores page's), in the back-end's order, 13 fields each,
// ";"-separated, CR LF between lines. The bytes are a file contract of the stores page; a
// field is written as it came (a spreadsheet may read one that starts with "=" as a formula).
class DashboardCsv {
public:
    static QByteArray build(const QList<DashboardExport>& rows, const QList<Store>& stores);
    // The same bytes to the device, piece by piece; false when it took less than given.
    static bool write(QIODevice& device, const QList<DashboardExport>& rows,
                      const QList<Store>& stores);

    // yyyy-MM-dd HH:mm:ss.zzz, three more digits of microseconds only when not zero, then
    // "Z" for a value read with a zone. The back-end's digits: no conversion, no rounding.
    static QString dateText(const IsoDateTime& value);

    static QString proposedFileName() { return QStringLiteral("zelmora-stores-export.csv"); }
    static QString extension() { return QStringLiteral("csv"); }
};
