#include "core/features/menu_transfer/utils/menu_transfer_texts.h"

#include "core/data/convertors/iso_date_time.h"
#include "core/foundation/utils/three_digit_number.h"

namespace {
const QString kPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
} // namespace

namespace MenuTransferTexts {

QString revisionTimestamp(const QString& timestampUTC) {
    const std::optional<IsoDateTime> read = IsoDateTime::fromText(timestampUTC);
    return read ? read->dateTime.toString(kPattern) : timestampUTC;
}

QString revisionCount(qint64 count) {
    return threeDigitNumber(count);
}

} // namespace MenuTransferTexts
