#pragma once

#include "driven_test_case.h"
#include "recipes_page_driver.h"

// The title editor: number and name, the lock, the picture and its cropper, reset, and the
// question when a title edit not applied would be left behind.
class TestRecipeTitle : public DrivenTestCase<RecipesPageDriver> {
    Q_OBJECT
private slots:
    void leavingATitleEditNotAppliedAsksFirst_data();
    void leavingATitleEditNotAppliedAsksFirst();
    void titleEditorLimitsNumberAndName();
    void titleEditorFollowsTheLock();
    void titleEditorPicksAPictureAndApplies();
    void refusedPictureLeavesTheTitleAsItWas_data();
    void refusedPictureLeavesTheTitleAsItWas();
    void pictureOfTheOtherLayoutStaysPendingAfterApply();
    void pictureNotAppliedLeavesWithItsPage();
    void resetOfANewRecipeAsksFirst_data();
    void resetOfANewRecipeAsksFirst();
    void wheelOverTheCropperScrollsThePhoneForm();
    void wheelOverAnUnfocusedInputScrollsTheEditor_data();
    void wheelOverAnUnfocusedInputScrollsTheEditor();
};
