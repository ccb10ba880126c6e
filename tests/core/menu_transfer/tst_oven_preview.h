/*
 * Declares the test slots for the oven preview; Qt Test calls them in the order they stand here,
 * and runs the _data slot first to fill its namesake's table.
 */
#pragma once

#include <QObject>

class TestOvenPreview : public QObject {
    Q_OBJECT
private slots:
    void topLevelPagesFourEntriesAtATime();
    void onlyCategoriesOpenAndTheirChildrenComeFromTheirFirstPage();
    void categoriesOfOneNameOpenTheirOwnChildren();
    void emptyRevisionShowsOnePageOfEmptySlots();
    void backClosesDeeperLevelsAndKeepsTheUpperPage();
    void deepestLevelOpensNothing();
    void pagesAreNotReclampedWhenTheSourceShrinks();
    void entriesShowNamePictureAndOpacity();
    void sourceListsLevelsAndChildrenByKey_data();
    void sourceListsLevelsAndChildrenByKey();
};
