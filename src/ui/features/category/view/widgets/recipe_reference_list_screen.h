#pragma once

#include "ui/features/category/view/widgets/hierarchy_panel.h"

#include <QCoro/QCoroTask>

#include <functional>

class CategoryCubit;
class ContentButton;
class HierarchyListView;
class QLabel;
class QStackedWidget;

// The reference menu: the file-open place and the download button, the rows (on the
// desktop, drag sources while editing is enabled), and "Use Reference" and "Add to
// Category". After either of those two the after-action callback runs (the mobile layout
// opens the category list with it). The download stays available while editing is locked.
class RecipeReferenceListScreen : public HierarchyPanel {
    Q_OBJECT
public:
    RecipeReferenceListScreen(CategoryCubit& cubit, bool isMobile,
                              std::function<void()> onAfterAction = {}, QWidget* parent = nullptr);

    // The file-open button of the file import goes before the download button.
    void placeImportButton(QWidget* button);

    ContentButton* downloadButton() const { return m_download; }
    ContentButton* useReferenceButton() const { return m_useReference; }
    ContentButton* addToCategoryButton() const { return m_addToCategory; }
    HierarchyListView* list() const { return m_list; }
    QLabel* emptyLabel() const { return m_empty; }
    bool showsEmptyLabel() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTopControls();
    QWidget* buildBottomControls();
    void retranslate();
    void refresh();
    QCoro::Task<> handleDownload();
    QCoro::Task<> handleUseReference();
    void handleAddToCategory();

    CategoryCubit& m_cubit;
    std::function<void()> m_onAfterAction;
    QWidget* m_topRow = nullptr;
    ContentButton* m_download = nullptr;
    ContentButton* m_useReference = nullptr;
    ContentButton* m_addToCategory = nullptr;
    QStackedWidget* m_content;
    HierarchyListView* m_list;
    QLabel* m_empty;
};
