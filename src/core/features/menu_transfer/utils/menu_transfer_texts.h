#pragma once

#include <QString>
#include <QtGlobal>

// The texts of a row of the revision history.
namespace menu_transfer_texts {

// timestampUTC in 24-hour form, "yyyy-MM-dd HH:mm:ss", with the digits it was sent with: a
// text with a zone designator ("Z", "+02:00") is shown in UTC, one without is shown as
// written; fractions of a second are dropped, not rounded. A text that is not an ISO-8601
// date (and time) is shown as it came.
QString revisionTimestamp(const QString& timestampUTC);
// A recipe or category count with at least three digits: 7 gives 007, 1234 gives 1234.
QString revisionCount(qint64 count);

} // namespace menu_transfer_texts
