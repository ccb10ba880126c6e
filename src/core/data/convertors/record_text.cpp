/*
 * Renders a record as its name with the comma-separated fields in parentheses, "Name()" without
 * fields.
 */
#include "core/data/convertors/record_text.h"

RecordText::RecordText(const char* recordName)
    : m_name(QLatin1StringView(recordName)) {}

QString RecordText::toString() const {
    return m_name + QLatin1Char('(') + m_fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}
