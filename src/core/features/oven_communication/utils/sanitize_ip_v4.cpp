#include "core/features/oven_communication/utils/sanitize_ip_v4.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {
bool hasOnlyDigits(QStringView digits, int base) {
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [base](QChar c) {
        const char16_t code = c.unicode();
        const bool decimal = code >= u'0' && code <= u'9';
        const bool hex = (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
        return decimal || (base == 16 && hex);
    });
}

// Reads blanks, then one sign, then the prefix, in that order: "-0x1F" gives -31. A second sign as
// in "+-5" or a bare "0x" leaves no valid digits and gives nullopt.
std::optional<qint64> parsePart(const QString& part) {
    QStringView rest = QStringView(part).trimmed();
    bool negative = false;
    if (rest.startsWith(u'+') || rest.startsWith(u'-')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }
    int base = 10;
    if (rest.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.sliced(2);
    }
    if (!hasOnlyDigits(rest, base))
        return std::nullopt;
    bool ok = false;
    const qint64 value = rest.toLongLong(&ok, base);
    // Digits alone can still exceed the range of qint64; such a part counts as no number.
    if (!ok)
        return std::nullopt;
    return negative ? -value : value;
}
} // namespace

QString sanitizeIpV4(const QString& text) {
    const QStringList parts = text.split(u'.');
    if (text.isEmpty() || parts.size() != 4)
        return text;
    QStringList numbers;
    for (const QString& part : parts) {
        const std::optional<qint64> number = parsePart(part);
        if (!number)
            return text;
        numbers.append(QString::number(*number));
    }
    return numbers.join(u'.');
}
