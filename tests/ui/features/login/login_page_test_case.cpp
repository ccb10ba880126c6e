/*
 * Carries the set-up and the shared steps of the login page tests. setUp fetches the back-end and
 * database and stores the start-up record, which appData later reads back. The login helpers drive
 * the real form and wait for each step, since its data arrives asynchronously.
 */
#include "login_page_test_case.h"

void LoginPageTestCase::setUp() {
    m_backend = &backend();
    m_database = &world().database();
    // Start-up leaves one application-data record.
    QVERIFY(m_database->putAppData(AppDataIsar{}).ok());
}

void LoginPageTestCase::tearDown() {
    QLocale::setDefault(QLocale(QLocale::English));
}

// A user like the demo store user (store 1, retail chain 1), with fields replaced.
void LoginPageTestCase::addUser(const QString& name, const QString& permissions,
                                const QJsonObject& fields) {
    // Needs at least two users in the collection, as the one at index 1 is the template. The given
    // fields are applied last, so they can override even the id 3 and the password, which
    // otherwise equals the name.
    QJsonArray users = m_backend->collection("Users");
    users.append(withFields(
        withFields(
            users.at(1).toObject(),
            {{"id", 3}, {"userName", name}, {"password", name}, {"permissions", permissions}}),
        fields));
    m_backend->setCollection("Users", users);
}

AppDataIsar LoginPageTestCase::appData() const {
    return m_database->firstAppData().value.value_or(AppDataIsar{});
}

void LoginPageTestCase::logIn(LoginWorld& world, const QString& username, const QString& password) {
    type(world.form(), username, password, true);
    button(world.form(), "loginButton")->click();
}

void LoginPageTestCase::loginThroughAllSteps(LoginWorld& world, qint64 regionId,
                                             qint64 retailChainId, qint64 storeId,
                                             const QString& pictures) {
    logIn(world, "admin", "admin");
    QTRY_COMPARE(world.view()->currentStep(), 1);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
    choose(world.selectForm(), regionId);
    picture(world.stack, pictures + "_step1_regions");
    goOnTo(world, 2);
    choose(world.selectForm(), retailChainId);
    picture(world.stack, pictures + "_step2_retail_chains");
    goOnTo(world, 3);
    choose(world.selectForm(), storeId);
    picture(world.stack, pictures + "_step3_stores");
    // The last step leaves the login page, so the router's path is awaited here instead of a
    // further step.
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.router.currentPath(), QString("/oven/home"));
}
