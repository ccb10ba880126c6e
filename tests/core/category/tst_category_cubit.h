#pragma once

#include <QObject>

// The menu editor's holder without a back-end: rows, checks, expansion, the placement of
// copied rows under the depth rules, the category editing and the actions.
class TestCategoryCubit : public QObject {
    Q_OBJECT
private slots:
    void addToCategory_data();
    void addToCategory();
    void noDropEverBreaksTheDepthRules();
    void aTargetOfNoKnownTypeIsOutOfRange();
    void dropOnACollapsedCategoryOpensIt();
    void copiedCategoriesOpenAsTheirChildrenShow();
    void hoveringNamesTheShownRow();
    void rowsSharingAKeyStayApart();
    void collapseClearsWhatItHides();
    void collapseOfASubcategoryHidesOnlyItsRecipes();
    void selectionAndListQueries();
    void newCategoryRefusals_data();
    void newCategoryRefusals();
    void newCategoryPlacement_data();
    void newCategoryPlacement();
    void renameMovesTheChildrenAndClearsTheChoice();
    void editCategoryAsksOnlyForACategory();
    void deleteRemovesEachSubtreeOnce();
    void deleteWithoutChoiceOffersNothing();
    void importedRowsThatFormNoMenuChangeNothing();
    void referenceCopyAndNewList();
    void noRowsFromAUsbFile();
    void errorsAndActions();
    void previewsReadTheSelection();
    void aListModelFollowsEachChangeAsOneBlock();
};
