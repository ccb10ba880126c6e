#include "core/features/store/utils/dashboard_csv.h"

#include "core/features/store/utils/date_digits.h"
#include "core/features/store/utils/store_places.h"
#include "core/foundation/utils/csv_writer.h"
#include "core/foundation/utils/parallel_pieces.h"

#include <QBuffer>
#include <QIODevice>

#include <array>
#include <optional>

namespace {
constexpr std::array<const char*, 13> columnTitles{"Region Id",
                                                   "Region Name",
                                                   "Retail Chain Id",
                                                   "Retail Chain Name",
                                                   "Store Id",
                                                   "Store Name",
                                                   "Location",
                                                   "Oven Description",
                                                   "IP Address",
                                                   "Oven Serial Number",
                                                   "Number of Attempts",
                                                   "Last Successful Transfer Date",
                                                   "Last Error Transfer Date"};

// What the export writes for an absent value: "null" in the id, name and count columns,
// "N/A" in the oven and date columns.
const QLatin1StringView nullText("null");
const QLatin1StringView notAvailable("N/A");

// Rows are formatted in pieces side by side, and the pieces go to the device in their order
// while the next ones are formatted: a long export is never held whole, and its bytes are
// those of one pass. A piece is some 2.5 MB: each hand-over wakes a thread, which on a machine
// of two cores cost more than the formatting of a smaller piece.
constexpr qsizetype rowsPerPiece = 16'384;
// Room set aside per row, so that a piece's buffer seldom grows: a line of the export is
// about 150 bytes.
constexpr qsizetype bytesPerRow = 192;

void addNumber(CsvWriter& csv, const std::optional<qint64>& number) {
    if (number)
        csv.addField(*number);
    else
        csv.addField(nullText);
}

void addText(CsvWriter& csv, const std::optional<QString>& text, QLatin1StringView absent) {
    if (text)
        csv.addField(QStringView(*text));
    else
        csv.addField(absent);
}

void addDate(CsvWriter& csv, const std::optional<IsoDateTime>& date) {
    if (date)
        csv.addField(DateDigits(*date).bytes());
    else
        csv.addField(notAvailable);
}

void addRow(CsvWriter& csv, const DashboardExport& row) {
    addNumber(csv, row.regionId);
    addText(csv, row.regionName, nullText);
    addNumber(csv, row.retailChainId);
    addText(csv, row.retailChainName, nullText);
    addNumber(csv, row.storeId);
    addText(csv, row.storeName, nullText);
    addText(csv, row.location, nullText);
    addText(csv, row.ovenDescription, notAvailable);
    addText(csv, row.ipAddress, notAvailable);
    addText(csv, row.ovenSerialNumber, notAvailable);
    addNumber(csv, row.numberOfAttempts);
    addDate(csv, row.lastSuccessfulTransferDate);
    addDate(csv, row.lastErrorTransferDate);
    csv.endLine();
}

// Each line of rows starts with the line break after the line before it, the title line or
// the piece's last row; a piece without a row of the listed stores adds nothing.
QByteArray linesOf(const QList<DashboardExport>& rows, const StorePlaces& listed, qsizetype begin,
                   qsizetype end) {
    CsvWriter csv;
    csv.reserve((end - begin) * bytesPerRow);
    csv.endLine();
    for (qsizetype index = begin; index < end; ++index) {
        const DashboardExport& row = rows.at(index);
        if (row.storeId && listed.find(*row.storeId) >= 0)
            addRow(csv, row);
    }
    return csv.takeText();
}

} // namespace

QByteArray DashboardCsv::build(const QList<DashboardExport>& rows, const QList<Store>& stores) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer, rows, stores);
    return bytes;
}

bool DashboardCsv::write(QIODevice& device, const QList<DashboardExport>& rows,
                         const QList<Store>& stores) {
    const StorePlaces listed(stores);
    CsvWriter titles;
    for (const char* title : columnTitles)
        titles.addField(QLatin1StringView(title));
    if (!titles.writeTo(device))
        return false;
    return streamInParallelPieces(
        rows.size(), rowsPerPiece,
        [&rows, &listed](qsizetype begin, qsizetype end) {
            return linesOf(rows, listed, begin, end);
        },
        [&device](const QByteArray& lines) { return device.write(lines) == lines.size(); });
}

QString DashboardCsv::dateText(const IsoDateTime& value) {
    return DateDigits(value).text();
}
