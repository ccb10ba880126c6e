#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>

// A date and time as an ISO-8601 text of the back-end states it, to the microsecond.
// QDateTime holds milliseconds; the next three digits are kept apart, and any further ones
// dropped, never rounded: Qt would round a fraction to milliseconds, which can carry into the
// next second. A text with a zone designator ("Z", "+02:00") is held as its moment in UTC;
// one without holds the digits it states, read as UTC so that a time which local time skips
// (a daylight-saving gap) stays readable. A date alone is its midnight.
struct IsoDateTime {
    QDateTime dateTime;   // Qt::UTC: the moment, or the stated digits of a text without zone
    int microseconds = 0; // 0 to 999, after the milliseconds of dateTime
    bool zoned = false;   // the text named a zone

    // None for a text that is not an ISO-8601 date (and time).
    static std::optional<IsoDateTime> fromText(const QString& text);
    // ISO-8601 with milliseconds, three more digits when the microseconds are not zero, and
    // "Z" when zoned; reads back as the same value.
    QString toText() const;
    QString toString() const { return toText(); }

    bool operator==(const IsoDateTime&) const = default;
};

size_t qHash(const IsoDateTime& value, size_t seed = 0);
