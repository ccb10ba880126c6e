/*
 * Checks that language and current route live side by side in one state, and that choosing a
 * language is announced only when it changes. Each test builds its own AppCubit, so none depends
 * on another's state.
 */
#include "tst_app_cubit.h"

#include "core/app/cubit/app_cubit.h"

#include <QSignalSpy>
#include <QTest>

void TestAppCubit::startsInEnglishWithNoRoute() {
    AppCubit cubit;
    QCOMPARE(cubit.state().languageCode(), QString("en"));
    QCOMPARE(cubit.state().currentRoute, QString());
    QCOMPARE(cubit.state().toString(), QString("AppCubitState(locale: en, currentRoute: )"));
}

void TestAppCubit::changeKeepsRouteAndSetCurrentPathKeepsLocale() {
    AppCubit cubit;
    cubit.setCurrentPath(QString("home"));
    cubit.change("sv");
    QCOMPARE(cubit.state().languageCode(), QString("sv"));
    QCOMPARE(cubit.state().currentRoute, QString("home"));
    cubit.setCurrentPath(QString("recipes"));
    QCOMPARE(cubit.state().languageCode(), QString("sv"));
    QCOMPARE(cubit.state().toString(), QString("AppCubitState(locale: sv, currentRoute: recipes)"));
}

void TestAppCubit::choosingTheCurrentLanguageAgainEmitsNothing() {
    AppCubit cubit;
    QSignalSpy spy(&cubit, &CubitBase::stateChanged);
    cubit.change("en");
    // A new cubit is already at "en", so this is no change; of the two "ja" calls below, only the
    // first emits.
    QCOMPARE(spy.count(), 0);
    cubit.change("ja");
    cubit.change("ja");
    QCOMPARE(spy.count(), 1);
}

void TestAppCubit::missingPathStoresEmptyText() {
    AppCubit cubit;
    cubit.change("de");
    cubit.setCurrentPath(QString("support"));
    // A missing path replaces "support" with an empty string instead of leaving the old route in
    // place.
    cubit.setCurrentPath(std::nullopt);
    QCOMPARE(cubit.state().currentRoute, QString());
    QCOMPARE(cubit.state().languageCode(), QString("de"));
}
