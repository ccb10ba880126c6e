#include "core/data/convertors/record_text.h"

RecordText::RecordText(const char* recordName)
    : m_name(QLatin1StringView(recordName)) {}

RecordText& RecordText::secret(const char* name, const std::optional<QString>& value) {
    m_fields.append(QLatin1StringView(name) + QStringLiteral(": ") +
                    (value ? QStringLiteral("***") : QStringLiteral("null")));
    return *this;
}

QString RecordText::toString() const {
    return m_name + QLatin1Char('(') + m_fields.join(QStringLiteral(", ")) + QLatin1Char(')');
}
