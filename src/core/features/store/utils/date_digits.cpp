#include "core/features/store/utils/date_digits.h"

#include <cstring>

namespace {

struct CivilMoment {
    qint64 year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
};

constexpr qint64 msecsPerDay = 86'400'000;

// The proleptic Gregorian date of a UTC moment straight from its milliseconds (days to civil
// date after H. Hinnant), without QDateTime's calendar machinery. Astronomical years: year 0
// is the year before 1, where QDate would say -1.
CivilMoment civilOfUtc(qint64 msecs) {
    qint64 days = msecs / msecsPerDay;
    qint64 ofDay = msecs % msecsPerDay;
    if (ofDay < 0) {
        ofDay += msecsPerDay;
        --days;
    }
    days += 719'468;
    const qint64 era = (days >= 0 ? days : days - 146'096) / 146'097;
    const qint64 ofEra = days - era * 146'097;
    const qint64 yearOfEra = (ofEra - ofEra / 1'460 + ofEra / 36'524 - ofEra / 146'096) / 365;
    const qint64 dayOfYear = ofEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    CivilMoment moment;
    moment.day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    moment.month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    moment.year = yearOfEra + era * 400 + (moment.month <= 2 ? 1 : 0);
    const int msecOfDay = int(ofDay);
    moment.hour = msecOfDay / 3'600'000;
    moment.minute = msecOfDay / 60'000 % 60;
    moment.second = msecOfDay / 1'000 % 60;
    moment.msec = msecOfDay % 1'000;
    return moment;
}

// A zoned value in UTC, any other as it states itself.
CivilMoment civilOf(const IsoDateTime& value) {
    if (value.zoned || value.dateTime.timeSpec() == Qt::UTC) {
        const CivilMoment moment = civilOfUtc(value.dateTime.toMSecsSinceEpoch());
        if (moment.year >= 1)
            return moment;
    }
    const QDateTime stated = value.zoned ? value.dateTime.toUTC() : value.dateTime;
    const QDate date = stated.date();
    const QTime time = stated.time();
    return {date.year(),   date.month(),  date.day(), time.hour(),
            time.minute(), time.second(), time.msec()};
}

// "00" to "99": a copy per pair of digits instead of a division and a remainder each.
constexpr std::array<char, 200> digitPairs = [] {
    std::array<char, 200> pairs{};
    for (size_t value = 0; value < 100; ++value) {
        pairs[2 * value] = char('0' + value / 10);
        pairs[2 * value + 1] = char('0' + value % 10);
    }
    return pairs;
}();

// The digits are put through a local cursor: stores through a member index would be read
// back after every character, since a char may alias it. Values are 0 to 99; the remainder
// keeps any other inside the table.
char* putTwoDigits(char* out, int value) {
    std::memcpy(out, digitPairs.data() + 2 * (size_t(unsigned(value)) % 100), 2);
    return out + 2;
}

char* putThreeDigits(char* out, int value) {
    *out++ = char('0' + value / 100);
    return putTwoDigits(out, value % 100);
}

// A year outside 0 to 9999, which only a hostile answer holds: all its digits, with its sign.
char* putYear(char* out, qint64 year) {
    if (year < 0)
        *out++ = '-';
    quint64 rest = year < 0 ? 0 - quint64(year) : quint64(year);
    std::array<char, 20> digits{};
    int count = 0;
    do {
        digits[count++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    for (int padding = 4 - count; padding > 0; --padding)
        *out++ = '0';
    while (count > 0)
        *out++ = digits[--count];
    return out;
}

} // namespace

DateDigits::DateDigits(const IsoDateTime& value) {
    const CivilMoment moment = civilOf(value);
    char* out = m_text.data();
    if (moment.year >= 0 && moment.year <= 9'999) {
        out = putTwoDigits(out, int(moment.year / 100));
        out = putTwoDigits(out, int(moment.year % 100));
    } else {
        out = putYear(out, moment.year);
    }
    *out++ = '-';
    out = putTwoDigits(out, moment.month);
    *out++ = '-';
    out = putTwoDigits(out, moment.day);
    *out++ = ' ';
    out = putTwoDigits(out, moment.hour);
    *out++ = ':';
    out = putTwoDigits(out, moment.minute);
    *out++ = ':';
    out = putTwoDigits(out, moment.second);
    *out++ = '.';
    out = putThreeDigits(out, moment.msec);
    if (value.microseconds != 0)
        out = putThreeDigits(out, value.microseconds);
    if (value.zoned)
        *out++ = 'Z';
    m_size = out - m_text.data();
}
