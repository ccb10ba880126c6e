#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The address table takes ids as int while the records carry 64-bit ids; an id beyond int
// would address another record, so such a call is refused before anything is sent.
std::optional<int> addressableId(qint64 id);
QString unaddressableId(qint64 id);
