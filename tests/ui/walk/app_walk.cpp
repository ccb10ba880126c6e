/*
 * Drives the application from start-up through the login against a fake back-end. The constructor
 * points KMV_ASSETS_DIR at an asset copy whose API_BASE is the fake's address, so this is in place
 * before start() runs. The static steps find widgets by object name and work them as a user would.
 */
#include "app_walk.h"

#include "asset_copy.h"
#include "bootstrap.h"
#include "core/features/oven_communication/native/native_bridge.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "test_environment.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

AppWalk::AppWalk()
    : m_environment(std::make_unique<TestEnvironment>())
    , m_backend(std::make_unique<FakeBackend>())
    , m_assets(std::make_unique<AssetCopy>())
    , m_bundle(qgetenv("KMV_ASSETS_DIR")) {
    ServiceRegistry::instance().clear();
    // Evaluation stops at the first failure, so baseUrl() is asked only after listen() succeeded.
    // A failure is logged and the walk goes on.
    if (!m_backend->loadDemoSeed() || !m_backend->listen() ||
        !m_assets->setValue("API_BASE", m_backend->baseUrl()))
        qWarning() << "The walk's back-end or assets are not ready";
    qputenv("KMV_ASSETS_DIR", m_assets->path().toUtf8());
}

AppWalk::~AppWalk() {
    stop();
    qputenv("KMV_ASSETS_DIR", m_bundle);
}

App* AppWalk::start() {
    // Needs qApp to be a KmvApplication. Call stop() before a second start, as the assignment
    // destroys an old Bootstrap only after building the new one.
    m_bootstrap = std::make_unique<Bootstrap>(*static_cast<KmvApplication*>(qApp));
    const auto failure = QCoro::waitFor(m_bootstrap->run());
    if (failure)
        qWarning() << "Start-up failed:" << failure->step << failure->error;
    return failure ? nullptr : m_bootstrap->root();
}

void AppWalk::stop() {
    m_bootstrap.reset();
    QCoro::waitFor(finalizeNativeHub());
    ServiceRegistry::instance().clear();
}

QStringList AppWalk::requestLines() const {
    QStringList lines;
    for (const FakeRequest& request : m_backend->requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

void AppWalk::logIn(App* root, const QString& name) {
    QWidget* form = nullptr;
    // On a time-out the macro returns from this function only; the caller carries on and must
    // check for the failure itself.
    QTRY_VERIFY((form = root->findChild<QWidget*>("loginForm")) && form->isVisible());
    QTest::keyClicks(form->findChild<QWidget*>("usernameInput")->findChild<QLineEdit*>(), name);
    QTest::keyClicks(form->findChild<QWidget*>("passwordInput")->findChild<QLineEdit*>(), name);
    form->findChild<QCheckBox*>("termsCheckBox")->click();
    auto* login = form->findChild<QPushButton*>("loginButton");
    QVERIFY(login->isEnabled());
    login->click();
}

void AppWalk::chooseFirstAndGoOn(App* root, const char* formName) {
    SelectForm* form = nullptr;
    QTRY_VERIFY((form = root->findChild<SelectForm*>(formName)) &&
                form->variant() == SelectForm::Variant::List);
    auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    QVERIFY(dropdown->count() > 0);
    dropdown->setCurrentIndex(0);
    // Setting the index from code is not a user's choice, so the signal for one is sent by hand.
    emit dropdown->activated(0);
    auto* next = form->findChild<QPushButton*>("nextButton");
    QTRY_VERIFY(next->isEnabled());
    next->click();
}
