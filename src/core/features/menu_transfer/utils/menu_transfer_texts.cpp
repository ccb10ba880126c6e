#include "core/features/menu_transfer/utils/menu_transfer_texts.h"

#include "core/shared/utils/three_digit_number.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {
const QString kPattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Qt rounds a fraction to milliseconds, which can carry into the next second; beyond the
// milliseconds the digits are dropped so the seconds stay as sent.
QString withoutExtraFractionDigits(const QString& text) {
    static const QRegularExpression extraDigits(QStringLiteral("([.,]\\d{3})\\d+"));
    QString trimmed = text;
    return trimmed.replace(extraDigits, QStringLiteral("\\1"));
}

std::optional<QDateTime> readIsoDateTime(const QString& text) {
    const QDateTime zoned = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (zoned.isValid() && zoned.timeSpec() != Qt::LocalTime)
        return zoned.toUTC();
    // Without a designator the digits are shown as they are: reading them as UTC keeps a
    // time that local time skips (a daylight-saving gap) readable.
    const QDateTime asWritten = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODateWithMs);
    if (asWritten.isValid())
        return asWritten;
    // A date alone reads as its midnight; QDate would also take a date followed by anything.
    constexpr qsizetype dateLength = 10;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (text.size() == dateLength && date.isValid())
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    return std::nullopt;
}
} // namespace

namespace MenuTransferTexts {

QString revisionTimestamp(const QString& timestampUTC) {
    const std::optional<QDateTime> read = readIsoDateTime(withoutExtraFractionDigits(timestampUTC));
    return read ? read->toString(kPattern) : timestampUTC;
}

QString revisionCount(qint64 count) {
    return threeDigitNumber(count);
}

} // namespace MenuTransferTexts
