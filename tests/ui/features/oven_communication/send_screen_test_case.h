#pragma once

#include "driven_test_case.h"
#include "transfer_driver.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/shared/dialogs/dialog_content.h"

#include <QSize>
#include <QTest>

#include <memory>

class AppRouter;
class AppScope;
class ContentDialog;
class OvenCommunicationCubit;
class QPushButton;
class RecipeSetSendDialog;
class ScriptedFileDialogService;
class SendRecipeSetButton;

// The send and save handlers as a user meets them: the real widgets offscreen, the real oven
// library against the simulated oven on loopback, the fake back-end, and the listener posting
// the user events. The window shows a page with the send button in its footer; store 1's
// "Bakery corner" (id 2, 192.168.10.22) is the current oven.
class SendScreenTestCase : public DrivenTestCase<TransferDriver> {
public:
    // Which handler a case drives.
    enum class Handler { SendRecipeSet, SendOvenSettings, SaveRecipesFile, SaveSettingsFile };

    SendScreenTestCase();
    ~SendScreenTestCase() override;

protected:
    void setUp() override;
    void tearDown() override;

    AppScope& scope() { return driver().scope(); }
    QWidget& window() { return driver().window(); }
    OvenSimulator& oven() { return driver().oven(); }
    OvenCommunicationCubit& transfers() { return driver().transfers(); }

    static OvenCommunicationHandler build(Handler handler, QWidget* context, AppScope& scope);
    static QString contentText(const ContentDialog* dialog);
    static bool showsContent(const ContentDialog* dialog, DialogContent::Variant variant,
                             const QString& text);
    static QPushButton* cancelButton(const ContentDialog* dialog);
    static void closeWithOk(ContentDialog* dialog);

    // The visible dialog of that class, once it is on screen.
    template <typename Dialog>
    Dialog* shown();
    template <typename Dialog>
    Dialog* awaitShown();
    // The information dialog, then its OK: the send dialog comes up.
    RecipeSetSendDialog* confirmInformation();
    RecipeSetSendDialog* pressSend();
    // The frame's child page of that path in the window, and its visible send button.
    SendRecipeSetButton* placePage(const QString& child, QSize window, QWidget*& page);

    std::shared_ptr<ScriptedFileDialogService> m_files;
    QWidget* m_page = nullptr;
    SendRecipeSetButton* m_button = nullptr;
    std::unique_ptr<AppRouter> m_router;
};

Q_DECLARE_METATYPE(SendScreenTestCase::Handler)

template <typename Dialog>
Dialog* SendScreenTestCase::shown() {
    for (Dialog* dialog : window().findChildren<Dialog*>()) {
        if (dialog->isVisible())
            return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    return nullptr;
}

template <typename Dialog>
Dialog* SendScreenTestCase::awaitShown() {
    Dialog* dialog = nullptr;
    const bool appeared =
        QTest::qWaitFor([&] { return (dialog = shown<Dialog>()) != nullptr; }, 5000);
    return appeared ? dialog : nullptr;
}
