#include "core/data/convertors/iso_date_time.h"

#include <QDate>
#include <QHashFunctions>

namespace {
constexpr qsizetype millisecondDigits = 3;
constexpr qsizetype microsecondDigits = 3;

struct SplitFraction {
    QString text;         // with at most the milliseconds of its fraction
    int microseconds = 0; // the digits after them
};

// The fraction of a second past its milliseconds comes off the text: the next three digits
// become the microseconds, the rest is dropped.
SplitFraction splitFraction(const QString& text) {
    qsizetype start = text.indexOf(QLatin1Char('.'));
    if (start < 0)
        start = text.indexOf(QLatin1Char(','));
    if (start < 0)
        return {text};
    qsizetype end = start + 1;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    const qsizetype kept = start + 1 + millisecondDigits;
    if (end <= kept)
        return {text};
    int microseconds = 0;
    for (qsizetype digit = 0; digit < microsecondDigits; ++digit) {
        const qsizetype at = kept + digit;
        microseconds = microseconds * 10 + (at < end ? text.at(at).digitValue() : 0);
    }
    QString trimmed = text;
    trimmed.remove(kept, end - kept);
    return {trimmed, microseconds};
}

std::optional<IsoDateTime> readWithoutExtraDigits(const QString& text) {
    const QDateTime zoned = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (zoned.isValid() && zoned.timeSpec() != Qt::LocalTime)
        return IsoDateTime{zoned.toUTC(), 0, true};
    // Without a designator the digits stand as they are: reading them as UTC keeps a time
    // that local time skips (a daylight-saving gap) readable.
    const QDateTime asWritten = QDateTime::fromString(text + QLatin1Char('Z'), Qt::ISODateWithMs);
    if (asWritten.isValid())
        return IsoDateTime{asWritten, 0, false};
    // A date alone reads as its midnight; QDate would also take a date followed by anything.
    constexpr qsizetype dateLength = 10;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (text.size() == dateLength && date.isValid())
        return IsoDateTime{QDateTime(date, QTime(0, 0), Qt::UTC), 0, false};
    return std::nullopt;
}
} // namespace

std::optional<IsoDateTime> IsoDateTime::fromText(const QString& text) {
    const SplitFraction split = splitFraction(text);
    std::optional<IsoDateTime> read = readWithoutExtraDigits(split.text);
    if (read)
        read->microseconds = split.microseconds;
    return read;
}

QString IsoDateTime::toText() const {
    const QDateTime stated = zoned ? dateTime.toUTC() : dateTime;
    QString text = stated.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (microseconds != 0)
        text +=
            QStringLiteral("%1").arg(microseconds, int(microsecondDigits), 10, QLatin1Char('0'));
    if (zoned)
        text += QLatin1Char('Z');
    return text;
}

size_t qHash(const IsoDateTime& value, size_t seed) {
    return qHashMulti(seed, value.dateTime, value.microseconds, value.zoned);
}
