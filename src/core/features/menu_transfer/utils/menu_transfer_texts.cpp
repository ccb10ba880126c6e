/*
 * Formats the time and the counts of a history row without keeping any state; a time that cannot
 * be read is passed through, so callers have no error to handle.
 */
#include "core/features/menu_transfer/utils/menu_transfer_texts.h"

#include "core/data/convertors/iso_date_time.h"
#include "core/foundation/utils/three_digit_number.h"

namespace {
const QString timestampPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

namespace menu_transfer_texts {

QString revisionTimestamp(const QString& timestampUTC) {
    const std::optional<IsoDateTime> read = IsoDateTime::fromText(timestampUTC);
    return read ? read->dateTime.toString(timestampPattern) : timestampUTC;
}

QString revisionCount(qint64 count) {
    return threeDigitNumber(count);
}

} // namespace menu_transfer_texts
