/*
 * Drives the login form with key presses and clicks and checks what the widgets, the fake back-end
 * and the stored application data hold afterwards. A test builds a LoginWorld over m_backend,
 * finds widgets by object name and waits with the QTRY macros where an answer comes through the
 * event loop. Methods ending in _data supply the rows for the method of the same name, which Qt
 * Test runs once per row. A scripted response has to be in place before the login that should
 * receive it.
 */
#include "tst_login_form.h"

void TestLoginForm::loginButtonFollowsTheRule_data() {
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("terms");
    QTest::addColumn<bool>("enabled");
    // The two length limits are tried one at a time: 2 characters beside a valid 3 keep the button
    // disabled, and 3 with 3 enable it.
    QTest::newRow("user name of 2") << "ab"
                                    << "abc" << true << false;
    QTest::newRow("password of 2") << "abc"
                                   << "ab" << true << false;
    QTest::newRow("3 and 3 with terms") << "abc"
                                        << "abc" << true << true;
    QTest::newRow("terms off") << "abc"
                               << "abc" << false << false;
    // Three blanks pass as three characters, so the rule must not trim the input.
    QTest::newRow("blanks count") << "   "
                                  << "   " << true << true;
}

void TestLoginForm::loginButtonFollowsTheRule() {
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(bool, terms);
    QFETCH(bool, enabled);
    LoginWorld world(*m_backend);
    QPushButton* login = button(world.form(), "loginButton");
    QVERIFY(!login->isEnabled());
    type(world.form(), username, password, terms);
    QCOMPARE(login->isEnabled(), enabled);
    // Limited to one row, because the file name is fixed and each further row would write the same
    // picture.
    if (QTest::currentDataTag() == QByteArray("3 and 3 with terms"))
        picture(world.stack, "login_desktop_step0");
}

void TestLoginForm::errorCodesShowTheirTexts_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("invalid") << "INVALIDCREDENTIALS"
                             << "Username or password is incorrect";
    QTest::newRow("timeout") << "TIMEOUT"
                             << "User was locked for 5 minutes. Try logging in later.";
    QTest::newRow("user is null") << "USER_IS_NULL"
                                  << "The received user is null.";
    QTest::newRow("no data found") << "NO_DATA_FOUND"
                                   << "Username or password is incorrect";
    QTest::newRow("nodatafound") << "NODATAFOUND"
                                 << "Username or password is incorrect";
    // A message that is none of the known codes is shown as it came.
    QTest::newRow("other text") << "The server is tired"
                                << "The server is tired";
}

void TestLoginForm::errorCodesShowTheirTexts() {
    QFETCH(QString, code);
    QFETCH(QString, shown);
    // Set before the login, because store with store is otherwise a valid pair and would log in.
    m_backend->script("POST", "/Users/login",
                      FakeResponse::json(401, QJsonObject{{"message", code}}));
    LoginWorld world(*m_backend);
    auto* error = world.form()->findChild<LineClampLabel*>("loginError");
    QVERIFY(error->isHidden());
    logIn(world, "store", "store");
    QTRY_VERIFY(!error->isHidden());
    QCOMPARE(error->text(), shown);
    QCOMPARE(world.view()->currentStep(), 0);
    QVERIFY(!world.scope.authCubit()->state().user);
    if (QTest::currentDataTag() == QByteArray("timeout"))
        picture(world.stack, "login_desktop_step0_error");
}

void TestLoginForm::errorClearsWhenAFieldChanges() {
    LoginWorld world(*m_backend);
    auto* error = world.form()->findChild<LineClampLabel*>("loginError");
    // Typed once for both rounds. After the first round the user name is storex, which is refused
    // too, so the second click brings the error back.
    type(world.form(), "store", "wrong", true);
    for (const char* changed : {"usernameInput", "passwordInput"}) {
        button(world.form(), "loginButton")->click();
        QTRY_VERIFY(!error->isHidden());
        QCOMPARE(error->text(), QString("Username or password is incorrect"));
        QTest::keyClicks(field(world.form(), changed), "x");
        // Checked without waiting: the error has to be gone as soon as the key press is handled.
        QVERIFY(error->isHidden());
    }
}

void TestLoginForm::termsAreRememberedForANewPage() {
    {
        // The inner block destroys this world before the next one is built, so the tick seen later
        // can come only from stored data.
        LoginWorld world(*m_backend);
        auto* terms = world.form()->findChild<QCheckBox*>("termsCheckBox");
        QVERIFY(!terms->isChecked());
        terms->click();
        QVERIFY(appData().isTnCAccepted);
    }
    LoginWorld again(*m_backend);
    QVERIFY(again.form()->findChild<QCheckBox*>("termsCheckBox")->isChecked());
    QVERIFY(again.form()->termsAccepted());
    again.form()->findChild<QCheckBox*>("termsCheckBox")->click();
    QVERIFY(!appData().isTnCAccepted);
}

void TestLoginForm::focusTabAndEnter() {
    LoginWorld world(*m_backend);
    // Keyboard focus is reported only for an active window, so activation comes before the focus
    // checks.
    QApplication::setActiveWindow(world.stack);
    QVERIFY(QTest::qWaitForWindowActive(world.stack));
    QLineEdit* username = field(world.form(), "usernameInput");
    QLineEdit* password = field(world.form(), "passwordInput");
    QTRY_COMPARE(QApplication::focusWidget(), username);
    QTest::keyClicks(username, "store");
    QTest::keyClick(username, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), password);
    QTest::keyClicks(password, "store");

    // Without the terms the button is disabled, and Enter does nothing.
    QTest::keyClick(password, Qt::Key_Return);
    // With no request so far, the single one counted at the end belongs to the second Enter.
    QVERIFY(m_backend->requestsTo("POST", "/Users/login").isEmpty());
    world.form()->findChild<QCheckBox*>("termsCheckBox")->setChecked(true);
    QTest::keyClick(password, Qt::Key_Return);
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
    QCOMPARE(m_backend->requestsTo("POST", "/Users/login").size(), 1);
}

void TestLoginForm::unopenableLinkIsLogged() {
    LoginWorld world(*m_backend);
    const QString address = "https://support.kmv-ovens.example.com/tavrolin/access-request";
    // Has to be registered before the click. Qt Test also fails the test if the announced message
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Could not launch " + address));
    button(world.form(), "clickHereButton")->click();
    QCOMPARE(world.view()->currentStep(), 0);
    QVERIFY(world.form()->findChild<LineClampLabel*>("loginError")->isHidden());
}

void TestLoginForm::languageChangeRelabelsThePage() {
    LoginWorld world(*m_backend);
    QLabel* title = world.form()->findChild<QLabel*>("loginTitle");
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), QString("Log in"));
    QCOMPARE(button(world.form(), "loginButton")->text(), QString("Log in"));
    chooseLanguage(world.view(), "fr");
    QTRY_COMPARE(title->text(), QString("Se connecter"));
    QCOMPARE(button(world.form(), "loginButton")->text(), QString("Se connecter"));
    QCOMPARE(world.view()->findChild<QToolButton*>("languageButton")->text(), QString("FR"));
    QCOMPARE(QLocale().language(), QLocale::French);

    // A step opened later starts in the chosen language.
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    const AppLocalizations* french = lookupAppLocalizations("fr");
    QLabel* stepTitle = world.selectForm()->findChild<QLabel*>("selectTitle");
    QVERIFY(stepTitle->isVisible());
    QCOMPARE(stepTitle->text(), french->selectRegion());
    chooseLanguage(world.view(), "de");
    // The label is the one found before the switch, so the open step has to relabel itself in
    // place.
    QTRY_COMPARE(stepTitle->text(), lookupAppLocalizations("de")->selectRegion());
}

void TestLoginForm::pageGoneBeforeTheAnswerStopsQuietly() {
    LoginWorld world(*m_backend);
    logIn(world, "store", "store");
    // Deleted while the login request is still open. From here on world.page dangles, so view()
    // and form() must not be called.
    delete world.page;
    // The login itself completes; the page that started it is gone and navigates nowhere.
    QTRY_VERIFY(world.scope.authCubit()->state().user.has_value());
    QTRY_VERIFY(!world.scope.authCubit()->state().isLoading);
    // Gives the event loop one more turn, so that a late navigation would show up before its
    // absence is checked.
    QTest::qWait(0);
    QVERIFY(!world.stack->paths().contains("/oven"));
    QVERIFY(m_backend->requestsTo("GET", "/Ovens").isEmpty());
}
