#pragma once

#include "core/data/convertors/iso_date_time.h"

#include <QByteArrayView>
#include <QLatin1StringView>

#include <array>

// A moment as the stores export writes it: yyyy-MM-dd HH:mm:ss.zzz, three more digits of
// microseconds when they are not zero, then "Z" for a value that was read with a zone; the
// digits as the back-end stated them (no conversion, no rounding). Built in place, since an
// export writes hundreds of thousands of them.
class DateDigits {
public:
    explicit DateDigits(const IsoDateTime& value);

    QLatin1StringView text() const { return QLatin1StringView(m_text.data(), m_size); }
    QByteArrayView bytes() const { return QByteArrayView(m_text.data(), m_size); }

private:
    // A year of up to 19 digits with its sign, and the rest of the form.
    std::array<char, 48> m_text{};
    qsizetype m_size = 0;
};
