#pragma once

#include <QList>

#include <algorithm>
#include <utility>

// The list edits of the administration holders, on records told apart by their id.
namespace record_list {

// The first record with that id; null when no record has it.
template <typename Record, typename Id>
const Record* firstWithId(const QList<Record>& records, const Id& id) {
    const auto found = std::find_if(records.cbegin(), records.cend(),
                                    [&id](const Record& record) { return record.id == id; });
    return found == records.cend() ? nullptr : &*found;
}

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
