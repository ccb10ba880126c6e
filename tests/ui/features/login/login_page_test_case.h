#pragma once

#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "core/data/local/local_database.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/auth/utils/authentication_flows.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "core/features/retail_chain/cubit/retail_chain_cubit.h"
#include "core/features/store/cubit/store_cubit.h"
#include "core/l10n/app_localizations.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/language_switch.h"
#include "ui/features/login/view/forms/login_form.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/features/login/view/login_page.h"
#include "ui/features/login/view/login_view.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVariantAnimation>
#include <memory>
#include <tuple>

Q_DECLARE_METATYPE(FakeResponse)

namespace login_page {
inline const QSize desktopSize(1280, 800);
inline const QSize smallDesktopSize(800, 600);
inline const QSize mobileSize(400, 800);

// A region, retail chain, store and oven whose ids do not fit in 32 bits.
constexpr qint64 farRegionId = 3000000000;
constexpr qint64 farRetailChainId = 3000000001;
constexpr qint64 farStoreId = 3000000002;
constexpr qint64 farOvenId = 3000000003;

inline QStringList requestLines(const FakeBackend& backend) {
    QStringList lines;
    for (const FakeRequest& request : backend.requests())
        lines << QString::fromLatin1(request.method) + ' ' + request.path;
    return lines;
}

// The requests authorised by this token: a late request of an earlier test, which may reach
// a back-end on the same port, carries another.
inline QStringList requestLinesWith(const FakeBackend& backend, const QString& token) {
    QStringList lines;
    for (const FakeRequest& request : backend.requests()) {
        if (request.header("Authorization") == token.toUtf8())
            lines << QString::fromLatin1(request.method) + ' ' + request.path;
    }
    return lines;
}

// The application's world for one test: the holders, the router and its page stack as the
// window, with the login page pushed as the application does after the splash page.
struct LoginWorld {
    AppScope scope;
    LanguageSwitch languageSwitch{*scope.appCubit()};
    AppRouter router{scope};
    RouteStack* stack = qobject_cast<RouteStack*>(router.view());
    LoginPage* page = nullptr;
    // What had reached the back-end when the navigation frame opened; the frame's own
    // loads come after it.
    QStringList requestsBeforeFrame;

    explicit LoginWorld(const FakeBackend& backend, QSize size = desktopSize) {
        QObject::connect(
            &router, &AppRouter::pageBecameCurrent, &router, [this, &backend](const QString& path) {
                if (path.startsWith(QLatin1String("/oven")) && requestsBeforeFrame.isEmpty())
                    requestsBeforeFrame = requestLines(backend);
            });
        router.push(QStringLiteral("/login"));
        page = qobject_cast<LoginPage*>(stack->currentPage());
        stack->resize(size);
        router.view()->show();
    }
    LoginView* view() const { return page->view(); }
    LoginForm* form() const { return qobject_cast<LoginForm*>(view()->currentStepWidget()); }
    SelectForm* selectForm() const {
        return qobject_cast<SelectForm*>(view()->currentStepWidget());
    }
};

inline QLineEdit* field(const QWidget* form, const char* name) {
    return form->findChild<TextInput*>(name)->lineEdit();
}

inline QPushButton* button(const QWidget* form, const char* name) {
    return form->findChild<QPushButton*>(name);
}

inline void type(LoginForm* form, const QString& username, const QString& password, bool terms) {
    QTest::keyClicks(field(form, "usernameInput"), username);
    QTest::keyClicks(field(form, "passwordInput"), password);
    form->findChild<QCheckBox*>("termsCheckBox")->setChecked(terms);
}

// Picks the entry with this id in the step's drop-down, as a user would.
inline void choose(SelectForm* form, qint64 id) {
    auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    const int index = dropdown->findData(id);
    QVERIFY2(index >= 0, "no such entry");
    dropdown->setCurrentIndex(index);
    emit dropdown->activated(index);
}

// Next pressed on a step whose handler leads to that step, which then shows its list.
inline void goOnTo(LoginWorld& world, int step) {
    button(world.selectForm(), "nextButton")->click();
    QTRY_COMPARE(world.view()->currentStep(), step);
    QTRY_COMPARE(world.selectForm()->variant(), SelectForm::Variant::List);
}

// The pictures fade in once shown; a picture is taken after that.
inline void settle(QWidget* window) {
    for (ImageButton* picture : window->findChildren<ImageButton*>()) {
        auto* fade = picture->findChild<QVariantAnimation*>();
        QTRY_VERIFY(fade->state() == QAbstractAnimation::Stopped);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

inline void picture(QWidget* window, const QString& name) {
    settle(window);
    QVERIFY(screenshot::save(window, name));
}

// As the user does it: the entry of that language in the page's language menu.
inline void chooseLanguage(const LoginView* view, const QString& code) {
    auto* button = view->findChild<LanguageMenuButton*>("languageButton");
    QVERIFY(button);
    for (QAction* action : button->languageMenu()->actions()) {
        if (action->data() == code) {
            action->trigger();
            return;
        }
    }
    QFAIL("no such language");
}

inline QStringList entryNames(const SelectForm* form) {
    const auto* dropdown = form->findChild<DropdownInput*>("selectDropdown");
    QStringList names;
    for (int index = 0; index < dropdown->count(); ++index)
        names << dropdown->itemText(index);
    return names;
}

inline QJsonObject withFields(QJsonObject record, const QJsonObject& fields) {
    for (auto it = fields.begin(); it != fields.end(); ++it)
        record.insert(it.key(), it.value());
    return record;
}

inline void append(FakeBackend& backend, const QString& collection, const QJsonObject& record) {
    QJsonArray records = backend.collection(collection);
    records.append(record);
    backend.setCollection(collection, records);
}

inline void seedFarScope(FakeBackend& backend) {
    append(backend, "Region", {{"id", farRegionId}, {"name", "Far North"}});
    append(backend, "RetailChain",
           {{"id", farRetailChainId},
            {"name", "Polar Foods"},
            {"regionIds", QJsonArray{farRegionId}}});
    append(backend, "Stores",
           {{"id", farStoreId},
            {"name", "Polar Foods Tromsø"},
            {"regionId", farRegionId},
            {"retailChainId", farRetailChainId}});
    append(backend, "Ovens",
           withFields(backend.collection("Ovens").at(0).toObject(),
                      {{"id", farOvenId}, {"name", "Polar oven"}, {"storeId", farStoreId}}));
}
} // namespace login_page

using namespace login_page;

// The login page against the fake back-end, with the record that start-up leaves, and the steps
// its tests share.
class LoginPageTestCase : public BackendTestCase {
protected:
    void setUp() override;
    void tearDown() override;
    void addUser(const QString& name, const QString& permissions, const QJsonObject& fields = {});
    void loginThroughAllSteps(LoginWorld& world, qint64 regionId, qint64 retailChainId,
                              qint64 storeId, const QString& pictures = "login_desktop");
    void logIn(LoginWorld& world, const QString& username, const QString& password);
    AppDataIsar appData() const;

    FakeBackend* m_backend = nullptr;
    LocalDatabase* m_database = nullptr;
};
