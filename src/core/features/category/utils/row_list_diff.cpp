#include "core/features/category/utils/row_list_diff.h"

#include <algorithm>

RowListDiff RowListDiff::between(const QList<MenuRow>& before, const QList<MenuRow>& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    return RowListDiff{.first = prefix,
                       .removed = before.size() - prefix - suffix,
                       .inserted = after.size() - prefix - suffix};
}
