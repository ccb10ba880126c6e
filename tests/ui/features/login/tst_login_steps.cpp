/*
 * Drives the login page from typed credentials to the oven frame against a fake back-end, checking
 * the requests, the stored choices and the widgets on the way. Step 0 is the login form, 1 the
 * regions, 2 the retail chains and 3 the stores; a login may skip steps. Next on steps 1 and 2
 * logs in again with a narrower scope, while Next on step 3 loads the ovens and puts the frame
 * above the login page. Back-end data and scripted answers must be in place before the action that
 * asks for them. Answers arrive through the event loop, so the QTRY_ macros wait for a state and
 * the plain ones check what must already hold then.
 */
#include "tst_login_steps.h"

void TestLoginSteps::singleStoreLoginOpensTheFrame() {
    QJsonArray ovens = m_backend->collection("Ovens");
    // Added last and in lower case, yet expected first below: a comparison by character code would
    // put "apple oven" behind "Bakery corner" and "Front counter", because lower-case letters come
    // after capitals. The expected order therefore holds only if the ovens are sorted without
    // regard to case.
    ovens.append(withFields(ovens.at(0).toObject(), {{"id", 9}, {"name", "apple oven"}}));
    m_backend->setCollection("Ovens", ovens);
    LoginWorld world(*m_backend);
    type(world.form(), "store", "store", true);
    // Taken after the form is filled in and before the press, so the comparison further down
    // covers what the login itself writes. A login that asks for no choice must leave the stored
    // choices as they were.
    const AppDataIsar before = appData();
    button(world.form(), "loginButton")->click();
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    QCOMPARE(world.view()->currentStep(), 0);

    const QStringList lines = world.requestsBeforeFrame;
    // Keeps what follows the login request and compares the whole remainder, so one more request
    // before the frame opens, such as a region load, fails the test just as a missing oven load
    // does.
    QCOMPARE(lines.mid(lines.indexOf("POST /Users/login") + 1), QStringList{"GET /Ovens"});
    QStringList names;
    for (const Oven& oven : world.scope.ovenCubit()->state().ovens)
        names << oven.name;
    QCOMPARE(names, QStringList({"apple oven", "Bakery corner", "Front counter"}));
    // The selection follows the sorted list and not the order of the back-end, where this oven
    // comes last.
    QCOMPARE(world.scope.ovenCubit()->state().selectedOven->name, QString("apple oven"));
    QCOMPARE(appData(), before);
    // Nothing typed stays in the login page below the frame.
    QCOMPARE(world.stack->paths(), QStringList({"/login", "/oven"}));
    QVERIFY(!world.view()->remembersCredentials());
    QVERIFY(world.form());
    QCOMPARE(field(world.form(), "passwordInput")->text(), QString());
    QCOMPARE(field(world.form(), "usernameInput")->text(), QString());
}

// Covers the gap between the login answer and the opening of the frame: the login state no longer
// counts as loading there, so the form has to stay locked through its own submitting state.
void TestLoginSteps::singleStoreLoginAllowsNoSecondPress() {
    // The ovens answer late, so the handler is still running once the login has answered.
    m_backend->script("GET", "/Ovens",
                      FakeResponse::json(200, m_backend->collection("Ovens")).withDelay(400));
    LoginWorld world(*m_backend);
    LoginForm* form = world.form();
    QPushButton* login = button(form, "loginButton");
    type(form, "store", "store", true);
    login->click();
    QVERIFY(!login->isEnabled());
    // Once the oven request is out, the login answer has been dealt with, and the 400 ms delay
    // keeps the handler waiting. The user is set and isLoading is false, so a lock tied to
    // isLoading alone would already have opened again.
    QTRY_COMPARE(m_backend->requestsTo("GET", "/Ovens").size(), 1);
    QVERIFY(world.scope.authCubit()->state().user);
    QVERIFY(!world.scope.authCubit()->state().isLoading);

    QVERIFY(login->isVisible());
    QVERIFY(!login->isEnabled());
    QVERIFY(form->isSubmitting());
    // A click on a disabled QPushButton does nothing. Return in the password field is tried as
    // well, because a disabled button does not by itself stop a submit that starts from the field.
    login->click();
    QTest::keyClick(field(form, "passwordInput"), Qt::Key_Return);
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    // Counted after the frame has opened, so a second login or oven load started by the extra
    // presses would show up here, and a second frame in the paths below.
    QCOMPARE(m_backend->requestsTo("POST", "/Users/login").size(), 1);
    QCOMPARE(m_backend->requestsTo("GET", "/Ovens").size(), 1);
    QCOMPARE(world.stack->paths(), QStringList({"/login", "/oven"}));
    QVERIFY(!form->isSubmitting());
}

// The rows fix the order in which a step is picked. The region lock wins over everything; then a
// retail-chain lock or a missing chain leads to step 2; then a store lock or a missing store leads
// to step 3; otherwise the frame opens. The list is shown where the user holds the lock of the
// step he lands on, and a step reached only because an id is missing offers no list.
void TestLoginSteps::loginLandsOnItsStep_data() {
    QTest::addColumn<QString>("permissions");
    QTest::addColumn<QJsonObject>("fields");
    QTest::addColumn<int>("step");             // 0 with the frame
    QTest::addColumn<QString>("path");         // what the window shows then
    QTest::addColumn<QString>("firstRequest"); // the load that follows the login
    QTest::addColumn<bool>("listShown");       // else the step offers only to log out
    const QJsonObject storeAndChain{{"storeId", 1}, {"retailChainId", 1}};
    const QJsonObject withoutChain{{"storeId", 1}, {"retailChainId", QJsonValue::Null}};
    const QJsonObject withoutStore{{"storeId", QJsonValue::Null}, {"retailChainId", 1}};
    const QString regions = "regions.screen.lockToggle";
    const QString chains = "retailChains.screen.lockToggle";
    const QString stores = "dashboard.screen.lockToggle";
    const QString recipes = "recipe.screen.lockToggle";
    QTest::newRow("region lock") << regions << storeAndChain << 1 << "/login"
                                 << "GET /Region" << true;
    // The permissions are one string separated by spaces, and the region lock stands last in it.
    // Landing on step 1 shows that the order of the steps decides, not the order of the
    // permissions or the missing store.
    QTest::newRow("every lock, the region first")
        << stores + ' ' + chains + ' ' + regions << withoutStore << 1 << "/login"
        << "GET /Region" << true;
    QTest::newRow("retail chain lock") << chains << storeAndChain << 2 << "/login"
                                       << "GET /RetailChain" << true;
    QTest::newRow("retail chain and store locks")
        << stores + ' ' + chains << storeAndChain << 2 << "/login"
        << "GET /RetailChain" << true;
    QTest::newRow("no retail chain") << recipes << withoutChain << 2 << "/login"
                                     << "GET /RetailChain" << false;
    // The missing chain outranks the store lock: the user lands on step 2 instead of 3, and as he
    // lacks the chain lock he sees no list there.
    QTest::newRow("store lock without retail chain") << stores << withoutChain << 2 << "/login"
                                                     << "GET /RetailChain" << false;
    QTest::newRow("store lock") << stores << storeAndChain << 3 << "/login"
                                << "GET /Stores" << true;
    QTest::newRow("no store") << recipes << withoutStore << 3 << "/login"
                              << "GET /Stores" << false;
    // The last value has no effect in this row, because the variant is compared only for steps
    // other than 0.
    QTest::newRow("single store") << recipes << storeAndChain << 0 << "/oven/home"
                                  << "GET /Ovens" << false;
}

void TestLoginSteps::loginLandsOnItsStep() {
    QFETCH(QString, permissions);
    QFETCH(QJsonObject, fields);
    QFETCH(int, step);
    QFETCH(QString, path);
    QFETCH(QString, firstRequest);
    QFETCH(bool, listShown);
    addUser("chef", permissions, fields);
    LoginWorld world(*m_backend);
    logIn(world, "chef", "chef");
    // The two waits complement each other. In the rows that stop at a step the path stays
    // "/login", so the step is what has to be waited for; in the single-store row the step stays 0
    // and the path changes.
    QTRY_COMPARE(world.router.currentPath(), path);
    QTRY_COMPARE(world.view()->currentStep(), step);
    // Filtering by the token of this login leaves out requests made without it, such as the login
    // itself, so the first line left is the load that the landing step started.
    const QString token = world.scope.authCubit()->state().user->token;
    // Waits until the load has been asked for at all; the next line then checks that nothing else
    // was asked before it.
    QTRY_VERIFY(requestLinesWith(*m_backend, token).contains(firstRequest));
    QCOMPARE(requestLinesWith(*m_backend, token).constFirst(), firstRequest);
    // Landing on a step needs no second login. That request belongs to Next on the region and
    // retail-chain steps.
    QVERIFY(m_backend->requestsTo("POST", "/Users/adminlogin").isEmpty());
    // Every load the login started has finished; none is left for the next test.
    QTRY_VERIFY(!world.scope.regionsCubit()->state().isLoading &&
                !world.scope.retailChainCubit()->state().isLoading &&
                !world.scope.storeCubit()->state().isLoading &&
                !world.scope.ovenCubit()->state().isLoading);
    if (step != 0)
        QCOMPARE(world.selectForm()->variant(),
                 listShown ? SelectForm::Variant::List : SelectForm::Variant::NoPermission);
}

void TestLoginSteps::nextFollowsTheReLogin_data() {
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<qint64>("chosenId");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("toStep");
    QTest::addColumn<QStringList>("listed"); // on the step shown then
    // Names are compared in this order, which is not alphabetical. "Far North" belongs to the far
    // scope that the test seeds before it logs in.
    const QStringList allRegions{"North", "South", "Far North"};
    const QStringList southChains{"FreshMart", "BakeHouse"};
    // The ids are written as qint64(2) because Qt Test checks the type of each value against its
    // column: a plain 2 would be an int and stop the run at this row.
    QTest::newRow("region") << 1 << qint64(2) << false << 2 << southChains;
    QTest::newRow("region refused") << 1 << qint64(2) << true << 1 << allRegions;
    // An id cut down to 32 bits anywhere between the list, the query, the stored choice and the
    // session would turn into another number, and one of the comparisons in the test would fail.
    QTest::newRow("region id beyond 32 bits")
        << 1 << farRegionId << false << 2 << QStringList{"Polar Foods"};
    QTest::newRow("retail chain") << 2 << qint64(2) << false << 3
                                  << QStringList{"BakeHouse Schwabing"};
    QTest::newRow("retail chain refused") << 2 << qint64(2) << true << 2 << southChains;
}

// Next on the region and retail-chain steps logs in again for the chosen scope; a refusal
// keeps the step as it was and shows nothing.
void TestLoginSteps::nextFollowsTheReLogin() {
    QFETCH(int, fromStep);
    QFETCH(qint64, chosenId);
    QFETCH(bool, refused);
    QFETCH(int, toStep);
    QFETCH(QStringList, listed);
    seedFarScope(*m_backend);
    LoginWorld world(*m_backend);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    // The retail-chain step is reached the way a user gets there, by choosing region 2 first,
    // which is why the expected chains are those of the South region.
    if (fromStep == 2) {
        choose(world.selectForm(), 2);
        goOnTo(world, 2);
    }
    // Scripted only now, because reaching the retail-chain step takes a re-login through the same
    // path. Set up earlier, the 401 would refuse the region and the test would never get to step
    // 2.
    if (refused)
        m_backend->script("POST", "/Users/adminlogin",
                          FakeResponse::json(401, QJsonObject{{"message", "UNAUTHORIZED"}}));
    const std::optional<AuthenticatedUser> userBefore = world.scope.authCubit()->state().user;
    const AppDataIsar choicesBefore = appData();
    // Starting from step 2, the region's re-login has already been counted, so the check below
    // compares with the number before the press instead of a fixed 1.
    const qsizetype reLogins = m_backend->requestsTo("POST", "/Users/adminlogin").size();
    QWidget* stepBefore = world.view()->currentStepWidget();
    choose(world.selectForm(), chosenId);
    button(world.selectForm(), "nextButton")->click();

    QTRY_COMPARE(m_backend->requestsTo("POST", "/Users/adminlogin").size(), reLogins + 1);
    const QUrlQuery query(
        QString::fromLatin1(m_backend->requestsTo("POST", "/Users/adminlogin").last().rawQuery));
    QCOMPARE(query.queryItemValue(fromStep == 1 ? "regionId" : "retailChainId"),
             QString::number(chosenId));
    // In the refused rows the expected step equals the current one, so waiting for the step would
    // succeed before the answer is in. The end of loading is what shows that the refusal has been
    // handled.
    QTRY_VERIFY(!world.scope.authCubit()->state().isLoading);
    QTRY_COMPARE(world.view()->currentStep(), toStep);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    QCOMPARE(entryNames(world.selectForm()), listed);
    const AppDataIsar choices = appData();
    if (refused) {
        // The same widget, not merely the same step number: a rebuilt step would lose the chosen
        // entry, which is checked next. The earlier user, the stored choices and an empty error
        // message complete the picture of a refusal without effects.
        QCOMPARE(world.view()->currentStepWidget(), stepBefore);
        QCOMPARE(world.selectForm()->chosenId(), std::optional(chosenId));
        QCOMPARE(world.scope.authCubit()->state().user, userBefore);
        QCOMPARE(world.scope.authCubit()->state().errorMessage, std::nullopt);
        QCOMPARE(choices, choicesBefore);
        return;
    }
    const char* scopeKey = fromStep == 1 ? "regionId" : "retailChainId";
    // Just the choice made on this step is compared: region 2 from step 1 must be in
    // selectedRegionId, chain 2 from step 2 in selectedRetailChainId.
    QCOMPARE(fromStep == 1 ? choices.selectedRegionId : choices.selectedRetailChainId, chosenId);
    // The login now holds the token of the session narrowed to the chosen scope.
    const QJsonObject session = m_backend->collection("Sessions").last().toObject();
    // The back-end appends a session for each login, so the last one belongs to the re-login.
    // Comparing its token with the one in the login state shows that later requests use the
    // narrowed session and not the first, wider one.
    QCOMPARE(session.value(scopeKey).toInteger(), chosenId);
    QCOMPARE(world.scope.authCubit()->state().user->token, session.value("token").toString());
    if (chosenId == farRegionId)
        picture(world.stack, "login_desktop_step2_far_region");
}

void TestLoginSteps::fullScopeLoginWalksThroughTheSteps_data() {
    QTest::addColumn<qint64>("regionId");
    QTest::addColumn<qint64>("retailChainId");
    QTest::addColumn<qint64>("storeId");
    QTest::addColumn<QString>("oven");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("pictures");
    QTest::newRow("demo ids") << qint64(2) << qint64(1) << qint64(2) << "Snack bar" << desktopSize
                              << "login_desktop";
    // Each std::tuple deduces to const char*, QSize, const char*. The three must have the same
    // type, or the braced list could not be looped over.
    for (const auto& [tag, size, pictures] :
         {std::tuple{"ids beyond 32 bits", desktopSize, "login_desktop_far"},
          std::tuple{"ids beyond 32 bits, 800 by 600", smallDesktopSize,
                     "login_desktop_800x600_far"},
          std::tuple{"ids beyond 32 bits, mobile", mobileSize, "login_mobile_far"}})
        QTest::newRow(tag) << farRegionId << farRetailChainId << farStoreId << "Polar oven" << size
                           << QString(pictures);
}

// Walks all three choices and then checks them in four places: the re-login queries, the app data,
// the user row in the database and the login state in memory.
void TestLoginSteps::fullScopeLoginWalksThroughTheSteps() {
    QFETCH(qint64, regionId);
    QFETCH(qint64, retailChainId);
    QFETCH(qint64, storeId);
    QFETCH(QString, oven);
    QFETCH(QSize, size);
    QFETCH(QString, pictures);
    seedFarScope(*m_backend);
    LoginWorld world(*m_backend, size);
    loginThroughAllSteps(world, regionId, retailChainId, storeId, pictures);
    // A failed check inside the helper returns from the helper alone, so the test has to ask for
    // the result itself. Going on would check a login that stopped half way and bury the first
    // failure under later ones.
    if (QTest::currentTestFailed())
        return;
    QList<QUrlQuery> queries;
    for (const FakeRequest& request : m_backend->requestsTo("POST", "/Users/adminlogin"))
        queries << QUrlQuery(QString::fromLatin1(request.rawQuery));
    // Two re-logins for three choices: the region's query carries the region alone, the chain's
    // carries both ids, and the store causes none. A wrong size ends the test here, before
    // queries[1] is read.
    QCOMPARE(queries.size(), 2);
    QCOMPARE(queries[0].queryItemValue("regionId"), QString::number(regionId));
    QVERIFY(!queries[0].hasQueryItem("retailChainId"));
    QCOMPARE(queries[1].queryItemValue("regionId"), QString::number(regionId));
    QCOMPARE(queries[1].queryItemValue("retailChainId"), QString::number(retailChainId));
    // The ovens come after the store was written into the login.
    QCOMPARE(world.requestsBeforeFrame.last(), QString("GET /Ovens"));
    QCOMPARE(world.scope.ovenCubit()->state().selectedOven->name, oven);

    const AppDataIsar stored = appData();
    QCOMPARE(stored.selectedRegionId, regionId);
    QCOMPARE(stored.selectedRetailChainId, retailChainId);
    QCOMPARE(stored.selectedStoreId, storeId);
    // Read from the database and not from the cubit, because the store is chosen after the last
    // re-login: no new login answer brings it, so both the saved row and the state in memory have
    // to be updated with it.
    const auto user = m_database->firstAuthenticatedUser().value;
    QVERIFY(user);
    QCOMPARE(user->toEntity(m_database->dataProtection()).storeId, std::optional(storeId));
    QCOMPARE(world.scope.authCubit()->state().user->storeId, std::optional(storeId));
    QCOMPARE(world.scope.authCubit()->state().user->retailChainId, std::optional(retailChainId));
    QVERIFY(!world.view()->remembersCredentials());
}

void TestLoginSteps::storeStepListsTheStoresWhileTheStatisticsFail_data() {
    QTest::addColumn<FakeResponse>("statistics");
    QTest::newRow("no answer") << FakeResponse::json(503, QJsonObject{});
    // This answer succeeds as a request and fails only when it is read, since "yesterday" is no
    // date. Together with the 503 it covers both ways in which the statistics can fail.
    QTest::newRow("a row that does not read")
        << FakeResponse::json(200, QJsonArray{QJsonObject{{"lastErrorTransferDate", "yesterday"}}});
}

// The store step needs the stores alone: the statistics that load with them may fail.
void TestLoginSteps::storeStepListsTheStoresWhileTheStatisticsFail() {
    QFETCH(FakeResponse, statistics);
    m_backend->script("GET", "/Events/export", statistics);
    LoginWorld world(*m_backend);
    loginThroughAllSteps(world, 2, 1, 2);
    if (QTest::currentTestFailed())
        return;
    // The stores have arrived and the failure is kept in a field of its own, so it neither empties
    // the list nor blocks Next; the helper has already gone on to the frame by now.
    QCOMPARE(world.scope.storeCubit()->state().stores.size(), 1);
    QVERIFY(world.scope.storeCubit()->state().statisticsErrorMessage);
}

void TestLoginSteps::backFromRetailChainStepOffersOnlyLogout() {
    LoginWorld world(*m_backend);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), 1);
    goOnTo(world, 2);
    button(world.selectForm(), "backButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 1);
    // Going back gives up the login, so no regions can be loaded for the list any more. The step
    // is shown all the same, in the variant whose way out is the logout button.
    QCOMPARE(world.selectForm()->variant(), SelectForm::Variant::NoPermission);
    QVERIFY(!world.scope.authCubit()->state().user);
    // Nobody is logged in: the typed password is not kept for a re-login.
    QVERIFY(!world.view()->remembersCredentials());
    QCOMPARE(world.selectForm()->findChild<QLabel*>("notAssignedText")->text(),
             QString("This user is not assigned to any region or doesn't have permission to "
                     "edit regions. Please contact a retail admin for this operation"));
    QPushButton* logout = button(world.selectForm(), "logoutButton");
    QVERIFY(logout->isVisible());
    QCOMPARE(logout->text(), QString("Logout"));
    picture(world.stack, "login_desktop_regions_no_permission");

    // A fresh login page in place of the whole stack: the old one does not live on below.
    QPointer<LoginPage> old = world.page;
    logout->click();
    QTRY_COMPARE(world.stack->paths(), QStringList({"/login"}));
    auto* fresh = qobject_cast<LoginPage*>(world.stack->currentPage());
    // The null check comes first because a failed cast would also differ from the old page. The
    // old page may be deleted a little later, so its QPointer is waited for below: it turns null
    // once the page is destroyed.
    QVERIFY(fresh && fresh != old);
    QCOMPARE(fresh->view()->currentStep(), 0);
    QTRY_VERIFY(!old);
}

// A user with the store lock alone lands on step 3 without having passed step 2. Back has no
// earlier step to offer him, so it logs him out and ends at an empty login form, also removing the
// saved user from the database.
void TestLoginSteps::backFromStoreStepWithoutChainPermissionLogsOut() {
    addUser("manager", "dashboard.screen.lockToggle");
    LoginWorld world(*m_backend);
    logIn(world, "manager", "manager");
    QTRY_COMPARE(world.view()->currentStep(), 3);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    button(world.selectForm(), "backButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 0);
    QTRY_VERIFY(!world.scope.authCubit()->state().user);
    QVERIFY(!m_database->firstAuthenticatedUser().value);
    QCOMPARE(field(world.form(), "usernameInput")->text(), QString());
    QCOMPARE(field(world.form(), "passwordInput")->text(), QString());
    QVERIFY(!world.view()->remembersCredentials());
}

void TestLoginSteps::nextAllowsNoSecondPress_data() {
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<QString>("request"); // what one press of Next asks the back-end
    QTest::newRow("region") << 1 << "POST /Users/adminlogin";
    QTest::newRow("retail chain") << 2 << "POST /Users/adminlogin";
    QTest::newRow("store") << 3 << "GET /Ovens";
}

// A second press while the first one's re-login or ovens are on their way would let the later
// answer, not the later choice, decide the scope, or open the frame twice.
void TestLoginSteps::nextAllowsNoSecondPress() {
    QFETCH(int, fromStep);
    QFETCH(QString, request);
    addUser("manager", "dashboard.screen.lockToggle");
    LoginWorld world(*m_backend);
    // The manager's store lock takes him straight to step 3, so that row needs no walk through the
    // earlier steps. The admin starts at step 1 and goes on to step 2 where the row asks for it.
    const QString user = fromStep == 3 ? "manager" : "admin";
    logIn(world, user, user);
    QTRY_COMPARE(world.view()->currentStep(), fromStep == 3 ? 3 : 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    if (fromStep == 2) {
        choose(world.selectForm(), 1);
        goOnTo(world, 2);
    }
    // Splits the column at its first space: "POST /Users/adminlogin" gives the method "POST" and
    // the path "/Users/adminlogin".
    const QByteArray method = request.section(" ", 0, 0).toLatin1();
    const QString path = request.section(' ', 1);
    const qsizetype before = m_backend->requestsTo(method, path).size();
    QWidget* step = world.view()->currentStepWidget();
    QPushButton* next = button(world.selectForm(), "nextButton");
    choose(world.selectForm(), 1);

    next->click();
    // Checked without waiting: the button has to be locked within the click itself, before control
    // returns to the event loop, or a quick second press could still get through.
    QVERIFY(!next->isEnabled());
    next->click();

    // Next ends either in another step widget or, from the store step, in a second entry on the
    // stack. The empty wait after it runs the events still queued, so a second request would be
    // seen by the count.
    QTRY_VERIFY(world.view()->currentStepWidget() != step || world.stack->paths().size() > 1);
    QTest::qWait(0);
    QCOMPARE(m_backend->requestsTo(method, path).size(), before + 1);
    if (fromStep == 3)
        QCOMPARE(world.stack->paths(), QStringList({"/login", "/oven"}));
    else
        QCOMPARE(world.view()->currentStep(), fromStep + 1);
}

// Back while the chosen store's ovens are on their way logs out: their answer opens no frame
// for nobody and takes nothing typed since.
void TestLoginSteps::backWhileTheOvensLoadStaysOnTheLogin() {
    addUser("manager", "dashboard.screen.lockToggle");
    m_backend->script("GET", "/Ovens",
                      FakeResponse::json(200, m_backend->collection("Ovens")).withDelay(300));
    LoginWorld world(*m_backend);
    logIn(world, "manager", "manager");
    QTRY_COMPARE(world.view()->currentStep(), 3);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    // The answer is delayed by 300 ms, so both presses happen while the ovens are still under way,
    // and Back has to work although Next has been pressed.
    choose(world.selectForm(), 1);
    button(world.selectForm(), "nextButton")->click();
    button(world.selectForm(), "backButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 0);
    // Typed after the logout and before the late answer. If the handler that is still waiting
    // cleared the form when it resumes, this text would be gone at the end.
    QTest::keyClicks(field(world.form(), "usernameInput"), "next");

    QTRY_VERIFY(!world.scope.ovenCubit()->state().isLoading);
    // The load has ended, but code waiting for it may resume only in the next round of events.
    // Without this round the checks could pass before a wrongly opened frame appears.
    QTest::qWait(0);
    QCOMPARE(world.stack->paths(), QStringList{"/login"});
    QCOMPARE(world.view()->currentStep(), 0);
    QCOMPARE(field(world.form(), "usernameInput")->text(), QString("next"));
    QVERIFY(!world.scope.authCubit()->state().user);
}

void TestLoginSteps::logOutAfterFullLoginLeavesOnlyTheLogin() {
    LoginWorld world(*m_backend);
    loginThroughAllSteps(world, 1, 1, 1);
    if (QTest::currentTestFailed())
        return;
    // Makes sure the terms were accepted before the logout; otherwise the same check after it
    // could not tell a kept value from one that was never set.
    QVERIFY(appData().isTnCAccepted);
    // Runs the event loop until the coroutine has ended, so the new login page is opened after the
    // saved user and the choices have been cleared, not in the middle of it.
    QCoro::waitFor(AuthenticationFlows::logOut(world.scope));
    world.router.replaceAll("/login");
    QTRY_COMPARE(world.stack->paths(), QStringList({"/login"}));
    QVERIFY(!m_database->firstAuthenticatedUser().value);
    QVERIFY(!world.scope.authCubit()->state().user);
    const AppDataIsar stored = appData();
    // Zero stands for no choice. The logout resets the three ids but keeps the accepted terms, and
    // the fresh form must show them as accepted.
    QCOMPARE(stored.selectedRegionId, qint64(0));
    QCOMPARE(stored.selectedRetailChainId, qint64(0));
    QCOMPARE(stored.selectedStoreId, qint64(0));
    QVERIFY(stored.isTnCAccepted);
    auto* page = qobject_cast<LoginPage*>(world.stack->currentPage());
    QVERIFY(page);
    QCOMPARE(page->view()->currentStep(), 0);
    auto* form = qobject_cast<LoginForm*>(page->view()->currentStepWidget());
    QVERIFY(form->termsAccepted());
}

void TestLoginSteps::loadingAndEmptyLists() {
    m_backend->setCollection("Region", QJsonArray());
    LoginWorld world(*m_backend);
    // Stays empty if step 1 is never announced, so the comparison further down also fails when the
    // signal does not come.
    std::optional<SelectForm::Variant> firstShown;
    // The list load is not awaited: the step opens while it still runs.
    connect(world.view(), &LoginView::stepChanged, this, [&](int step) {
        // The slot stays connected to the end of the test and is called for the return to step 0
        // as well, where there is no list to look at.
        if (step != 1)
            return;
        firstShown = world.selectForm()->variant();
        QCOMPARE(world.selectForm()->findChild<QLabel*>("loadingText")->text(),
                 QString("Loading regions"));
        // No waiting here: the answer would arrive meanwhile.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(screenshot::save(world.stack, "login_desktop_regions_loading"));
    });
    settle(world.stack);
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QVERIFY(firstShown == SelectForm::Variant::Loading);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::Empty);
    SelectForm* form = world.selectForm();
    QCOMPARE(form->findChild<QLabel*>("emptyText")->text(), QString("No regions available"));
    QPushButton* create = button(form, "createButton");
    // The route table hands the administration's creation dialogs to the login.
    QVERIFY(create->isVisible());

    int created = 0;
    // Replaces the handler that came with the route, so the press raises the counter instead of
    // opening a dialog.
    world.view()->setCreateHandlers({.region = [&created] { ++created; }});
    QVERIFY(create->isVisible());
    QCOMPARE(create->text(), QString("Create Region"));
    picture(world.stack, "login_desktop_regions_empty");
    create->click();
    QCOMPARE(created, 1);
    world.stack->resize(mobileSize);
    // The offer to create a region belongs to the desktop layout: the same button is hidden once
    // the window is narrow, while the Back button of the empty list still works there.
    QTRY_VERIFY(world.view()->isMobileLayout());
    QVERIFY(!create->isVisible());

    // Back on the empty list logs out and starts again.
    button(form, "emptyBackButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 0);
    QVERIFY(!world.scope.authCubit()->state().user);
}

void TestLoginSteps::layoutSwitchKeepsTheStep() {
    LoginWorld world(*m_backend);
    QVERIFY(!world.view()->isMobileLayout());
    LoginForm* form = world.form();
    type(form, "store", "secret", true);
    world.stack->resize(mobileSize);
    QTRY_VERIFY(world.view()->isMobileLayout());
    // The same form object is shown in both layouts. A second form for mobile would need the typed
    // text copied over, and pointers held to the first one would no longer be the visible form.
    QCOMPARE(world.form(), form);
    QVERIFY(form->isVisible());
    QCOMPARE(field(form, "usernameInput")->text(), QString("store"));
    QCOMPARE(field(form, "passwordInput")->text(), QString("secret"));
    QCOMPARE(form->findChild<LineClampLabel*>("requestAccountText")->maximumWidth(), 200);
    world.stack->resize(desktopSize);
    QTRY_VERIFY(!world.view()->isMobileLayout());
    QVERIFY(form->isVisible());
    // The limit of 200 from the mobile layout must not stick to the form when it returns to the
    // desktop one, where 400 applies again.
    QCOMPARE(form->findChild<LineClampLabel*>("requestAccountText")->maximumWidth(), 400);
}

void TestLoginSteps::mobilePictures() {
    LoginWorld world(*m_backend, mobileSize);
    QTRY_VERIFY(world.view()->isMobileLayout());
    type(world.form(), "admin", "admin", true);
    picture(world.stack, "login_mobile_step0");
    button(world.form(), "loginButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), 1);
    picture(world.stack, "login_mobile_step1_regions");
    const QFrame* panel = nullptr;
    // The name can also match a panel that is not on show, so the visible one is picked; its size
    // is the one the user sees.
    for (const QFrame* frame : world.view()->findChildren<QFrame*>("loginPanel"))
        if (frame->isVisible())
            panel = frame;
    QVERIFY(panel);
    // As large as its limits allow in a window of 400 by 800.
    QCOMPARE(panel->size(), QSize(340, 420));
}
