// One step edit on the recipe page: the command, the repair, the new state, and the recipe
// list and the oven preview with its settings panels brought up to date and painted, on a
// short and a long recipe list. The list follows the edit row by row, so both should cost
// about the same.
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "support/benchmark_main.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>

#include <benchmark/benchmark.h>

namespace {
// Lets the benchmark set up the state that a download leaves.
class PreparedRecipeCubit : public RecipeCubit {
public:
    void prepare(RecipeCubitState state) { emitState(std::move(state)); }
};

RecipeStep step(qint64 id, qint64 number, qint64 time, qint64 convection) {
    return RecipeStep{.id = id,
                      .stepNumber = number,
                      .cookingTime = time,
                      .fanSpeed = 100,
                      .convectionOven = convection,
                      .sequence = 1,
                      .deviceUuid = QStringLiteral("step-%1").arg(id)};
}

QList<Recipe> recipes(qsizetype count) {
    QList<Recipe> list;
    list.reserve(count);
    for (qint64 id = 1; id <= count; ++id) {
        list.append(Recipe{.id = id,
                           .name = QStringLiteral("Recipe %1").arg(id),
                           .number = id,
                           .color = QStringLiteral("Blue"),
                           .deviceUuid = QStringLiteral("recipe-%1").arg(id),
                           .recipeSteps = {step(3 * id, 1, 120, 200), step(3 * id + 1, 2, 60, 180),
                                           step(3 * id + 2, 3, 30, 0)}});
    }
    return list;
}

void BM_StepEditOnThePage(benchmark::State& run) {
    const QList<Recipe> list = recipes(run.range(0));
    PreparedRecipeCubit cubit;
    OvenSettingsCubit ovenSettings;
    cubit.prepare(RecipeCubitState{.recipes = list, .isEditingEnabled = true});

    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* recipeList = new RecipeList(cubit, false, &window);
    auto* content = new RecipeContent(cubit, ovenSettings, false, &window);
    row->addWidget(recipeList);
    row->addWidget(content, 1);
    window.resize(1400, 900);
    window.show();
    // The edited recipe sits in the middle of the list, scrolled into view.
    const Recipe& edited = list.at(list.size() / 2);
    cubit.selectRecipe(edited.deviceUuid);
    recipeList->view()->scrollTo(
        recipeList->model()->index(recipeList->model()->rowOf(edited.deviceUuid)));
    emit content->ovenPanel()->titleTapped();
    QApplication::processEvents();

    bool up = true;
    for (auto _ : run) {
        cubit.updateSelectedStep(SetConvection{up ? ConvectionOptionValue::increment
                                                  : ConvectionOptionValue::decrement});
        up = !up;
        QApplication::processEvents();
    }
    run.counters["rows"] = double(recipeList->model()->rowCount());
}

} // namespace

BENCHMARK(BM_StepEditOnThePage)->Arg(50)->Arg(5'000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppThemes::apply(application);
    return benchmark_main::run(argc, argv);
}
