#pragma once

#include <QObject>

// The two menu lists of the menu editor page: rows following the state holder, taps, drag
// and drop from the reference list into the working list, and the editing lock.
class TestCategoryLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void enteringShowsEmptyListsAndLoadsNothing();
    void listFollowsTheStateInBlocks();
    void rowTapsCheckExpandAndSelect();
    void rowsShowLabelAndPicture();
    void dropAtEachPosition_data();
    void dropAtEachPosition();
    void hoverMarksTheDropPositionUntilLeft();
    void dragCarriesTheBatchOrTheRowAlone();
    void foreignAndLockedDropsAreRefused();
    void lockHidesAndDisables_data();
    void lockHidesAndDisables();
    void padlockTogglesEditing();
    void mobilePanelsOpenOneAtATime();
    void pictures_data();
    void pictures();
};
