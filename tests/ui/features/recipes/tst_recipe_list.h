#pragma once

#include "driven_test_case.h"
#include "recipes_page_driver.h"

// The recipe list beside the editor: its rows, the filter, the lock, the check boxes and
// delete; and pictures of the whole page in its states.
class TestRecipeList : public DrivenTestCase<RecipesPageDriver> {
    Q_OBJECT
private slots:
    void listFollowsEditsRowByRow();
    void rowTapSelectsAndCheckBoxTicks();
    void filterMatchesTheLabel_data();
    void filterMatchesTheLabel();
    void lockOpensOnlyWithThePermission_data();
    void lockOpensOnlyWithThePermission();
    void contentMessages();
    void createNewStopsWhenEveryNumberIsTaken();
    void filterDialogAppliesAndCancels();
    void deleteDialogCancelDeletesNothing();
    void pictures();
};
