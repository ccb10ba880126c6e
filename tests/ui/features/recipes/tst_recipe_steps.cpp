/*
 * Plays a user at the recipe page's oven preview and checks both ends of every action: the recipe
 * cubit's state, and what the cards, tiles, panels and dialogs then show. Apart from the
 * conversion table, the tests load the back-end's recipes, open the page and expand the oven
 * preview before they touch a card or tile. The cubit is the shared state: tests write to it
 * directly to set a scene, and read it after a click to see that the widget passed its change on.
 * Wide windows show three cards with settings panels beside them; at 400 x 800 there is one card
 * to page through, whose tiles open dialogs.
 */
#include "tst_recipe_steps.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/format_cooking_time.h"
#include "core/foundation/service_registry.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/features/category/view/category_page_header.h"
#include "ui/features/recipes/view/dialogs/edit/convection_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/microwave_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/edit/recipe_setting_edit_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_delete_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_download_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_filter_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_info_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_upload_dialog.h"
#include "ui/features/recipes/view/recipe_page_actions.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/features/recipes/view/recipes_page_desktop_layout.h"
#include "ui/features/recipes/view/recipes_page_mobile_layout.h"
#include "ui/features/recipes/view/recipes_view.h"
#include "ui/features/recipes/view/widgets/cloud_upload_button.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_content.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_desktop.h"
#include "ui/features/recipes/view/widgets/recipe_content/recipe_oven_preview_mobile.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_delegate.h"
#include "ui/features/recipes/view/widgets/recipe_list/recipe_list_model.h"
#include "ui/features/recipes/view/widgets/recipe_settings/convection_settings.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_settings_panel.h"
#include "ui/features/recipes/view/widgets/recipe_settings/recipe_step_button.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel.h"
#include "ui/features/recipes/view/widgets/recipe_step_panel/recipe_step_panel_item.h"
#include "ui/features/recipes/view/widgets/recipe_title/recipe_title.h"
#include "ui/features/recipes/view/widgets/recipes_page_footer.h"
#include "ui/features/recipes/view/widgets/recipes_page_header.h"
#include "ui/shared/dialogs/create_revision_dialog.h"
#include "ui/shared/dialogs/create_revision_form.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/dialogs/preview_dialog.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/content_button.h"
#include "ui/shared/widgets/atoms/crop_view.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/filled_error_button.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/controlled_expansion_tile.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBuffer>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

// Lets RecipeSetting travel in a QVariant, which is how QTest stores its data columns. It has to
// stand at global scope and ahead of editDialogsCloseOnATapOutside_data, which declares a column
// of this type.
Q_DECLARE_METATYPE(RecipeSetting)

// Pizza Margherita's step 2 has grill and convection, so its microwave is ruled out: the tile
// stays visible, greyed under the dark overlay, and every microwave option is disabled.
void TestRecipeSteps::disabledTileIsGreyedWithItsOptionsDisabled() {
    // The recipe is taken from the server's set by name, and the uuids of the recipe and its step
    // are read from that copy, so the test does not depend on list order or fixed ids.
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    const Recipe pizza = driver().serverRecipe("Pizza Margherita");
    driver().cubit().selectRecipe(pizza.deviceUuid);
    QVERIFY(driver().openOvenPreview(*page->view()->desktopLayout()->content()));
    driver().cubit().selectStep(pizza.getStep(2)->deviceUuid);
    // Checked before the tile, so that a greyed tile further down can be put down to this rule. If
    // the recipe's data changed and the rule no longer applied, the test would stop here with a
    // clear reason.
    QVERIFY(
        driver().cubit().state().constraints.contains(RecipeConstraints::disableMicrowaveStep2));

    RecipeStepPanelItem* microwave = driver().card(*page, 2)->tile(RecipeSetting::microwave);
    // isVisibleTo asks whether the tile would show once the page does, so the answer depends on
    // the tile not being hidden and not on the window system having mapped the window yet.
    QVERIFY(microwave->isVisibleTo(page));
    QCOMPARE(microwave->valueText(), QString("0W"));
    QCOMPARE(microwave->displayState(), DisplayState::disabled);
    QCOMPARE(driver().card(*page, 2)->tile(RecipeSetting::convection)->displayState(),
             DisplayState::selected);
    // Comparing with an empty list, where isEmpty would do, makes a failure print the list that
    // was found.
    QCOMPARE(driver().enabledOptions(*driver().settingsPanel(*page, "MicrowaveSettings")),
             QStringList());
    // The same step's convection still takes input, which shows that the rule disables one setting
    // and not the whole card.
    QCOMPARE(driver().enabledOptions(*driver().settingsPanel(*page, "ConvectionSettings")),
             QStringList({"-", "+", "OFF"}));
    // The fan cannot be off while convection or grill runs.
    QCOMPARE(driver().enabledOptions(*driver().settingsPanel(*page, "FanSpeedSettings")),
             QStringList({"-", "+"}));

    // Seen as the user sees it: the tile is darker than its lit neighbour.
    QTRY_VERIFY(microwave->height() > 20);
    // grab() paints the tile with its children into a picture, so the comparison covers what is
    // drawn, overlay included, and not just the state the tile reports.
    const QImage tile = microwave->grab().toImage();
    const QImage lit = driver().card(*page, 2)->tile(RecipeSetting::convection)->grab().toImage();
    // Five pixels from the right edge at half height, meant to miss the icon and text. A picture
    // of 120 x 40 gives (115, 20). The same point is read from both pictures, so the two tiles
    // have to be laid out at the same size.
    const QPoint face(tile.width() - 5, tile.height() / 2);
    const QColor dark = tile.pixelColor(face);
    const QColor bright = lit.pixelColor(face);
    // Lightness runs from 0 to 255 and the gap must be more than 20: against a lit tile of 120, a
    // dark tile of 99 passes and one of 100 fails. Both colours are printed when it does.
    QVERIFY2(dark.lightness() + 20 < bright.lightness(),
             qPrintable(dark.name() + " " + bright.name()));
}

// Takes one page through three phases: locked, unlocked, and with the first step's time cleared.
// The phases build on each other, as each starts from the selection the one before left behind, so
// they cannot be reordered freely.
void TestRecipeSteps::cardsFollowTheLockAndTheConstraints() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    const Recipe baguette = driver().serverRecipe("Baguette");
    driver().cubit().selectRecipe(baguette.deviceUuid);
    QVERIFY(driver().openOvenPreview(*page->view()->desktopLayout()->content()));
    // Locked: every card is disabled and a tap selects nothing.
    for (int step = 1; step <= 3; ++step)
        QCOMPARE(driver().card(*page, step)->inputs().cardState, DisplayState::disabled);
    // The explicit point keeps the click near the card's corner; without it QTest would aim at the
    // middle of the card, where the tiles are. The same point is used for the taps further down.
    QTest::mouseClick(driver().card(*page, 2), Qt::LeftButton, {}, QPoint(5, 5));
    // Step 1 is what selecting the recipe picked, so an unchanged 1 means that the tap on card 2
    // was ignored.
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 1);
    QVERIFY(
        driver().enabledOptions(*driver().settingsPanel(*page, "CookingTimeSettings")).isEmpty());

    // The page stays open while the lock changes, so the cards have to follow the cubit in place.
    // Card 1 turns to selected without a tap, because step 1 was the selected step all along.
    driver().cubit().toggleEditing();
    QCOMPARE(driver().card(*page, 1)->inputs().cardState, DisplayState::selected);
    QTest::mouseClick(driver().card(*page, 2), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(driver().card(*page, 2)->inputs().cardState, DisplayState::selected);

    // Clearing step 1's time rules out steps 2 and 3 (and the repair clears them).
    driver().cubit().selectStep(baguette.getStep(1)->deviceUuid);
    // Clear works on the selected step, and the tap above had moved that to step 2; without
    // selecting step 1 again the wrong time would be cleared. The button is pressed, not the cubit
    // called, so the panel's wiring is covered too.
    QTest::mouseClick(driver().settingsPanel(*page, "CookingTimeSettings")->button("Clear"),
                      Qt::LeftButton);
    QCOMPARE(driver().card(*page, 2)->inputs().cardState, DisplayState::disabled);
    QCOMPARE(driver().card(*page, 3)->inputs().cardState, DisplayState::disabled);
    // The lock is open now, so it is the constraint alone that makes the card refuse the tap. This
    // is where the wide layout differs from the phone, whose paging does reach a disabled step.
    QTest::mouseClick(driver().card(*page, 3), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 1);
    // The total proves the repair: had steps 2 or 3 kept a time after step 1 lost its own, that
    // time would still show up in the sum.
    QCOMPARE(page->view()
                 ->desktopLayout()
                 ->content()
                 ->ovenPreview()
                 ->desktop()
                 ->totalTimeLabel()
                 ->text(),
             QString("00m 00s"));
}

// One press, one command, on the selected step; the panels and the tile show the result.
void TestRecipeSteps::settingsPanelEditsTheSelectedStep() {
    // The two panels are looked up once and used to the end, so the same widgets must take in each
    // new value; a panel rebuilt after an edit would leave these pointers dangling.
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    const Recipe croissant = driver().serverRecipe("Croissant");
    driver().cubit().selectRecipe(croissant.deviceUuid);
    QVERIFY(driver().openOvenPreview(*page->view()->desktopLayout()->content()));
    RecipeSettingsPanel* convection = driver().settingsPanel(*page, "ConvectionSettings");
    QCOMPARE(convection->valueLabel()->text(), QString("180°C"));
    // One press moves the temperature by 10: 180 becomes 190 in the cubit, in the panel's label
    // and on the card's tile. All three are read, since each could lag behind on its own.
    QTest::mouseClick(convection->button("+"), Qt::LeftButton);
    QCOMPARE(driver().cubit().state().selectedStep->convectionOven, 190);
    QCOMPARE(convection->valueLabel()->text(), QString("190°C"));
    QCOMPARE(driver().card(*page, 1)->tile(RecipeSetting::convection)->valueText(),
             QString("190°C"));

    RecipeSettingsPanel* timer = driver().settingsPanel(*page, "CookingTimeSettings");
    QTest::mouseClick(timer->button("1m"), Qt::LeftButton);
    // The cubit holds the time in seconds and the tile writes it as minutes and seconds, so 120
    // reads "02m 00s".
    QCOMPARE(driver().cubit().state().selectedStep->cookingTime, 120);
    QCOMPARE(driver().card(*page, 1)->tile(RecipeSetting::cookingTime)->valueText(),
             QString("02m 00s"));
    // The bell switches the buzzer, its picture follows.
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::BellOff);
    QTest::mouseClick(timer->button("bell"), Qt::LeftButton);
    // The buzzer is a number in the step, with 1 for on. The glyph is checked in two places, on
    // the panel's button and at the end of the cooking time tile.
    QCOMPARE(driver().cubit().state().selectedStep->buzzer, 1);
    QCOMPARE(timer->button("bell")->glyph(), AppIcons::Glyph::Bell);
    QCOMPARE(driver().card(*page, 1)->tile(RecipeSetting::cookingTime)->trailing(),
             AppIcons::Glyph::Bell);

    // The keyboard reaches an option and Space presses it.
    RecipeStepButton* minus = convection->button("-");
    // Space goes to the button that has the focus, so the focus is set first. The press undoes the
    // "+" from above, and 190 goes back to 180.
    minus->setFocus();
    QTest::keyClick(minus, Qt::Key_Space);
    QCOMPARE(driver().cubit().state().selectedStep->convectionOven, 180);
    // Changes are counted by recipe, not by press: four edits were made here, "+", "1m", the bell
    // and "-", and they add up to one. The recipe still differs although its temperature is back
    // at 180, because the time and the buzzer have changed.
    QCOMPARE(driver().cubit().state().changesCount(), 1);
}

// Covers table hits in both non-zero units, a value missing from the table, and the two cases that
// hand the Celsius value back: unit 0 and no unit at all, which is how settings not loaded appear.
void TestRecipeSteps::fahrenheitValuesAreShownFromTheTable_data() {
    QTest::addColumn<qint64>("celsius");
    QTest::addColumn<std::optional<qint64>>("unit");
    QTest::addColumn<qint64>("shown");
    // The expected values come from a table and not from arithmetic. The formula would give 210 x
    // 9 / 5 + 32 = 410 and the table says 400; for 250 it would give 482 against 475, and for 270
    // it would give 518 against 500.
    QTest::newRow("210 as 200") << qint64(210) << std::optional<qint64>(1) << qint64(400);
    QTest::newRow("250 as 240") << qint64(250) << std::optional<qint64>(1) << qint64(475);
    QTest::newRow("270 as 260") << qint64(270) << std::optional<qint64>(2) << qint64(500);
    // A temperature without a table entry gives 0, neither the nearest entry nor the computed 365.
    // The next row sends the same 185 with unit 0, where the table is not consulted and 185 comes
    // back.
    QTest::newRow("outside the table") << qint64(185) << std::optional<qint64>(1) << qint64(0);
    QTest::newRow("celsius") << qint64(185) << std::optional<qint64>(0) << qint64(185);
    QTest::newRow("no settings") << qint64(250) << std::optional<qint64>() << qint64(250);
}

// Calls the static conversion directly, with no page and no login, so a failure here points at the
// table and not at the display. The convection dialog's test covers the way from the table to the
// label.
void TestRecipeSteps::fahrenheitValuesAreShownFromTheTable() {
    QFETCH(qint64, celsius);
    QFETCH(std::optional<qint64>, unit);
    QFETCH(qint64, shown);
    QCOMPARE(ConvectionSettings::convertValue(celsius, unit), shown);
}

// Paging reaches step 2 although the validator rules it out; it shows disabled, and so
// does every option of its settings.
void TestRecipeSteps::mobilePagingReachesADisabledStepShownDisabled() {
    // Login, download and the new recipe come before the page, which therefore has to build itself
    // from a state already filled instead of following a change.
    QVERIFY(driver().logIn("store"));
    QVERIFY(driver().download());
    QVERIFY(driver().unlockWithNewRecipe());
    RecipesPage* page = driver().openPage(QSize(400, 800));
    QVERIFY(page);
    // A width of 400 has to bring up the phone layout. The preview decides on its layout
    // separately, which is why it is asked again once it is open.
    QVERIFY(page->view()->isMobileLayout());
    QVERIFY(driver().openOvenPreview(*page->view()->mobileLayout()->content()));
    RecipeOvenPreview* preview = page->view()->mobileLayout()->content()->ovenPreview();
    QVERIFY(preview->isMobileLayout());
    RecipeOvenPreviewMobile* mobile = preview->mobile();
    QCOMPARE(mobile->indicatorLabel()->text(), QString("1 / 3"));
    // Previous on the first step stays there: the paging does not wrap round to step 3.
    QTest::mouseClick(mobile->previousButton(), Qt::LeftButton);
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 1);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 2);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("2 / 3"));
    // The phone has one card for whichever step is selected, so the card takes over the disabled
    // look of step 2, while the paging buttons still lead on to step 3.
    QCOMPARE(mobile->card()->inputs().cardState, DisplayState::disabled);
    // Two presses from step 2: the first reaches step 3, the second finds the end and stays.
    // Wrapping round would show "1 / 3" here.
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QTest::mouseClick(mobile->nextButton(), Qt::LeftButton);
    QCOMPARE(mobile->indicatorLabel()->text(), QString("3 / 3"));
}

// On mobile a tile opens its dialog, also for a disabled setting, whose options are then
// all disabled; microwave applies and closes with one press, convection stays open.
void TestRecipeSteps::mobileEditDialogs() {
    QVERIFY(driver().logIn("store"));
    QVERIFY(driver().download());
    driver().cubit().toggleEditing();
    const Recipe pizza = driver().serverRecipe("Pizza Margherita");
    driver().cubit().selectRecipe(pizza.deviceUuid);
    RecipesPage* page = driver().openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    QVERIFY(driver().openOvenPreview(*content));
    // This pointer is used for both steps below, so the card has to be filled anew when the step
    // changes and not replaced.
    RecipeStepPanel* mobileCard = content->ovenPreview()->mobile()->card();
    QTest::mouseClick(mobileCard->tile(RecipeSetting::microwave), Qt::LeftButton);
    auto* microwave = driver().shownDialog<MicrowaveEditDialog>(*page);
    QVERIFY(microwave);
    QTest::mouseClick(microwave->panel()->button("600W"), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
    // Waits, because the value may reach the cubit only after the dialog has closed. No OK was
    // pressed: the choice of a power is the confirmation.
    QTRY_COMPARE(driver().cubit().state().selectedStep->microwavePower, 600);

    // On to the step where grill and convection rule the microwave out. The tile still opens its
    // dialog, so the user can see the options that are not to be had.
    driver().cubit().selectStep(pizza.getStep(2)->deviceUuid);
    RecipeStepPanelItem* disabledTile = mobileCard->tile(RecipeSetting::microwave);
    QCOMPARE(disabledTile->displayState(), DisplayState::disabled);
    QTest::mouseClick(disabledTile, Qt::LeftButton);
    microwave = driver().shownDialog<MicrowaveEditDialog>(*page);
    QVERIFY(microwave);
    QCOMPARE(driver().enabledOptions(*microwave->panel()), QStringList());
    // The press on a disabled option must neither apply nor close. With no choice to make, Escape
    // is the way out that is tried here.
    QTest::mouseClick(microwave->panel()->button("600W"), Qt::LeftButton);
    QVERIFY(microwave->isVisible());
    QTest::keyClick(microwave, Qt::Key_Escape);
    QVERIFY(driver().noDialogOpen(*page));

    QTest::mouseClick(mobileCard->tile(RecipeSetting::convection), Qt::LeftButton);
    auto* convection = driver().shownDialog<ConvectionEditDialog>(*page);
    QVERIFY(convection);
    // One press takes 250 down to 240. Label and cubit are both read while the dialog is still
    // open, which shows that the edit goes to the cubit at once and that OK merely closes.
    QTest::mouseClick(convection->panel()->button("-"), Qt::LeftButton);
    QVERIFY(convection->isVisible());
    QCOMPARE(convection->panel()->valueLabel()->text(), QString("240°C"));
    QCOMPARE(driver().cubit().state().selectedStep->convectionOven, 240);
    QTest::mouseClick(convection->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
}

// One row for each setting tile whose dialog is tried, so that a dialog that stays open is
// reported under its own setting.
void TestRecipeSteps::editDialogsCloseOnATapOutside_data() {
    QTest::addColumn<RecipeSetting>("setting");
    QTest::newRow("cooking time") << RecipeSetting::cookingTime;
    QTest::newRow("grill") << RecipeSetting::grill;
    QTest::newRow("microwave") << RecipeSetting::microwave;
    QTest::newRow("convection") << RecipeSetting::convection;
    QTest::newRow("fan speed") << RecipeSetting::fanSpeed;
}

// Unlike the other dialogs, the step edit dialogs go with a tap beside them, which reaches
// nothing underneath and changes nothing.
void TestRecipeSteps::editDialogsCloseOnATapOutside() {
    QFETCH(RecipeSetting, setting);
    QVERIFY(driver().logIn("store"));
    QVERIFY(driver().download());
    driver().cubit().toggleEditing();
    driver().cubit().selectRecipe(driver().serverRecipe("Pizza Margherita").deviceUuid);
    RecipesPage* page = driver().openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    QVERIFY(driver().openOvenPreview(*content));
    // A copy of the whole state, selection included, taken after the scene is set and before the
    // first tap. The comparison at the end then catches any effect of opening or closing the
    // dialog.
    const RecipeCubitState before = driver().cubit().state();
    QTest::mouseClick(content->ovenPreview()->mobile()->card()->tile(setting), Qt::LeftButton);
    // The dialog is looked up by the type that the edit dialogs share, so one test serves all
    // rows; setting() then tells whether the tile opened its own dialog and not another one.
    auto* dialog = driver().shownDialog<RecipeSettingEditDialog>(*page);
    QVERIFY(dialog);
    QCOMPARE(dialog->setting(), setting);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    // The breadcrumb lies above the dialog, which stands in the window's middle.
    QPushButton* breadcrumb = page->view()->mobileLayout()->breadcrumbButton();
    // The middle of the breadcrumb in the page's own coordinates. The dialog is a window with its
    // geometry in screen coordinates, hence the mapping to global before the two are compared. If
    // the dialog covered this point, the click would not count as one outside.
    const QPoint beside = breadcrumb->mapTo(page, breadcrumb->rect().center());
    QVERIFY(!dialog->geometry().contains(page->mapToGlobal(beside)));
    // The click goes to the window and not to the breadcrumb widget, so Qt decides who gets it, as
    // with a real mouse. Sent to the widget directly, it would get past the open dialog. Had it
    // reached the breadcrumb, the page would have started to leave the recipe, and the state would
    // differ.
    QTest::mouseClick(page->windowHandle(), Qt::LeftButton, {}, beside);
    QVERIFY(driver().noDialogOpen(*page));
    QCOMPARE(driver().cubit().state(), before);
}

// The convection dialog shows the temperature in the oven's unit of the moment.
void TestRecipeSteps::convectionDialogFollowsTheOvensUnit() {
    QVERIFY(driver().logIn("store"));
    QVERIFY(driver().download());
    OvenSettingsCubit& ovenSettings = *driver().scope().ovenSettingsCubit();
    // Runs the event loop until the settings are there. They are needed first, because without a
    // unit the conversion hands back plain Celsius and the switch below would have nothing to
    // show.
    QCoro::waitFor(ovenSettings.getSettings(2));
    QVERIFY(ovenSettings.state().ovenSettings);
    // Sets Celsius outright, so the test starts from the same unit whatever the back-end
    // delivered.
    ovenSettings.updateTemperatureUnit(0);
    driver().cubit().toggleEditing();
    driver().cubit().selectRecipe(driver().serverRecipe("Pizza Margherita").deviceUuid);
    RecipesPage* page = driver().openPage(QSize(400, 800));
    QVERIFY(page);
    RecipeContent* content = page->view()->mobileLayout()->content();
    QVERIFY(driver().openOvenPreview(*content));
    QTest::mouseClick(content->ovenPreview()->mobile()->card()->tile(RecipeSetting::convection),
                      Qt::LeftButton);
    auto* dialog = driver().shownDialog<ConvectionEditDialog>(*page);
    QVERIFY(dialog);
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("250°C"));
    ovenSettings.updateTemperatureUnit(1);
    // The dialog has stayed open, so its label has to follow the oven settings live. 475 is the
    // table's entry for 250. Back in Celsius the label reads 250 again, which shows that the
    // display was converted and the recipe's value was not.
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("475°F"));
    ovenSettings.updateTemperatureUnit(0);
    QCOMPARE(dialog->panel()->valueLabel()->text(), QString("250°C"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QVERIFY(driver().noDialogOpen(*page));
}

// The oven preview of the preview dialog: every card disabled, the first step's values, no
// settings row, and a tap changes nothing.
void TestRecipeSteps::previewDialogShowsTheRecipeReadOnly() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    const Recipe pizza = driver().serverRecipe("Pizza Margherita");
    driver().cubit().selectRecipe(pizza.deviceUuid);
    // The page is put on step 2 on purpose: the preview must show step 1, and the two can be told
    // apart only while they differ.
    driver().cubit().selectStep(pizza.getStep(2)->deviceUuid);
    // The dialog is given a function that builds its preview instead of a finished widget. The
    // task ends when the dialog is closed, so it is kept and asked for its readiness at the end.
    auto task = PreviewDialog::show(page, std::nullopt, pizza, &RecipeOvenPreview::createReadOnly);
    auto* dialog = driver().shownDialog<PreviewDialog>(*page);
    QVERIFY(dialog);
    auto* preview = qobject_cast<RecipeOvenPreview*>(dialog->ovenPreview());
    QVERIFY(preview);
    RecipeOvenPreviewDesktop* desktop = preview->desktop();
    QVERIFY(desktop->settingsPanels().isEmpty());
    QCOMPARE(desktop->totalTimeLabel()->text(), QString("02m 05s"));
    for (int step = 1; step <= 3; ++step) {
        QCOMPARE(desktop->card(step)->inputs().cardState, DisplayState::disabled);
        // The preview is handed no constraints, although this recipe has one on step 2. Its cards
        // are therefore disabled because it is read-only, not because a rule forbids them.
        QVERIFY(desktop->card(step)->inputs().constraints.isEmpty());
    }
    // The preview has a selected step of its own, here 1, while the cubit stays on 2. The tap on
    // card 3 must leave that 2 alone.
    QCOMPARE(preview->inputs().selectedStep->stepNumber, 1);
    QCOMPARE(desktop->card(1)->tile(RecipeSetting::microwave)->valueText(), QString("800W"));
    QTest::mouseClick(desktop->card(3), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 2);
    QVERIFY(dialog->width() <= 800);
    QVERIFY(desktop->width() <= dialog->width());
    // Gives the dialog a moment to settle before its picture is taken.
    QTest::qWait(300);
    QVERIFY(screenshot::save(dialog, "recipes_dialog_preview"));
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QTRY_VERIFY(task.isReady());
    // Editing is open and the page would accept changes, so the zero says that neither showing nor
    // tapping the preview made one.
    QCOMPARE(driver().cubit().state().changesCount(), 0);
}

// Tab goes through the page as it reads, from the lock through the list into the open
// panel; Space on a panel's title opens it, and on a card picks the step.
void TestRecipeSteps::tabWalksTheEditor() {
    RecipesPage* page = driver().openDownloaded();
    QVERIFY(page);
    driver().cubit().toggleEditing();
    driver().cubit().selectRecipe(driver().serverRecipe("Croissant").deviceUuid);
    RecipesPageDesktopLayout* layout = page->view()->desktopLayout();
    RecipeContent* content = layout->content();
    RecipeTitle* title = content->title();
    QWidget* lock = layout->header()->pageHeader()->lock();
    // A widget can have the keyboard focus only in an active window, and activation may take a
    // while, hence the wait for hasFocus before the walk starts.
    page->activateWindow();
    lock->setFocus();
    QTRY_VERIFY(lock->hasFocus());
    // Notes the focused widget first and presses Tab after that, so the list begins with the
    // starting widget and the focus ends one stop beyond the last entry. Some widget must have the
    // focus at each press, since the key is sent to it.
    const auto walk = [](int presses) {
        QList<QWidget*> reached;
        for (int press = 0; press < presses; ++press) {
            reached.append(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return reached;
    };
    const QList<QWidget*> titleWalk = walk(18);
    // Twelve stops in reading order. The 18 presses leave room for stops in between that are not
    // listed, as the order is what counts here and not that the stops follow each other directly.
    const QList<QWidget*> expected{lock,
                                   layout->header()->createButton(),
                                   layout->header()->downloadButton(),
                                   layout->list()->view(),
                                   content->titlePanel()->header(),
                                   title->numberInput()->lineEdit(),
                                   title->nameInput()->lineEdit(),
                                   title->colorInput()->dropdown(),
                                   title->fileInput()->folderButton(),
                                   title->resetButton(),
                                   title->applyButton(),
                                   content->ovenPanel()->header()};
    qsizetype last = -1;
    for (QWidget* widget : expected) {
        // indexOf gives -1 for a widget that was not reached, and since last starts at -1 and then
        // only grows, one comparison catches both a missing stop and one out of order. Found at 0,
        // 1, 3 and then 2, the fourth would fail.
        const qsizetype at = titleWalk.indexOf(widget);
        QVERIFY2(at > last, widget->metaObject()->className());
        last = at;
    }

    content->ovenPanel()->header()->setFocus();
    QTest::keyClick(content->ovenPanel()->header(), Qt::Key_Space);
    QVERIFY(content->ovenPanel()->isExpanded());
    // One panel is open at a time: opening the oven panel closes the title panel, which also takes
    // the title's inputs out of the Tab order.
    QVERIFY(!content->titlePanel()->isExpanded());
    QTest::keyClick(content->ovenPanel()->header(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver().card(*page, 1));
    QTest::keyClick(driver().card(*page, 1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), driver().card(*page, 2));
    // Selecting with Space leaves the focus on card 2, and the second walk starts from there.
    QTest::keyClick(driver().card(*page, 2), Qt::Key_Space);
    QCOMPARE(driver().cubit().state().selectedStep->stepNumber, 2);
    // Only membership is asked for, not a position. Tab passes over disabled buttons, so finding
    // "500W" also means that this step may use the microwave.
    const QList<QWidget*> panelWalk = walk(12);
    QVERIFY(panelWalk.contains(driver().settingsPanel(*page, "MicrowaveSettings")->button("500W")));
}
