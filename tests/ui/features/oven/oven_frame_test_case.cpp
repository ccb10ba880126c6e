/*
 * Builds the oven frame for its tests and drives it through the app's own state holders and
 * through clicks. setUp makes the scope and the objects built on it, a test then logs in and loads
 * lists as it needs, and openFrame shows the page. The remaining methods read the state holders or
 * the requests the fake back-end has recorded, so a test can compare what is shown with what was
 * asked for.
 */
#include "oven_frame_test_case.h"

void OvenFrameTestCase::setUp() {
    QLocale::setDefault(QLocale(QLocale::English));
    m_scope = std::make_unique<AppScope>();
    m_languageSwitch = std::make_unique<LanguageSwitch>(*m_scope->appCubit());
    m_router = std::make_unique<AppRouter>(*m_scope);
}

void OvenFrameTestCase::tearDown() {
    // Taken down in the reverse of the order of building: the frame was made from the router and
    // the scope, the router from the scope, so neither goes while something built on it is left.
    m_frame.reset();
    m_router.reset();
    m_languageSwitch.reset();
    m_scope.reset();
    QLocale::setDefault(QLocale(QLocale::English));
}

OvenPage* OvenFrameTestCase::openFrame(const QString& child, QSize size) {
    m_frame = std::make_unique<OvenPage>(*m_scope, *m_router);
    m_frame->pushChild(child);
    m_frame->resize(size);
    m_frame->show();
    // QVERIFY cannot stand in a function that returns a value, so a window that does not appear
    // gives nullptr and the caller checks it.
    if (!QTest::qWaitForWindowExposed(m_frame.get()))
        return nullptr;
    return m_frame.get();
}

void OvenFrameTestCase::logInWith(const AuthenticatedUser& user) {
    LocalDatabase& database = world().database();
    const auto record = AuthenticatedUserIsar::fromEntity(user, database.dataProtection());
    QVERIFY(record.ok());
    QVERIFY(database.replaceAuthenticatedUser(*record.value).ok());
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->initializeAuth()));
}

void OvenFrameTestCase::logInDemo(const QString& name) {
    QVERIFY(QCoro::waitFor(m_scope->authCubit()->login(name, name)));
}

void OvenFrameTestCase::loadOrganisation() {
    QCoro::waitFor(m_scope->regionsCubit()->getAll());
    QCoro::waitFor(m_scope->retailChainCubit()->getAll());
    QCoro::waitFor(m_scope->storeCubit()->getStores());
    QVERIFY(!m_scope->storeCubit()->state().stores.isEmpty());
}

void OvenFrameTestCase::loadOvensOfStore(qint64 storeId) {
    QVERIFY(QCoro::waitFor(m_scope->ovenCubit()->getOvens(storeId)));
}

std::optional<qint64> OvenFrameTestCase::currentOvenId() const {
    const std::optional<Oven>& oven = m_scope->ovenCubit()->state().selectedOven;
    // The id is optional too, so none means either no selected oven or one without an id.
    return oven ? oven->id : std::nullopt;
}

// None until the settings holder has an oven; polled while it has none yet.
std::optional<qint64> OvenFrameTestCase::settingsOvenId() const {
    const std::optional<Oven>& oven = m_scope->ovenSettingsCubit()->state().oven;
    return oven ? oven->id : std::nullopt;
}

QString OvenFrameTestCase::appCubitLanguage() const {
    return m_scope->appCubit()->state().languageCode();
}

int OvenFrameTestCase::settingsRequests(qint64 ovenId) const {
    return int(backend().requestsTo("GET", QString("/Ovens/%1/settings").arg(ovenId)).size());
}

// As the user does it: opens the list and clicks the oven's entry.
void OvenFrameTestCase::chooseOven(const QString& name) {
    ThemedComboBox* combo = m_frame->appBar()->desktop()->deviceDropdown()->comboBox();
    const int index = combo->findText(name);
    QVERIFY(index >= 0);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
}

void OvenFrameTestCase::waitForReport(const QString& childPath) {
    QTRY_COMPARE(m_scope->appCubit()->state().currentRoute, childPath);
    QCOMPARE(m_frame->path(), childPath);
}
