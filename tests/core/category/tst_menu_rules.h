#pragma once

#include <QObject>

// The pure rules of the menu editor: the flattening of the back-end's tree, the parent links
// of imported rows, the free numbers, the depth rules, the error texts and the upload
// numbering.
class TestMenuRules : public QObject {
    Q_OBJECT
private slots:
    void flattening_data();
    void flattening();
    void flattenedRowsCarryThePayloadsOnly();
    void linking_data();
    void linking();
    void linkingFindsTheCategoryAmongRowsSharingItsKey();
    void freeNumbers_data();
    void freeNumbers();
    void freeNumbersTakenOneAfterAnother();
    void numberingKeepsCategoriesAndRecipesApart();
    void depthDelta_data();
    void depthDelta();
    void categoryWithSubcategory_data();
    void categoryWithSubcategory();
    void flattenedSelection_data();
    void flattenedSelection();
    void dragDescription_data();
    void dragDescription();
    void errorTexts_data();
    void errorTexts();
    void uploadNumbering();
};
