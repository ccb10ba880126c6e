#pragma once

#include <QFrame>

class CategoryCubit;
class CategoryListScreen;
class RecipeReferenceListScreen;

// The desktop body of the menu editor: the working list beside the reference list, aligned
// at the top, each taking half of the width. Both follow the editing lock themselves.
class CategoryContent : public QFrame {
    Q_OBJECT
public:
    explicit CategoryContent(CategoryCubit& cubit, QWidget* parent = nullptr);

    CategoryListScreen* categoryList() const { return m_categoryList; }
    RecipeReferenceListScreen* referenceList() const { return m_referenceList; }
    // The least height at that width: in its scroll area the lists take the room there is and
    // the page scrolls only once they cannot shrink further.
    int heightForWidth(int width) const override;

private:
    CategoryListScreen* m_categoryList;
    RecipeReferenceListScreen* m_referenceList;
};
