#pragma once

#include "driven_test_case.h"
#include "recipes_page_driver.h"

// The oven preview of the selected recipe: its step cards, the settings panels, the edit
// dialogs of the phone layout, the read-only preview and the keyboard walk.
class TestRecipeSteps : public DrivenTestCase<RecipesPageDriver> {
    Q_OBJECT
private slots:
    void disabledTileIsGreyedWithItsOptionsDisabled();
    void cardsFollowTheLockAndTheConstraints();
    void settingsPanelEditsTheSelectedStep();
    void fahrenheitValuesAreShownFromTheTable_data();
    void fahrenheitValuesAreShownFromTheTable();
    void mobilePagingReachesADisabledStepShownDisabled();
    void mobileEditDialogs();
    void editDialogsCloseOnATapOutside_data();
    void editDialogsCloseOnATapOutside();
    void convectionDialogFollowsTheOvensUnit();
    void previewDialogShowsTheRecipeReadOnly();
    void tabWalksTheEditor();
};
