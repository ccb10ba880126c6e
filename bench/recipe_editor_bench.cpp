// One step edit of the recipe editor (command, repair, new state) on short and long recipe
// lists, and the validator over many recipes beside a loop that only copies them.
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_validator.h"
#include "support/benchmark_main.h"

#include <benchmark/benchmark.h>

namespace {
// Lets the benchmark set up a state as a download or an import would leave it.
class PreparedRecipeCubit : public RecipeCubit {
public:
    void prepare(RecipeCubitState state) { emitState(std::move(state)); }
};

RecipeStep step(qint64 number, qint64 time, qint64 microwave, qint64 convection, qint64 grill) {
    return RecipeStep{.id = number,
                      .stepNumber = number,
                      .cookingTime = time,
                      .microwavePower = microwave,
                      .fanSpeed = 100,
                      .convectionOven = convection,
                      .grill = grill,
                      .sequence = 1,
                      .deviceUuid = QStringLiteral("step-%1").arg(number)};
}

// Varied steps, so that the rules take their different branches.
Recipe recipe(qint64 id) {
    return Recipe{.id = id,
                  .name = QStringLiteral("Recipe %1").arg(id),
                  .number = id,
                  .color = QStringLiteral("Blue"),
                  .deviceUuid = QStringLiteral("recipe-%1").arg(id),
                  .recipeSteps = {step(1, 60 + id % 200, (id % 3) * 300, 180, 0),
                                  step(2, id % 2 * 45, 0, 200, id % 3), step(3, 30, 500, 0, 0)}};
}

QList<Recipe> recipes(qsizetype count) {
    QList<Recipe> list;
    list.reserve(count);
    for (qsizetype id = 1; id <= count; ++id)
        list.append(recipe(id));
    return list;
}

// Fan up and down in turn, so that every edit gives a new state.
void stepEdit(benchmark::State& run, bool everyRecipeChanged) {
    const QList<Recipe> list = recipes(run.range(0));
    PreparedRecipeCubit cubit;
    RecipeCubitState state{.recipes = list};
    if (everyRecipeChanged)
        state.changes.recipes = list;
    cubit.prepare(state);
    // Near the middle, with the same steps on either list length (the steps repeat every
    // 600 ids), so that only the list differs.
    const qsizetype edited = (list.size() / 2 / 600) * 600 + 25;
    cubit.selectRecipe(list.at(edited - 1).deviceUuid);
    bool up = true;
    for (auto _ : run) {
        cubit.updateSelectedStep(
            SetFanSpeed{up ? FanSpeedOptionValue::decrement : FanSpeedOptionValue::increment});
        up = !up;
        benchmark::DoNotOptimize(cubit.state().constraints);
    }
}

void BM_StepEdit(benchmark::State& run) {
    stepEdit(run, false);
}

void BM_StepEditEveryRecipeChanged(benchmark::State& run) {
    stepEdit(run, true);
}

void BM_Validate10000(benchmark::State& run) {
    const QList<Recipe> list = recipes(10'000);
    const RecipeValidator validator;
    for (auto _ : run) {
        for (const Recipe& recipe : list)
            benchmark::DoNotOptimize(validator.validate(recipe));
    }
    run.SetItemsProcessed(run.iterations() * list.size());
}

void BM_Copy10000(benchmark::State& run) {
    const QList<Recipe> list = recipes(10'000);
    for (auto _ : run) {
        for (const Recipe& recipe : list) {
            Recipe copy = recipe;
            benchmark::DoNotOptimize(copy);
        }
    }
    run.SetItemsProcessed(run.iterations() * list.size());
}
} // namespace

BENCHMARK(BM_StepEdit)->Arg(50)->Arg(5'000);
BENCHMARK(BM_StepEditEveryRecipeChanged)->Arg(50)->Arg(5'000);
BENCHMARK(BM_Validate10000);
BENCHMARK(BM_Copy10000);

int main(int argc, char** argv) {
    benchmark_main::holdAllocatorSteady();
    return benchmark_main::run(argc, argv);
}
