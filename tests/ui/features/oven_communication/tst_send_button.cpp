/*
 * Checks the "Send to Oven" button by placing pages in a test window, clicking it and answering
 * the dialogs that follow. A recipe set send passes through an optional question about edits not
 * uploaded, then the information dialog, then the send dialog, which confirmInformation() hands
 * back. The edits are made on the cubits of the shared scope before the page is placed, and the
 * results are read from the dialogs, the requests at the back-end and the events the driver saw.
 * The last two slots cover the settings page, which fetches a different payload, and how the
 * translated label fits the footer.
 */
#include "tst_send_button.h"

#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/oven/cubit/oven_cubit.h"
#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/l10n/app_localizations.h"
#include "oven_simulator.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"
#include "ui/features/oven_communication/view/widgets/send_recipe_set_button.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

// The frame's pages place the button, which sends on a phone-sized window as well.
void TestSendButton::pagesPlaceTheSendButton_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QSize>("window");
    // Three pages at two window sizes give six rows, such as "recipes, mobile" at 400 by 800.
    for (const char* child : {"recipes", "recipe_category", "menu_transfer"}) {
        QTest::addRow("%s, desktop", child) << QString(child) << QSize(1280, 800);
        QTest::addRow("%s, mobile", child) << QString(child) << QSize(400, 800);
    }
}

void TestSendButton::pagesPlaceTheSendButton() {
    QFETCH(QString, child);
    QFETCH(QSize, window);
    QWidget* page = nullptr;
    // placePage() returns the button and hands the page back through its last argument. QVERIFY
    // leaves the slot on failure, so a null button is not used further down.
    SendRecipeSetButton* send = placePage(child, window, page);
    QVERIFY(send);
    QVERIFY(send->isEnabled());
    // The layouts fade in when they switch.
    QTest::qWait(400);
    // The width keeps the two pictures of a page apart, as in "send_button_on_recipes_1280" and
    // "send_button_on_recipes_400".
    const QString picture = QString("send_button_on_%1_%2").arg(child).arg(window.width());
    QVERIFY(screenshot::save(page, picture));
    QTest::mouseClick(send, Qt::LeftButton);
    auto* dialog = confirmInformation();
    QVERIFY(dialog);
    // The recipe set sends here wait for events 5 and 6, the settings send further down for 1 and
    // 2, so a transfer of the wrong kind does not pass.
    driver().awaitEvents({5, 6});
    QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

// The oven gets the recipe set that the back-end holds, so on the editing pages edits
// that are not uploaded make the button ask first; a cancel sends nothing.
void TestSendButton::editsNotUploadedAreAskedAbout_data() {
    QTest::addColumn<QString>("child");
    // Steps in order, split by ", ": "none", "recipe", "title", "menu", "stored menu" (the
    // downloaded menu put to work), "downloaded" (the menu downloaded only), "revision used"
    // (the history's first revision made the newest menu)
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("asks");
    // Rows without a question still need true here: false makes the test expect that nothing is
    // sent at all.
    QTest::addColumn<bool>("confirm");
    QTest::newRow("recipes, a new recipe, cancel") << "recipes"
                                                   << "recipe" << true << false;
    QTest::newRow("recipes, a new recipe, send anyway") << "recipes"
                                                        << "recipe" << true << true;
    QTest::newRow("recipes, a typed name, cancel") << "recipes"
                                                   << "title" << true << false;
    QTest::newRow("recipes, nothing edited") << "recipes"
                                             << "none" << false << true;
    // A download alone puts no menu to work, so there is nothing of the user's that could differ
    // from the cloud and no question is expected.
    QTest::newRow("recipes, the menu downloaded only") << "recipes"
                                                       << "downloaded" << false << true;
    QTest::newRow("menu editor, a menu not uploaded, cancel") << "recipe_category"
                                                              << "menu" << true << false;
    QTest::newRow("menu editor, a new recipe, send anyway") << "recipe_category"
                                                            << "recipe" << true << true;
    QTest::newRow("menu editor, nothing edited") << "recipe_category"
                                                 << "none" << false << true;
    QTest::newRow("menu editor, the stored menu in use") << "recipe_category"
                                                         << "stored menu" << false << true;
    QTest::newRow("menu editor, the menu downloaded only") << "recipe_category"
                                                           << "downloaded" << false << true;
    // Order matters in this row. The stored menu is put to work first and another revision becomes
    // the newest afterwards, so the menu in use is no longer the one the oven would get. The row
    // with the two steps swapped expects no question.
    QTest::newRow("menu editor, the stored menu in use, a revision used since, cancel")
        << "recipe_category"
        << "stored menu, revision used" << true << false;
    QTest::newRow("menu editor, the stored menu in use, a revision used since, send anyway")
        << "recipe_category"
        << "stored menu, revision used" << true << true;
    // The recipes page asks about the menu too, although no recipe was touched.
    QTest::newRow("recipes, the stored menu in use, a revision used since")
        << "recipes"
        << "stored menu, revision used" << true << false;
    // With no menu in use, a newer revision has nothing to conflict with.
    QTest::newRow("menu editor, the menu downloaded only, a revision used since")
        << "recipe_category"
        << "downloaded, revision used" << false << true;
    QTest::newRow("menu editor, a revision used, then the stored menu in use")
        << "recipe_category"
        << "revision used, stored menu" << false << true;
    // The history page is not an editing page, so even a new local recipe is sent past without a
    // question.
    QTest::newRow("history, a new recipe") << "menu_transfer"
                                           << "recipe" << false << true;
}

namespace {
// The history's first revision as the newest menu, as its Use Revision button posts it.
bool useFirstRevision(MenuTransferCubit& revisions) {
    // The steps depend on each other: the list must be there to select from, the selection decides
    // which hierarchy is fetched, and that hierarchy is what gets posted. waitFor() runs the event
    // loop until the coroutine is done, so the state can be read right after it.
    QCoro::waitFor(revisions.getHistory());
    const std::optional<QList<RecipeHistory>>& listed = revisions.state().recipeHistories;
    // A list that was never loaded and an empty one both end here, because first() needs an entry.
    if (!listed || listed->isEmpty())
        return false;
    revisions.selectRecipeHistory(listed->first());
    QCoro::waitFor(revisions.getHierarchy());
    if (!revisions.state().hierarchyRoot)
        return false;
    QCoro::waitFor(revisions.useSelectedHierarchy());
    // The call's own result is not used; a state without an error message counts as success.
    return !revisions.state().errorMessage;
}
} // namespace

void TestSendButton::editsNotUploadedAreAskedAbout() {
    QFETCH(QString, child);
    QFETCH(QString, edit);
    QFETCH(bool, asks);
    QFETCH(bool, confirm);
    RecipeCubit& recipes = *scope().recipeCubit();
    // "stored menu, revision used" runs as two steps in that order. "none" matches no branch below
    // and so leaves everything unedited.
    for (const QString& step : edit.split(", ")) {
        if (step == "recipe")
            QVERIFY(recipes.createLocalRecipe());
        if (step == "title") {
            // The recipes have to be loaded before the first can be picked, and the new name goes
            // to whichever recipe is selected.
            QCoro::waitFor(recipes.getRecipes());
            recipes.selectRecipe(recipes.state().recipes->first().deviceUuid);
            recipes.updateSelectedRecipe(SetRecipeName{"Typed"});
        }
        if (step == "downloaded")
            QCoro::waitFor(scope().categoryCubit()->downloadRecipe());
        // Both steps end with the downloaded menu in use. Only "menu" then deletes the first
        // category, which makes the working menu differ from the stored one; the check for items
        // keeps first() off an empty list.
        if (step == "menu" || step == "stored menu") {
            CategoryCubit& menu = *scope().categoryCubit();
            QCoro::waitFor(menu.downloadRecipe());
            menu.useReferenceRecipe();
            QVERIFY(!menu.state().working.items.isEmpty());
            if (step == "menu")
                menu.deleteCategory({menu.state().working.items.first().rowId});
        }
        if (step == "revision used") {
            QVERIFY(useFirstRevision(*scope().menuTransferCubit()));
            // Exactly one post shows that the revision really reached the back-end. Without it,
            // the rows expecting no question could pass with nothing changed.
            QCOMPARE(backend().requestsTo("POST", "/Recipes/hierarchy").size(), 1);
        }
    }
    QWidget* page = nullptr;
    SendRecipeSetButton* send = placePage(child, QSize(1280, 800), page);
    QVERIFY(send);
    QTest::mouseClick(send, Qt::LeftButton);
    if (asks) {
        auto* question = awaitShown<GenericDialog>();
        QVERIFY(question);
        QCOMPARE(question->titleLabel()->text(), QString("Send to Oven"));
        QCOMPARE(question->messageLabel()->text(),
                 QString("Your changes to the recipes or the menu are not uploaded yet. The "
                         "oven receives the recipes and the menu stored in the cloud. Send "
                         "them anyway?"));
        QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
    }
    // A cancel is proved by things that do not happen, so the test waits another 200 ms after the
    // question has closed. Checking at once could miss a send that starts a little later.
    if (!confirm) {
        QTRY_VERIFY(!shown<GenericDialog>());
        QTest::qWait(200);
        QVERIFY(!shown<OvenCommunicationInitializeInformationDialog>());
        QVERIFY(backend().requestsTo("GET", "/Ovens/recipesetpayload").isEmpty());
        QVERIFY(driver().published().isEmpty());
        return;
    }
    // Rows that expect no question fail here if one is open. For the others the check is skipped,
    // since the answered question may still be closing.
    QVERIFY(!shown<GenericDialog>() || asks);
    auto* dialog = confirmInformation();
    QVERIFY(dialog);
    driver().awaitEvents({5, 6});
    QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

// The settings page's "Send to Oven" sends the stored settings set of the current oven.
void TestSendButton::settingsPageSendsTheSettings() {
    // The first top-level route is the frame, and its children are the pages inside it. The page
    // is looked up by path, so the order of the children does not matter.
    const QList<AppRoute>& frame = appRoutes().first().children;
    const auto route = std::find_if(frame.begin(), frame.end(),
                                    [](const AppRoute& r) { return r.path == "oven_settings"; });
    QVERIFY(route != frame.end());
    AppRouter router(scope());
    // A hidden widget takes no room in a layout, so the settings page gets the space of the
    // fixture's own page.
    m_page->hide();
    QWidget* page = route->factory(scope(), router);
    page->setParent(&driver().window());
    driver().window().layout()->addWidget(page);
    page->show();
    // Several buttons can share this object name, and a click has to go to one that is visible. If
    // more than one is, the last found is used.
    QPushButton* send = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>("sendToOvenButton")) {
        if (button->isVisible())
            send = button;
    }
    QVERIFY(send);
    // The button may become enabled only after some turns of the event loop, so this polls instead
    // of checking once.
    QTRY_VERIFY(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    auto* dialog = confirmInformation();
    QVERIFY(dialog);
    driver().awaitEvents({1, 2});
    QVERIFY(showsContent(dialog, DialogContent::Variant::success, "Transfer completed!"));
    QCOMPARE(backend().requestsTo("GET", "/Ovens/systemdatapayload").size(), 1);
    closeWithOk(dialog);
    QTRY_VERIFY(!shown<RecipeSetSendDialog>());
}

void TestSendButton::sendButtonInTheFooter_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("desktop") << QSize(1280, 800) << "en"
                             << "send_recipe_set_button";
    QTest::newRow("mobile") << QSize(400, 800) << "en"
                            << "send_recipe_set_button_mobile";
    // The same phone width is tried with a second language, because the fit depends on the length
    // of the label.
    QTest::newRow("mobile, Dutch") << QSize(400, 800) << "nl"
                                   << "send_recipe_set_button_mobile_nl";
}

void TestSendButton::sendButtonInTheFooter() {
    QFETCH(QSize, window);
    QFETCH(QString, language);
    QFETCH(QString, picture);
    driver().window().setLocale(QLocale(language));
    // Setting a locale on a widget sends LocaleChange, not LanguageChange, so the button is told
    // by hand. sendEvent() delivers before it returns, which lets the label be compared on the
    // next line.
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_button, &languageChange);
    QCOMPARE(m_button->label(), lookupAppLocalizations(language)->buttonSendToOven());
    driver().window().resize(window);
    // A window system may apply a resize later, and layouts settle through posted events.
    // Measuring before both are done would use the old geometry.
    QTRY_COMPARE(driver().window().size(), window);
    QCoreApplication::processEvents();
    QVERIFY(m_button->isEnabled());
    // The whole label shows, on one line or on two.
    const QList<QLabel*> labels = m_button->findChildren<QLabel*>();
    const auto shownLabel = std::find_if(
        labels.begin(), labels.end(), [this](QLabel* l) { return l->text() == m_button->label(); });
    QVERIFY(shownLabel != labels.end());
    QVERIFY((*shownLabel)->width() >= (*shownLabel)->minimumSizeHint().width());
    // heightForWidth() gives the height the text needs when wrapped at the present width, so a
    // second line that is cut off fails here even though the width is sufficient.
    QVERIFY((*shownLabel)->height() >= (*shownLabel)->heightForWidth((*shownLabel)->width()));
    QVERIFY(m_button->rect().contains((*shownLabel)->geometry()));
    QVERIFY(screenshot::save(m_page, picture));
}
