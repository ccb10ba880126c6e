#pragma once

#include <QList>

#include <algorithm>
#include <utility>

// The list edits of the administration holders, on records told apart by their id.
namespace record_list {

// An id that no record has leaves the list as it is.
template <typename Record, typename Id>
void replaceFirstWithId(QList<Record>& records, const Id& id, Record replacement) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&id](const Record& record) { return record.id == id; });
    if (found != records.end())
        *found = std::move(replacement);
}

template <typename Record, typename Id>
void removeAllWithId(QList<Record>& records, const Id& id) {
    records.removeIf([&id](const Record& record) { return record.id == id; });
}

} // namespace record_list
