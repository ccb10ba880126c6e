/*
 * Puts a page with a send button into the driver's window, loads the ovens of store 1, and offers
 * the cases the steps a user takes: press send, confirm the information dialog, read and close
 * what appears. The helpers that wait for a dialog or place a page answer null when it does not
 * come, so a case checks the result before using it. A case that needs a real page of the frame
 * swaps it in with placePage.
 */
#include "send_screen_test_case.h"

#include "core/app/app_scope.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/shared/dialogs/content_dialog.h"
#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

SendScreenTestCase::SendScreenTestCase()
    : DrivenTestCase(Login::Stored) {}

// Defined here, where AppRouter is a complete type: the header only forward declares it, and the
// unique_ptr member needs the full type to delete it.
SendScreenTestCase::~SendScreenTestCase() = default;

void SendScreenTestCase::setUp() {
    QLocale::setDefault(QLocale(QLocale::English));
    m_files = ScriptedFileDialogService::install();
    // The page and its button are built from the driver's window and scope, so the base set-up has
    // to run before them.
    DrivenTestCase::setUp();
    window().resize(1280, 800);
    m_page = new QWidget(&window());
    m_button = new SendRecipeSetButton(scope());
    auto* column = new QVBoxLayout(m_page);
    column->addStretch(1);
    column->addWidget(new PageFooter({m_button}));
    auto* frame = new QVBoxLayout(&window());
    // A page fills the window, as in the oven frame: the phone row of the recipe page has
    // no room to spare at 400 wide.
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_page);
    QVERIFY(driver().show());
    QVERIFY(QCoro::waitFor(scope().ovenCubit()->getOvens(1)));
    QCOMPARE(scope().ovenCubit()->state().selectedOven->id, 2);
}

void SendScreenTestCase::tearDown() {
    // The window before the router its pages were made with.
    DrivenTestCase::tearDown();
    m_router.reset();
    m_files.reset();
    m_page = nullptr;
    m_button = nullptr;
}

OvenCommunicationHandler SendScreenTestCase::build(Handler handler, QWidget* context,
                                                   AppScope& scope) {
    switch (handler) {
    case Handler::SendRecipeSet:
        return buildHandleSendRecipeSet(context, scope);
    case Handler::SendOvenSettings:
        return buildHandleSendOvenSettings(context, scope);
    case Handler::SaveRecipesFile:
        return buildHandleSaveRecipesFile(context, scope);
    case Handler::SaveSettingsFile:
        return buildHandleSaveSettingsFile(context, scope);
    }
    return {};
}

QString SendScreenTestCase::contentText(const ContentDialog* dialog) {
    return dialog && dialog->content() ? dialog->content()->textLabel()->text() : QString();
}

bool SendScreenTestCase::showsContent(const ContentDialog* dialog, DialogContent::Variant variant,
                                      const QString& text) {
    return dialog && dialog->content() && dialog->content()->variant() == variant &&
           contentText(dialog) == text;
}

// Unlike contentText and showsContent, which accept a null dialog, this and closeWithOk need a
// dialog with content.
QPushButton* SendScreenTestCase::cancelButton(const ContentDialog* dialog) {
    return dialog->content()->findChild<QPushButton*>("cancelButton");
}

void SendScreenTestCase::closeWithOk(ContentDialog* dialog) {
    QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
}

// Each awaitShown polls for up to five seconds, so null means that the information dialog did not
// come, or that no send dialog followed its OK.
RecipeSetSendDialog* SendScreenTestCase::confirmInformation() {
    auto* information = awaitShown<OvenCommunicationInitializeInformationDialog>();
    if (!information)
        return nullptr;
    QTest::mouseClick(information->content()->okButton(), Qt::LeftButton);
    return awaitShown<RecipeSetSendDialog>();
}

RecipeSetSendDialog* SendScreenTestCase::pressSend() {
    QTest::mouseClick(m_button, Qt::LeftButton);
    return confirmInformation();
}

SendRecipeSetButton* SendScreenTestCase::placePage(const QString& child, QSize size,
                                                   QWidget*& page) {
    const QList<AppRoute>& frame = appRoutes().first().children;
    const auto route = std::find_if(frame.begin(), frame.end(),
                                    [&](const AppRoute& r) { return r.path == child; });
    if (route == frame.end())
        return nullptr;
    // Kept in a member because the page is made with it and must not outlive it.
    m_router = std::make_unique<AppRouter>(scope());
    // The page from setUp stays in the layout but hidden, so it takes no room beside the new one.
    m_page->hide();
    page = route->factory(scope(), *m_router);
    page->setParent(&window());
    window().layout()->addWidget(page);
    window().resize(size);
    page->show();
    if (!QTest::qWaitFor([&] { return window().size() == size; }))
        return nullptr;
    // Searched only once the window has its new size, since the button must be visible in that
    // layout; hidden send buttons of the page are passed over.
    for (SendRecipeSetButton* button : page->findChildren<SendRecipeSetButton*>()) {
        if (button->isVisible())
            return button;
    }
    return nullptr;
}
