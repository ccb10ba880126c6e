// The menu editor's row operations on working menus of 200 and 2,000 rows: a checked batch of
// 50 reference rows dropped onto a category in the middle, and a category expanded and
// collapsed again, each followed by what a list model does to follow the change (the shown
// rows and the block in which they differ). The costs should grow linearly with the menu.
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/category/utils/row_list_diff.h"
#include "support/benchmark_main.h"

#include <benchmark/benchmark.h>

namespace {
using menu::CategoryModel;
using menu::HierarchyItem;
using menu::RecipeModel;

// Lets the benchmark put the holder back into the state it measures from.
class PreparedCategoryCubit : public CategoryCubit {
public:
    void prepare(CategoryCubitState state) { emitState(std::move(state)); }
};

HierarchyItem category(qint64 id, qint64 depth, const QString& parent) {
    const QString name = QStringLiteral("Category %1").arg(id);
    return HierarchyItem{.name = name,
                         .id = id,
                         .parent = parent,
                         .type = HierarchyItem::categoryType,
                         .depth = depth,
                         .category = CategoryModel{.id = id, .name = name, .color = "Red"}};
}

HierarchyItem recipe(qint64 id, qint64 depth, const QString& parent) {
    const QString name = QStringLiteral("Recipe %1").arg(id);
    return HierarchyItem{.name = name,
                         .id = id,
                         .recipeNumber = id,
                         .parent = parent,
                         .type = HierarchyItem::recipeType,
                         .depth = depth,
                         .recipe = RecipeModel{.id = id, .name = name, .number = id}};
}

// Blocks of 20 rows: a category with 5 recipes and two subcategories of 6 recipes each.
QList<HierarchyItem> workingMenu(qsizetype rows) {
    QList<HierarchyItem> menu;
    qint64 categories = 0;
    qint64 recipes = 0;
    while (menu.size() < rows) {
        const HierarchyItem top = category(categories++, 0, {});
        menu.append(top);
        for (int i = 0; i < 5; ++i)
            menu.append(recipe(recipes++, 1, top.uniqueId()));
        for (int sub = 0; sub < 2; ++sub) {
            const HierarchyItem subcategory = category(categories++, 1, top.uniqueId());
            menu.append(subcategory);
            for (int i = 0; i < 6; ++i)
                menu.append(recipe(recipes++, 2, subcategory.uniqueId()));
        }
    }
    return menu;
}

// 30 categories of 9 recipes each.
QList<HierarchyItem> referenceMenu() {
    QList<HierarchyItem> menu;
    for (qint64 c = 0; c < 30; ++c) {
        const HierarchyItem top = category(1000 + c, 0, {});
        menu.append(top);
        for (int i = 0; i < 9; ++i)
            menu.append(recipe(1000 + c * 10 + i, 1, top.uniqueId()));
    }
    return menu;
}

// The working menu fully expanded beside the reference menu.
void fill(PreparedCategoryCubit& cubit, qsizetype rows) {
    (void)cubit.setResources(workingMenu(rows));
    cubit.useReferenceRecipe();
    (void)cubit.setResources(referenceMenu());
    for (const MenuRow& row : cubit.state().working.items) {
        if (row.isCategory())
            cubit.setExpanded(row, true, false);
    }
}

// What a list model does to follow the change: it finds the block of shown rows that
// changed and replaces just that block in the rows it shows.
struct FollowingList {
    CategoryRecipeState state;
    QList<MenuRow> shown;

    explicit FollowingList(const CategoryRecipeState& start)
        : state(start)
        , shown(start.visibleRows()) {}

    void follow(const CategoryRecipeState& next) {
        const RowListDiff diff = RowListDiff::between(state, next);
        shown.remove(diff.first, diff.removed);
        diff.insertInto(shown);
        state = next;
    }
};

void BM_AddCheckedBatch(benchmark::State& run) {
    PreparedCategoryCubit cubit;
    fill(cubit, run.range(0));
    // Five categories with their recipes: 50 rows.
    for (const MenuRow& row : cubit.state().resources.items.mid(100, 50))
        cubit.setChecked(row, true, true);
    const qsizetype middle = (run.range(0) / 2 / 20) * 20; // a top-level category, shown
    const CategoryCubitState start = cubit.state();
    const FollowingList startList(start.working);
    for (auto _ : run) {
        FollowingList list = startList;
        cubit.addToCategory(QList<MenuRow>{start.resources.items.at(100)}, middle);
        list.follow(cubit.state().working);
        benchmark::DoNotOptimize(list.shown.size());
        cubit.prepare(start);
    }
    if (cubit.state().working.items.size() != start.working.items.size())
        run.SkipWithError("the batch was not placed");
}

void BM_ExpandAndCollapse(benchmark::State& run) {
    PreparedCategoryCubit cubit;
    fill(cubit, run.range(0));
    const QList<MenuRow>& rows = cubit.state().working.items;
    const MenuRow middle = rows.at((rows.size() / 2 / 20) * 20);
    FollowingList list(cubit.state().working);
    for (auto _ : run) {
        cubit.setExpanded(middle, false, false);
        list.follow(cubit.state().working);
        cubit.setExpanded(middle, true, false);
        list.follow(cubit.state().working);
    }
    benchmark::DoNotOptimize(list.shown.size());
}
} // namespace

BENCHMARK(BM_AddCheckedBatch)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpandAndCollapse)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    return benchmark_main::run(argc, argv);
}
