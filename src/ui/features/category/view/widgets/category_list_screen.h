#pragma once

#include "ui/features/category/view/widgets/hierarchy_panel.h"

#include <QCoro/QCoroTask>

class AssetIconButton;
class CategoryCubit;
class ContentButton;
class HierarchyEmptyDropArea;
class HierarchyListView;
class QStackedWidget;

// The working menu: the button that starts a new list, those that create, edit and delete
// categories, the rows (or, while there are none, the area to drop the first ones on) and
// the two preview buttons. Editing locked, the check boxes and the edit and delete buttons
// are gone and every button that changes the menu is disabled; selecting and expanding
// still work.
class CategoryListScreen : public HierarchyPanel {
    Q_OBJECT
public:
    CategoryListScreen(CategoryCubit& cubit, bool isMobile, QWidget* parent = nullptr);

    ContentButton* createListButton() const { return m_createList; }
    QWidget* newCategoryButton() const { return m_newCategory; }
    AssetIconButton* editButton() const { return m_edit; }
    AssetIconButton* deleteButton() const { return m_delete; }
    ContentButton* ovenPreviewButton() const { return m_ovenPreview; }
    ContentButton* previewButton() const { return m_preview; }
    HierarchyListView* list() const { return m_list; }
    HierarchyEmptyDropArea* emptyArea() const { return m_empty; }
    bool showsEmptyArea() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTopControls();
    QWidget* buildCategoryButtons();
    QWidget* buildBottomControls();
    void retranslate();
    void refresh();
    QCoro::Task<> handleOnDeletePressed();
    QCoro::Task<> handleOnCreateListPressed();

    CategoryCubit& m_cubit;
    ContentButton* m_createList = nullptr;
    QWidget* m_newCategory = nullptr;
    AssetIconButton* m_edit = nullptr;
    AssetIconButton* m_delete = nullptr;
    ContentButton* m_ovenPreview = nullptr;
    ContentButton* m_preview = nullptr;
    QStackedWidget* m_content;
    HierarchyListView* m_list;
    HierarchyEmptyDropArea* m_empty;
};
