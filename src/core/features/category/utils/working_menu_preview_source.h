#pragma once

#include "core/shared/oven_preview/oven_preview_source.h"

class CategoryCubit;

// The oven preview's entries from the menu editor's working rows as they are at each call,
// expanded or not. A row is named by its row id; a category row (one with a category payload)
// opens its children; a recipe is named without its number, in the theme's text colour.
class WorkingMenuPreviewSource : public OvenPreviewSource {
public:
    explicit WorkingMenuPreviewSource(const CategoryCubit& cubit);

    QList<OvenPreviewEntry> entries(qint64 depth,
                                    const std::optional<QString>& parentKey) const override;

private:
    const CategoryCubit& m_cubit;
};
