#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/app/cubit/app_cubit.h"
#include "screenshot.h"
#include "text_fit.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/login/view/forms/select_form.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/app_navigation_drawer.h"
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/features/oven/view/widgets/oven_app_bar_desktop.h"
#include "ui/shared/widgets/atoms/image_button.h"
#include "ui/shared/widgets/molecules/language_menu_button.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace {

const QSize smallestDesktop(800, 600);
const QSize mobile(400, 800);

void verifyTextsFit(QWidget* root, const QString& where) {
    settleLayouts();
    const QStringList cut = cutTexts(root);
    QVERIFY2(cut.isEmpty(), qPrintable(where + ": " + cut.join(" | ")));
}

// Through the language menu of the login page, as the user switches.
void chooseLanguage(App* root, const QString& code) {
    for (LanguageMenuButton* button : root->findChildren<LanguageMenuButton*>()) {
        if (!button->isVisible())
            continue;
        for (QAction* action : button->languageMenu()->actions()) {
            if (action->data() == code) {
                action->trigger();
                return;
            }
        }
    }
    QFAIL("no visible language menu");
}

} // namespace

// Every text of the login steps, the bar, the drawer and the frame's pages fits where it is
// shown, in each of the nine languages, on the smallest desktop window and on a phone-sized
// one.
class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    void walkTheLogin(App* root, const QString& language);
    void walkTheFrame(App* root, const QString& language);
    void picture(App* root, const QString& language, const QString& what);

    std::unique_ptr<AppWalk> m_walk;
};

void TestTextsFit::init() {
    m_walk = std::make_unique<AppWalk>();
}

void TestTextsFit::cleanup() {
    m_walk.reset();
}

void TestTextsFit::everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const auto& [code, name] : LanguageMenuButton::languages()) {
        QTest::newRow(qPrintable(code + " desktop")) << code << smallestDesktop;
        QTest::newRow(qPrintable(code + " mobile")) << code << mobile;
    }
}

void TestTextsFit::everyTextFits() {
    QFETCH(QString, language);
    QFETCH(QSize, size);
    App* root = m_walk->start();
    QVERIFY(root);
    root->resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/login"), 5000);
    chooseLanguage(root, language);
    QCOMPARE(root->scope().appCubit()->state().languageCode(), language);
    walkTheLogin(root, language);
    if (QTest::currentTestFailed())
        return;
    walkTheFrame(root, language);
}

void TestTextsFit::walkTheLogin(App* root, const QString& language) {
    verifyTextsFit(root, "login");
    if (QTest::currentTestFailed())
        return;
    picture(root, language, "login");
    AppWalk::logIn(root, "admin");
    for (const char* step : {"selectRegionForm", "selectChainForm", "selectStoreForm"}) {
        SelectForm* form = nullptr;
        QTRY_VERIFY((form = root->findChild<SelectForm*>(step)) &&
                    form->variant() == SelectForm::Variant::List);
        verifyTextsFit(root, step);
        if (QTest::currentTestFailed())
            return;
        AppWalk::chooseFirstAndGoOn(root, step);
    }
    QTRY_COMPARE_WITH_TIMEOUT(root->router().currentPath(), QString("/oven/home"), 5000);
}

void TestTextsFit::walkTheFrame(App* root, const QString& language) {
    auto* frame = root->findChild<OvenPage*>();
    QVERIFY(frame);
    if (frame->appBar()->showsMobile()) {
        // Each page title of the mobile bar.
        for (const QString& child :
             buildAppBarLabels(frame, AppRouter::childRouteEntries()).keys()) {
            frame->goToChild(child);
            QTRY_COMPARE(frame->path(), child);
            verifyTextsFit(root, "mobile bar on " + child);
            if (QTest::currentTestFailed())
                return;
        }
        frame->goToChild("recipes");
        QTRY_COMPARE(frame->path(), QString("recipes"));
        picture(root, language, "frame");
        return;
    }
    QTRY_VERIFY(frame->appBar()->desktop()->scopeLookedUp());
    QCOMPARE(frame->appBar()->desktop()->selectionLabels().size(), 3);
    verifyTextsFit(root, "bar");
    if (QTest::currentTestFailed())
        return;
    AppNavigationDrawer* drawer = frame->drawer();
    QTest::mouseClick(drawer->toggleButton(), Qt::LeftButton);
    QTRY_COMPARE(drawer->width(), AppNavigationDrawer::expandedWidth);
    frame->replaceChild("recipes");
    QTRY_COMPARE(frame->path(), QString("recipes"));
    verifyTextsFit(root, "expanded drawer");
    if (QTest::currentTestFailed())
        return;
    picture(root, language, "frame");
    // The pages of the frame that are built, beside the expanded drawer.
    for (const QString child : {"home", "support", "user_options", "menu_transfer"}) {
        frame->goToChild(child);
        QTRY_COMPARE(frame->path(), child);
        verifyTextsFit(root, child);
        if (QTest::currentTestFailed())
            return;
    }
}

// The languages whose texts ran out of room before, for a person to look at.
void TestTextsFit::picture(App* root, const QString& language, const QString& what) {
    if (language != "de" && language != "sv")
        return;
    // The pictures fade in once shown.
    for (ImageButton* image : root->findChildren<ImageButton*>()) {
        if (auto* fade = image->findChild<QVariantAnimation*>())
            QTRY_VERIFY(fade->state() == QAbstractAnimation::Stopped);
    }
    settleLayouts();
    const QString size = QStringLiteral("%1x%2").arg(root->width()).arg(root->height());
    QVERIFY(screenshot::save(root, QStringLiteral("texts_%1_%2_%3").arg(language, what, size)));
}

int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestTextsFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_texts_fit.moc"
