/*
 * Checks the feature holders through their states: the initial JSON text, the editing reset,
 * permission lookup, the choice of the current oven, list clearing, and JSON reading and writing.
 * The tests of holder operations drive a filled state in, call the operation and compare the whole
 * resulting state with an expected copy, so an unintended change to another field fails too. Where
 * emissions are counted, the spy is attached after the drive, or the filling would be counted as
 * well. Table rows carry type-specific work as std::function values, which lets one test body
 * serve many holder and state types.
 */
#include "tst_holder_states.h"

#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/dashboard/cubit/dashboard_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/features/system_settings/cubit/system_settings_cubit.h"
#include "core/features/user_event/cubit/user_event_cubit.h"
#include "core/features/users/cubit/user_cubit.h"
#include "driven_holder.h"
#include "sample_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using JsonWriter = std::function<QByteArray()>;
using Check = std::function<void()>;
// Makes the types known to Qt's meta type system, through which QTest stores column values and
// QFETCH reads them.
Q_DECLARE_METATYPE(JsonWriter)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {

// Default-constructs a holder and serialises the state it starts with. An instantiation takes no
// arguments, so a table row can store it as a JsonWriter, and the holder is built only when the
// test calls it.
template <typename Holder>
QByteArray initialJson() {
    return Holder().state().toJson().toJsonText();
}

// Drives the holder into a state that differs in every field, then resets it through the
// editing contract.
template <typename Holder>
void expectResetToInitial(typename DrivenHolder<Holder>::State changed) {
    DrivenHolder<Holder> holder;
    const auto initial = holder.state();
    // Guards the test itself: if the driven state equalled the initial one, the comparison after
    // the reset would pass even if the reset did nothing. It proves only that something differs,
    // so a field added to a state also has to be filled in its table row.
    QVERIFY(changed != initial);
    holder.drive(changed);
    QSignalSpy emitted(&holder, &CubitBase::stateChanged);
    // The call goes through the interface, so a holder used here must derive from EditableFeature
    // and the reset is exercised the way a caller knowing only that type would do it.
    EditableFeature& feature = holder;
    feature.resetEditing();
    QCOMPARE(emitted.count(), 1);
    QVERIFY(holder.state() == initial);
    // The state is already the initial one, so a second reset must not emit and the count stays at
    // 1.
    feature.resetEditing();
    QCOMPARE(emitted.count(), 1);
}

// The row id is 7 while the item's own id is 5, which keeps the two kinds of id distinguishable.
MenuRow filledMenuRow() {
    return MenuRow{.rowId = MenuRowId{7}, .item = sample::menuRow()};
}

// The selected, checked, expanded and visible entries all refer to the one listed row, so the
// state is consistent in itself.
CategoryRecipeState filledHierarchy() {
    const MenuRow row = filledMenuRow();
    return CategoryRecipeState{.items = {row},
                               .selectedItem = row,
                               .checkedItems = {row.rowId},
                               .expandedItems = {row.rowId},
                               .visibleItems = {row.rowId}};
}

// The selections agree with the loaded data: the selected node equals the tree's first child, and
// the selected history equals the one in the list.
MenuTransferState filledMenuTransferState() {
    const HierarchyNode tree = sample::menuTree();
    return MenuTransferState{.isLoading = true,
                             .isEditingEnabled = true,
                             .hierarchyRoot = tree,
                             .recipeHistories = QList<RecipeHistory>{sample::revision()},
                             .selectedRecipeHistory = sample::revision(),
                             .selectedHierarchyNode = tree.children.first(),
                             .errorMessage = "No selected recipe history"};
}

// Sets only the user and leaves the error and loading fields at their defaults, so permissions are
// the one thing that varies between logged-in states.
AuthCubitState loggedIn(const QStringList& permissions) {
    return AuthCubitState{.user = AuthenticatedUser{
                              .username = "anna", .token = "t0k3n", .permissions = permissions}};
}

// Id 2 appears twice, first as Beta and then as gamma, so a lookup has to choose between them. The
// selected oven starts as id 1, which makes a switch to id 2 visible.
OvenCubitState threeOvens() {
    return OvenCubitState{
        .ovens = {sample::oven(1, "alpha"), sample::oven(2, "Beta"), sample::oven(2, "gamma")},
        .selectedOven = sample::oven(1, "alpha"),
        .errorMessage = "Failed to request data with code 500",
        .isLoading = true};
}

// Goes through JSON text and a fresh parse, so the values must survive being written out, not
// merely sit in an object in memory. A state type used here needs toJson, a static fromJson whose
// result can hold an error, and an equality operator.
template <typename State>
void expectRoundTrip(const State& state) {
    const QJsonDocument document = QJsonDocument::fromJson(state.toJson().toJsonText());
    QVERIFY(document.isObject());
    const auto read = State::fromJson(document.object());
    // Has to come before value() is used; on failure it prints the reader's own error text.
    QVERIFY2(read.hasValue(), qPrintable(read.error()));
    QVERIFY(read.value() == state);
}

} // namespace

// The expected text is compared byte for byte, so key order and spacing count as much as values.
// Adding, renaming or moving a key in a state's output means updating its row.
void TestHolderStates::initialStates_data() {
    QTest::addColumn<JsonWriter>("write");
    QTest::addColumn<QByteArray>("expected");
    // Left without its closing brace so that rows can append their own keys. The dashboard and
    // system settings rows append the brace alone.
    const QByteArray lockOnly =
        R"({"errorMessage":null,"isLoading":false,"isEditingEnabled":false)";
    // A complete object, used twice in the menu editor row: under working and under resources.
    const QByteArray hierarchy =
        R"({"items":[],"selectedItem":null,"checkedItems":[],"expandedItems":[],"visibleItems":[]})";

    QTest::newRow("regions") << JsonWriter(initialJson<RegionsCubit>)
                             << lockOnly + R"(,"regions":[]})";
    QTest::newRow("retail chains")
        << JsonWriter(initialJson<RetailChainCubit>) << lockOnly + R"(,"retailChains":[]})";
    // The store state also has a dashboardData field, which gets no key in the text.
    QTest::newRow("stores") << JsonWriter(initialJson<StoreCubit>)
                            << QByteArray(R"({"errorMessage":null,"isLoading":false,)"
                                          R"("stores":[],"dashboardExports":[]})");
    QTest::newRow("user events") << JsonWriter(initialJson<UserEventCubit>)
                                 << QByteArray(R"({"errorMessage":null,"isLoading":false})");
    QTest::newRow("login") << JsonWriter(initialJson<AuthCubit>)
                           << QByteArray(R"({"errorMessage":null,"isLoading":false,"user":null})");
    QTest::newRow("ovens") << JsonWriter(initialJson<OvenCubit>)
                           << QByteArray(R"({"ovens":[],"selectedOven":null,"errorMessage":null,)"
                                         R"("isLoading":false})");
    // The data and downloadProgress fields have no keys here; the last test checks that they stay
    // out when filled.
    QTest::newRow("oven transfer")
        << JsonWriter(initialJson<OvenCommunicationCubit>)
        << QByteArray(R"({"errorMessage":null,"isLoading":false,"isCanceled":false,)"
                      R"("connectionError":null,"currentDataIndex":0,"connectionId":0,)"
                      R"("ovenId":null,"communicationType":""})");
    QTest::newRow("users") << JsonWriter(initialJson<UserCubit>)
                           << lockOnly + R"(,"users":[],"roles":[]})";
    QTest::newRow("recipes")
        << JsonWriter(initialJson<RecipeCubit>)
        << QByteArray(R"({"selectedRecipe":null,"selectedStep":null,"recipes":[],)"
                      R"("errorMessage":null,"recipeNameFilter":null,"isLoading":false,)"
                      R"("isEditingEnabled":false,"checkedItems":[],"constraints":[],)"
                      R"("changes":{"revisionName":"","recipes":[],"deleteIds":[]}})");
    QTest::newRow("menu editor")
        << JsonWriter(initialJson<CategoryCubit>)
        << R"({"working":)" + hierarchy + R"(,"resources":)" + hierarchy +
               R"(,"isLoading":false,"errorMessage":null,"dialogErrorMessage":null,)"
               R"("errorPayload":null,"isEditingEnabled":false,"currentAction":"none",)"
               R"("dragDropDestination":null})";
    QTest::newRow("menu transfer")
        << JsonWriter(initialJson<MenuTransferCubit>)
        << QByteArray(R"({"isLoading":false,"isEditingEnabled":false,"hierarchyRoot":null,)"
                      R"("recipeHistories":[],"selectedRecipeHistory":null,)"
                      R"("selectedHierarchyNode":null,"errorMessage":null})");
    QTest::newRow("oven settings")
        << JsonWriter(initialJson<OvenSettingsCubit>)
        << QByteArray(R"({"oven":null,"ovenSettings":null,"errorMessage":null,"isLoading":false})");
    QTest::newRow("dashboard") << JsonWriter(initialJson<DashboardCubit>) << lockOnly + "}";
    QTest::newRow("system settings")
        << JsonWriter(initialJson<SystemSettingsCubit>) << lockOnly + "}";
}

// Every field, its default and its key in one text: null for none, every key written.
void TestHolderStates::initialStates() {
    QFETCH(JsonWriter, write);
    QFETCH(QByteArray, expected);
    QCOMPARE(write(), expected);
}

// Each row names a holder type and a filled state for it. A holder belongs in this table only if
// its reset returns everything to the initial values; the menu transfer holder keeps its content
// and has its own test.
void TestHolderStates::resetEditingReturnsToTheInitialState_data() {
    QTest::addColumn<Check>("check");
    // The lambdas that use this text capture it by value, because they run after this function has
    // returned and a reference would dangle.
    const QString error = "INVALIDDATA";
    // Here recipes is driven to none, while the initial state holds an empty list, written as []
    // rather than null. The reset must bring the empty list back.
    QTest::newRow("recipes") << Check([=] {
        expectResetToInitial<RecipeCubit>(RecipeCubitState{
            .selectedRecipe = sample::recipe(),
            .selectedStep = sample::recipe().recipeSteps.first(),
            .recipes = std::nullopt,
            .errorMessage = "RECIPEANDCATEGORYLIMITERROR",
            .recipeNameFilter = "Piz",
            .isLoading = true,
            .isEditingEnabled = true,
            .checkedItems = {sample::recipe().deviceUuid},
            .changes = RecipeChanges{
                .revisionName = "draft", .recipes = {sample::recipe()}, .deleteIds = {4}}});
    });
    QTest::newRow("menu editor") << Check([=] {
        expectResetToInitial<CategoryCubit>(
            CategoryCubitState{.working = filledHierarchy(),
                               .resources = filledHierarchy(),
                               .isLoading = true,
                               .errorMessage = error,
                               .dialogErrorMessage = "maximumHierarchyDepthError",
                               .errorPayload = QVariantMap{{"depth", 3}},
                               .isEditingEnabled = true,
                               .currentAction = CategoryAction::editCategory,
                               .dragDropDestination = filledMenuRow()});
    });
    // For ovens the reset goes beyond the flags: the list and the current oven must be gone as
    // well, since a fresh holder has neither.
    QTest::newRow("ovens") << Check([] { expectResetToInitial<OvenCubit>(threeOvens()); });
    QTest::newRow("users") << Check([=] {
        expectResetToInitial<UserCubit>(UserState{.errorMessage = error,
                                                  .isLoading = true,
                                                  .isEditingEnabled = true,
                                                  .users = {sample::user()},
                                                  .roles = {sample::role()}});
    });
    QTest::newRow("dashboard") << Check([=] {
        expectResetToInitial<DashboardCubit>(
            DashboardState{.errorMessage = error, .isLoading = true, .isEditingEnabled = true});
    });
    QTest::newRow("retail chains") << Check([=] {
        expectResetToInitial<RetailChainCubit>(
            RetailChainState{.errorMessage = error,
                             .isLoading = true,
                             .isEditingEnabled = true,
                             .retailChains = {sample::retailChain()}});
    });
    QTest::newRow("system settings") << Check([=] {
        expectResetToInitial<SystemSettingsCubit>(SystemSettingsState{
            .errorMessage = error, .isLoading = true, .isEditingEnabled = true});
    });
    QTest::newRow("regions") << Check([=] {
        expectResetToInitial<RegionsCubit>(RegionsState{.errorMessage = error,
                                                        .isLoading = true,
                                                        .isEditingEnabled = true,
                                                        .regions = {sample::region()}});
    });
}

void TestHolderStates::resetEditingReturnsToTheInitialState() {
    QFETCH(Check, check);
    // A failing QVERIFY or QCOMPARE returns only from the function it stands in, so code placed
    // after this call would still run after a failure.
    check();
}

// The tree, histories, selections, error text and loading flag survive this reset; just
// isEditingEnabled turns false. The expected state is a copy of the driven one with that single
// flag changed.
void TestHolderStates::menuTransferResetOnlyLocksThePage() {
    DrivenHolder<MenuTransferCubit> holder;
    const MenuTransferState filled = filledMenuTransferState();
    holder.drive(filled);
    QSignalSpy emitted(&holder, &CubitBase::stateChanged);

    holder.resetEditing();
    MenuTransferState locked = filled;
    locked.isEditingEnabled = false;
    QVERIFY(holder.state() == locked);
    QCOMPARE(emitted.count(), 1);

    // The page is already locked, so the repeated call changes nothing and must not emit.
    holder.resetEditing();
    QCOMPARE(emitted.count(), 1);
}

// Together the rows demand a case-sensitive match of a whole entry. With regions.screen.view held,
// the shorter regions.screen, the longer regions.screen.view.all and the capitalised
// Regions.screen.view are all refused.
void TestHolderStates::verifyPermission_data() {
    QTest::addColumn<std::optional<QStringList>>("permissions"); // none: nobody logged in
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("granted");
    const QStringList held{"regions.screen.view", "recipe.screen.lockToggle"};
    // Means no user at all, which is a different case from a logged-in user with an empty
    // permission list; both have rows and both are refused.
    const auto nobody = std::optional<QStringList>();

    QTest::newRow("nobody logged in") << nobody << "regions.screen.view" << false;
    QTest::newRow("nobody logged in, empty text") << nobody << "" << false;
    // The streamed value must have exactly the column's type, so the list is wrapped;
    // std::optional(held) deduces std::optional<QStringList>.
    QTest::newRow("exact entry") << std::optional(held) << "recipe.screen.lockToggle" << true;
    QTest::newRow("view does not unlock")
        << std::optional(held) << "regions.screen.lockToggle" << false;
    QTest::newRow("prefix of an entry") << std::optional(held) << "regions.screen" << false;
    QTest::newRow("suffix of an entry") << std::optional(held) << "screen.view" << false;
    QTest::newRow("entry within the text")
        << std::optional(held) << "regions.screen.view.all" << false;
    QTest::newRow("other case") << std::optional(held) << "Regions.screen.view" << false;
    QTest::newRow("empty text") << std::optional(held) << "" << false;
    QTest::newRow("no permissions") << std::optional(QStringList()) << "users.screen.view" << false;
    // Two blanks in the login answer leave an empty entry, which the empty text then matches.
    QTest::newRow("empty entry from a double blank")
        << std::optional(AuthenticatedUser::computePermissions("users.screen.view  x")) << ""
        << true;
}

void TestHolderStates::verifyPermission() {
    QFETCH(std::optional<QStringList>, permissions);
    QFETCH(QString, asked);
    QFETCH(bool, granted);
    // Without a list the state stays at its default, with no user. An empty list still produces a
    // logged-in user.
    const AuthCubitState state = permissions ? loggedIn(*permissions) : AuthCubitState{};
    QCOMPARE(state.verifyPermission(asked), granted);
}

// Ids need not be unique in the list: asking for 2 selects Beta and never reaches gamma. The error
// text and the loading flag must stay as driven, and the change is emitted once.
void TestHolderStates::updateCurrentOvenPicksTheFirstOvenWithThatId() {
    DrivenHolder<OvenCubit> holder;
    holder.drive(threeOvens());
    QSignalSpy emitted(&holder, &CubitBase::stateChanged);

    holder.updateCurrentOven(2);

    OvenCubitState expected = threeOvens();
    expected.selectedOven = sample::oven(2, "Beta");
    QVERIFY(holder.state() == expected);
    QCOMPARE(emitted.count(), 1);
}

// An id that matches no oven must leave the previous selection, alpha, in place rather than clear
// it, and must not emit.
void TestHolderStates::updateCurrentOvenWithAnUnlistedIdChangesNothing() {
    DrivenHolder<OvenCubit> holder;
    OvenCubitState listed = threeOvens();
    Oven unsaved = sample::oven(9, "new");
    // Only the oven's own id is removed; its settings still carry ovenId 9. Asking for 9 thus
    // shows that the lookup compares the oven's id and not the one in its settings.
    unsaved.id = std::nullopt;
    listed.ovens.append(unsaved);
    holder.drive(listed);
    QSignalSpy emitted(&holder, &CubitBase::stateChanged);

    holder.updateCurrentOven(9);
    // Asking for 0 shows that an oven without an id is not treated as having id 0.
    holder.updateCurrentOven(0);

    QVERIFY(holder.state() == listed);
    QCOMPARE(emitted.count(), 0);
}

// The two clear operations differ in what else they touch: clearRetailChains leaves isLoading
// true, whereas clearStores also switches it off. Both keep the error text.
void TestHolderStates::clearingAListKeepsTheRestOfTheState() {
    DrivenHolder<RetailChainCubit> chains;
    const RetailChainState filledChains{.errorMessage = "NODATAFOUND",
                                        .isLoading = true,
                                        .isEditingEnabled = true,
                                        .retailChains = {sample::retailChain()}};
    chains.drive(filledChains);
    chains.clearRetailChains();
    RetailChainState noChains = filledChains;
    noChains.retailChains.clear();
    QVERIFY(chains.state() == noChains);

    DrivenHolder<StoreCubit> stores;
    const Store store{.id = 4, .name = "Main Street"};
    const DashboardExport row{.storeId = 4, .numberOfAttempts = 7};
    // The export and the dashboardData entry both refer to store 4, so the comparison shows that
    // they remain even after the store itself has left the list.
    const StoreCubitState filledStores{
        .errorMessage = "Failed to request data with code 503",
        .isLoading = true,
        .stores = {store},
        .dashboardExports = {row},
        .dashboardData = {{4, DashboardStoreEntry{{"store", store}, {"export", row}}}}};
    stores.drive(filledStores);
    stores.clearStores();
    StoreCubitState noStores = filledStores;
    noStores.stores.clear();
    // Clearing the stores also ends loading, so the expected copy needs this change besides the
    // empty list.
    noStores.isLoading = false;
    QVERIFY(stores.state() == noStores);
}

// Each row picks another state type. Fields a row leaves out keep their defaults, so the round
// trip also covers reading back null and false, as in the editing lock row, which has no error
// text.
void TestHolderStates::jsonRoundTrip_data() {
    QTest::addColumn<Check>("check");
    QTest::newRow("ovens with a current oven") << Check([] { expectRoundTrip(threeOvens()); });
    QTest::newRow("oven settings being edited") << Check([] {
        const Oven oven = sample::oven(5, "Front");
        // The dereference is valid because the sample oven is built with settings. It makes a
        // copy, so the edit below leaves the oven's own settings alone and the state carries both
        // versions, which must each be read back.
        OvenSettings edited = *oven.ovenSettings;
        edited.loudness = 3;
        expectRoundTrip(OvenSettingsCubitState{.oven = oven, .ovenSettings = edited});
    });
    QTest::newRow("users with roles") << Check([] {
        expectRoundTrip(UserState{.errorMessage = "INVALIDDATA",
                                  .isEditingEnabled = true,
                                  .users = {sample::user()},
                                  .roles = {sample::role(), Role{.id = 5, .name = "Clerk"}}});
    });
    QTest::newRow("editing lock") << Check(
        [] { expectRoundTrip(SystemSettingsState{.isEditingEnabled = true}); });
    QTest::newRow("failed post") << Check([] {
        expectRoundTrip(UserEventCubitState{.errorMessage = "Failed to request data with code 502",
                                            .isLoading = true});
    });
}

void TestHolderStates::jsonRoundTrip() {
    QFETCH(Check, check);
    check();
}

// A value of the wrong kind fails the read instead of being converted, whereas a missing key is
// accepted. The error has to name the offending key so that a bad document can be traced.
void TestHolderStates::jsonReadRejectsAFlagOfTheWrongKind() {
    const auto read =
        OvenCubitState::fromJson(QJsonObject{{"ovens", QJsonArray()}, {"isLoading", "yes"}});
    QVERIFY(!read.hasValue());
    QVERIFY2(read.error().contains("isLoading"), qPrintable(read.error()));

    // The number 7 stands where an oven object belongs; the error must name the outer key,
    // selectedOven, although the failure concerns a nested record.
    const auto badOven = OvenCubitState::fromJson(QJsonObject{{"selectedOven", 7}});
    QVERIFY(!badOven.hasValue());
    QVERIFY2(badOven.error().contains("selectedOven"), qPrintable(badOven.error()));

    // An empty object is valid input: the fields take their defaults and the result equals a
    // default-constructed state.
    const auto missingFlags = DashboardState::fromJson(QJsonObject{});
    QVERIFY(missingFlags.hasValue());
    QVERIFY(missingFlags.value() == DashboardState{});
}

// Checks selected keys in the written text instead of reading the states back, with one block each
// for the menu, login and transfer states.
void TestHolderStates::writeOnlyStatesWriteSetsActionsAndPayloads() {
    CategoryCubitState menu;
    menu.working.checkedItems = {MenuRowId{7}, MenuRowId{12}, MenuRowId{3}};
    menu.currentAction = CategoryAction::ovenPreview;
    menu.errorPayload = QVariantMap{{"depth", 3}};
    const QJsonObject menuJson = QJsonDocument::fromJson(menu.toJson().toJsonText()).object();
    // The ids go in as 7, 12, 3 and must come out in ascending numeric order, which keeps the text
    // stable whatever order the set holds them in. Sorting them as text would put 12 first.
    QCOMPARE(menuJson["working"]["checkedItems"].toArray(), (QJsonArray{3, 7, 12}));
    // The action is written under its enumerator's name, so renaming the enumerator would change
    // the JSON.
    QCOMPARE(menuJson["currentAction"].toString(), QString("ovenPreview"));
    QCOMPARE(menuJson["errorPayload"].toObject(), (QJsonObject{{"depth", 3}}));

    const AuthCubitState login = loggedIn({"users.screen.view"});
    const QJsonObject loginJson = QJsonDocument::fromJson(login.toJson().toJsonText()).object();
    // Comparing with the user's own toJson ties the nested object to that writer without repeating
    // its keys here. The user is present because loggedIn sets it.
    QCOMPARE(loginJson["user"].toObject(), login.user->toJson().toJsonObject());

    OvenCommunicationState transfer;
    transfer.data = {"payload-1", "payload-2"};
    transfer.downloadProgress = 40;
    transfer.ovenId = 7;
    transfer.communicationType = "RECIPESET";
    const QJsonObject transferJson =
        QJsonDocument::fromJson(transfer.toJson().toJsonText()).object();
    // Both fields were filled above, so their absence comes from the writer leaving them out and
    // not from default values.
    QVERIFY(!transferJson.contains("data"));
    QVERIFY(!transferJson.contains("downloadProgress"));
    QCOMPARE(transferJson["ovenId"].toInt(), 7);
    // The index is zero-based: two payloads give 1.
    QCOMPARE(transfer.lastDataIndex(), 1);
}
