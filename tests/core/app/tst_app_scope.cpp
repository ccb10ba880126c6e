/*
 * Checks that AppScope creates its holders lazily: none at construction, the same pointer on a
 * repeated look-up, and the created names listed afterwards.
 */
#include "tst_app_scope.h"

#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"

#include <QTest>

void TestAppScope::holdersAreCreatedOnFirstLookUpOnly() {
    AppScope scope;
    QVERIFY(scope.createdHolders().isEmpty());
    AppCubit* first = scope.appCubit();
    QCOMPARE(scope.appCubit(), first);
    scope.recipeCubit();
    QCOMPARE(scope.createdHolders(), QStringList({"AppCubit", "RecipeCubit"}));
}
