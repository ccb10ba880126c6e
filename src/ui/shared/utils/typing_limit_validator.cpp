/*
 * Judges each text against a movable limit, m_allowed, which never falls below the maximum.
 * allowLength() raises it for a longer text, and shrinkTo() lowers it as that text is shortened.
 */
#include "ui/shared/utils/typing_limit_validator.h"

#include <algorithm>

TypingLimitValidator::TypingLimitValidator(int maximumLength, bool digitsOnly, QObject* parent)
    : QValidator(parent)
    , m_maximumLength(std::max(maximumLength, 0))
    , m_digitsOnly(digitsOnly)
    , m_allowed(m_maximumLength) {}

void TypingLimitValidator::allowLength(qsizetype length) {
    m_allowed = std::max<qsizetype>(m_maximumLength, length);
}

void TypingLimitValidator::shrinkTo(qsizetype length) {
    // With a maximum of 10 and 15 allowed, a length of 12 gives 12, 8 gives 10, and 20 leaves 15.
    m_allowed = std::max<qsizetype>(m_maximumLength, std::min(m_allowed, length));
}

QValidator::State TypingLimitValidator::validate(QString& input, int&) const {
    if (input.size() > m_allowed)
        return Invalid;
    // The range check also refuses digits of other scripts; an empty text passes.
    if (m_digitsOnly && std::any_of(input.cbegin(), input.cend(), [](QChar character) {
            return character < QLatin1Char('0') || character > QLatin1Char('9');
        }))
        return Invalid;
    return Acceptable;
}
