// The menu transfer history at 10x the rows: reading the revision list and a revision's tree,
// the tree list taking a tree, the rows of "Use Revision", the texts of the table, showing the
// table and the tree on screen, and choosing a row, which must cost the same however long the
// lists are.
#include "core/data/convertors/field_list_reading.h"
#include "core/data/convertors/json_record_reading.h"
#include "core/data/http/json_body_reader.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/menu_transfer/utils/hierarchy_preview_source.h"
#include "core/features/menu_transfer/utils/menu_transfer_texts.h"
#include "core/features/menu_transfer/utils/revision_rows.h"
#include "core/shared/oven_preview/oven_preview_navigator.h"
#include "support/benchmark_main.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_view.h"
#include "ui/features/menu_transfer/view/widgets/history_section.h"
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/features/menu_transfer/view/widgets/history_table_view.h"
#include "ui/shared/styles/app_themes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {
// A category group of the generated menu: the category, 5 recipes, 2 subcategories of 15
// recipes each.
constexpr qsizetype nodesPerGroup = 1 + 5 + 2 * (1 + 15);

Recipe recipe(qint64 id) {
    Recipe made{.id = id,
                .name = QStringLiteral("Recipe %1").arg(id),
                .number = id,
                .color = QStringLiteral("Blue")};
    for (qint64 step = 1; step <= 3; ++step)
        made.recipeSteps.append(RecipeStep{.id = id * 3 + step,
                                           .stepNumber = step,
                                           .cookingTime = 60,
                                           .microwavePower = 600,
                                           .fanSpeed = 2,
                                           .convectionOven = 200,
                                           .sequence = 1});
    return made;
}

history::RecipeCategory category(qint64 id, qsizetype recipes, qint64& nextRecipe) {
    history::RecipeCategory made{.id = id,
                                 .name = QStringLiteral("Category %1").arg(id),
                                 .color = QStringLiteral("Red"),
                                 .categoryLevel = 1,
                                 .imageData = QString(2400, QLatin1Char('A'))};
    for (qsizetype index = 0; index < recipes; ++index)
        made.recipes.append(recipe(nextRecipe++));
    return made;
}

// About nodes nodes: category groups, the rest as top-level recipes.
history::RecipeHierarchy menuOf(qsizetype nodes) {
    history::RecipeHierarchy menu;
    qint64 nextRecipe = 1;
    const qsizetype groups = nodes / nodesPerGroup;
    for (qsizetype index = 0; index < nodes - groups * nodesPerGroup; ++index)
        menu.recipesRoot.append(recipe(nextRecipe++));
    for (qsizetype group = 0; group < groups; ++group) {
        history::RecipeCategory top = category(group * 3 + 1, 5, nextRecipe);
        top.recipeSubCategories = {category(group * 3 + 2, 15, nextRecipe),
                                   category(group * 3 + 3, 15, nextRecipe)};
        menu.recipeCategories.append(top);
    }
    return menu;
}

QByteArray historyBytes(qsizetype revisions) {
    QJsonArray list;
    for (qsizetype index = 0; index < revisions; ++index)
        list.append(RecipeHistory{.id = index + 1,
                                  .version = QStringLiteral("Menu %1").arg(index),
                                  .timestampUTC = QStringLiteral("2024-06-21T13:05:09.123Z"),
                                  .recipeCount = 40,
                                  .categoryCount = 6}
                        .toJson()
                        .toJsonObject());
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<RecipeHistory> historyOf(qsizetype revisions) {
    return readRecordList<RecipeHistory>(QJsonDocument::fromJson(historyBytes(revisions)).array())
        .value();
}

HierarchyNode treeOf(qsizetype nodes) {
    return HierarchyNode::fromRecipeHierarchy(menuOf(nodes));
}

qsizetype nodeCount(const HierarchyNode& root) {
    return root.preorderTraversal().size() - 1;
}

// The answer of GET /RecipeListHistory parsed and read into records.
void BM_ReadHistory(benchmark::State& run) {
    const QByteArray bytes = historyBytes(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(
            readRecordList<RecipeHistory>(QJsonDocument::fromJson(bytes).array()));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The texts of every table row: date and time, the two counts.
void BM_HistoryRowTexts(benchmark::State& run) {
    const QList<RecipeHistory> revisions = historyOf(run.range(0));
    for (auto _ : run) {
        for (const RecipeHistory& revision : revisions) {
            benchmark::DoNotOptimize(menu_transfer_texts::revisionTimestamp(revision.timestampUTC));
            benchmark::DoNotOptimize(menu_transfer_texts::revisionCount(revision.categoryCount));
            benchmark::DoNotOptimize(menu_transfer_texts::revisionCount(revision.recipeCount));
        }
    }
    run.SetItemsProcessed(run.iterations() * revisions.size());
}

// The answer of GET /RecipeListHistory/<id>, with the room after it that the reply reader
// leaves, as the client hands it over.
QByteArray treeAnswerOf(qsizetype nodes) {
    QByteArray bytes = menuOf(nodes).toJson().toJsonText();
    bytes.reserve(bytes.size() + JsonBodyReader::roomAfterBody);
    return bytes;
}

// Qt's parse of the same answer alone, for comparison.
void BM_ParseTreeAnswerOnly(benchmark::State& run) {
    const QByteArray bytes = treeAnswerOf(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The answer read straight from its text into records, as the repository reads it, and built
// into the tree.
void BM_ReadTree(benchmark::State& run) {
    const QByteArray bytes = treeAnswerOf(run.range(0));
    for (auto _ : run) {
        const auto menu = field_list::readJsonText<history::RecipeHierarchy>(bytes);
        if (!menu || !*menu) {
            run.SkipWithError("the text reader did not take the answer");
            return;
        }
        benchmark::DoNotOptimize(HierarchyNode::fromRecipeHierarchy(**menu));
    }
    run.counters["nodes"] = double(nodeCount(treeOf(run.range(0))));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// "Use Revision": the tree flattened into rows and written as the upload body, a row at a time
// as the holder writes it.
void BM_RevisionBody(benchmark::State& run) {
    const HierarchyNode root = treeOf(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(revision_rows::uploadBody(QStringLiteral("Summer"), root));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The oven preview: the source built when it opens, then a column per page turn.
void BM_OvenPreview(benchmark::State& run) {
    const HierarchyNode root = treeOf(run.range(0));
    for (auto _ : run) {
        OvenPreviewNavigator preview(std::make_shared<HierarchyPreviewSource>(root));
        benchmark::DoNotOptimize(preview.column(0));
        preview.nextPage(0);
        benchmark::DoNotOptimize(preview.column(0));
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// A holder showing a long history and a big tree.
class LoadedHolder : public MenuTransferCubit {
public:
    LoadedHolder(qsizetype revisions, qsizetype nodes) {
        const HierarchyNode root = treeOf(nodes);
        emitState(MenuTransferState{.hierarchyRoot = root,
                                    .recipeHistories = historyOf(revisions),
                                    .selectedHierarchyNode = root.children.first()});
    }
};

// The table of the page as a person first sees a new list: the model takes the list, the view
// lays out and paints the rows in sight.
void BM_ShowHistoryTable(benchmark::State& run) {
    const QList<RecipeHistory> revisions = historyOf(run.range(0));
    HistoryTableModel model;
    HistoryTableView view;
    view.setModel(&model);
    view.resize(600, 700);
    view.show();
    for (auto _ : run) {
        // A list of its own each time, as every download brings one.
        model.setRevisions(QList<RecipeHistory>(revisions.cbegin(), revisions.cend()));
        benchmark::DoNotOptimize(view.grab());
    }
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The tree list as it first takes a tree, before anything is painted: the model's entries.
void BM_TreeModelTakesTree(benchmark::State& run) {
    const std::array<HierarchyNode, 2> trees{treeOf(run.range(0)), treeOf(run.range(0))};
    HierarchyTreeModel model;
    qsizetype turn = 0;
    for (auto _ : run)
        model.setRoot(trees.at(turn++ % 2));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// The tree of a new revision on screen, its top level and then with every category open.
void BM_ShowTree(benchmark::State& run) {
    // Two trees by turns: the model takes only a tree it does not show yet.
    const std::array<HierarchyNode, 2> trees{treeOf(run.range(0)), treeOf(run.range(0))};
    HierarchyTreeModel model;
    HierarchyTreeView view;
    view.setModel(&model);
    view.resize(600, 700);
    view.show();
    qsizetype turn = 0;
    for (auto _ : run) {
        model.setRoot(trees.at(turn++ % 2));
        benchmark::DoNotOptimize(view.grab());
        view.expandAll();
        benchmark::DoNotOptimize(view.grab());
    }
    run.counters["nodes"] = double(nodeCount(trees.front()));
    run.SetItemsProcessed(run.iterations() * run.range(0));
}

// Choosing history rows one after another: the state keeps sharing the list and the tree.
void BM_ChooseHistoryRow(benchmark::State& run) {
    LoadedHolder holder(run.range(0), 2000);
    const QList<RecipeHistory> revisions = *holder.state().recipeHistories;
    qsizetype index = 0;
    for (auto _ : run) {
        holder.selectRecipeHistory(revisions.at(index++ % revisions.size()));
        // Deliver the announcement; a receiver-only delivery would leave the queue growing.
        QCoreApplication::sendPostedEvents();
    }
}

// Choosing tree nodes one after another.
void BM_ChooseTreeNode(benchmark::State& run) {
    LoadedHolder holder(10'000, run.range(0));
    const QList<HierarchyNode> nodes = holder.state().hierarchyRoot->preorderTraversal();
    qsizetype index = 1;
    for (auto _ : run) {
        holder.selectHierarchyNode(nodes.at(index));
        index = index % (nodes.size() - 1) + 1;
        QCoreApplication::sendPostedEvents();
    }
}
// A choice in the table with the page's history panel following the holder: the table
// moves its highlight and resets nothing (the resets counter stays 0).
void BM_ChooseHistoryRowOnScreen(benchmark::State& run) {
    LoadedHolder holder(run.range(0), 2000);
    HistorySection section(holder);
    section.resize(600, 700);
    section.show();
    const QList<RecipeHistory> revisions = *holder.state().recipeHistories;
    qsizetype resets = 0;
    QObject::connect(section.tableModel(), &QAbstractItemModel::modelReset,
                     [&resets] { ++resets; });
    qsizetype index = 0;
    for (auto _ : run) {
        holder.selectRecipeHistory(revisions.at(index++ % revisions.size()));
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(section.grab());
    }
    run.counters["resets"] = double(resets);
}

// A choice in the tree with the page's tree panel following the holder.
void BM_ChooseTreeNodeOnScreen(benchmark::State& run) {
    LoadedHolder holder(10'000, run.range(0));
    HierarchySection section(holder);
    section.resize(600, 700);
    section.show();
    section.treeView()->expandAll();
    const QList<HierarchyNode> nodes = holder.state().hierarchyRoot->preorderTraversal();
    qsizetype resets = 0;
    QObject::connect(section.treeModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    qsizetype index = 1;
    for (auto _ : run) {
        holder.selectHierarchyNode(nodes.at(index));
        index = index % (nodes.size() - 1) + 1;
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(section.grab());
    }
    run.counters["resets"] = double(resets);
}
} // namespace

BENCHMARK(BM_ReadHistory)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRowTexts)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Trees of 200, 2,000 and 20,000 nodes: the step past 2,000 shows the growth once neither
// size fits the processor's caches.
BENCHMARK(BM_ParseTreeAnswerOnly)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTree)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RevisionBody)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OvenPreview)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowHistoryTable)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeModelTakesTree)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowTree)->Arg(200)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseHistoryRow)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseTreeNode)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseHistoryRowOnScreen)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChooseTreeNodeOnScreen)->Arg(200)->Arg(2'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    QApplication application(argc, argv);
    AppThemes::apply(application);
    return benchmark_main::run(argc, argv);
}
