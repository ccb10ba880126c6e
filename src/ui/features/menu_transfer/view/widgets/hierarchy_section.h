#pragma once

#include "core/features/menu_transfer/cubit/menu_transfer_event.h"
#include "core/features/menu_transfer/utils/hierarchy_expansion.h"
#include "ui/shared/dialogs/preview_dialog.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class HierarchyTreeModel;
class HierarchyTreeView;
class LayoutModeWatcher;
class MenuTransferCubit;
class QLabel;
class QStackedLayout;
class StyledOutlinedIconButton;

// The "Category List" panel: "Download" for the list of revisions, the tree of the revision
// loaded last with its open nodes and chosen row, and the two previews of the chosen node.
// It loads the tree of each revision the holder announces, also while it is hidden.
class HierarchySection : public QWidget {
    Q_OBJECT
public:
    // recipeOvenPreview: shown by "Preview" under a chosen recipe; none shows no oven preview.
    explicit HierarchySection(MenuTransferCubit& cubit,
                              PreviewDialog::OvenPreviewFactory recipeOvenPreview = {},
                              QWidget* parent = nullptr);

    StyledOutlinedIconButton* downloadButton() const { return m_download; }
    HierarchyTreeView* treeView() const { return m_tree; }
    HierarchyTreeModel* treeModel() const { return m_model; }
    QLabel* emptyLabel() const { return m_empty; }
    StyledOutlinedIconButton* ovenPreviewButton() const { return m_ovenPreview; }
    StyledOutlinedIconButton* previewButton() const { return m_preview; }
    // The deviceUuid of the row chosen here.
    const std::optional<QString>& chosenNode() const { return m_chosen; }
    const HierarchyExpansion& expansion() const { return m_expansion; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildTreePanel();
    void render();
    void onEvent(const MenuTransferEvent& event);
    void handleSelect(const QModelIndex& index);
    void handleExpand(const QModelIndex& index);
    void collapseInView(const QModelIndex& index);
    QCoro::Task<> getAndInitHierarchy();
    QCoro::Task<> handleDownloadPressed();
    QCoro::Task<> openOvenPreview();
    QCoro::Task<> openPreview();
    void retranslate();

    MenuTransferCubit& m_cubit;
    PreviewDialog::OvenPreviewFactory m_recipeOvenPreview;
    HierarchyExpansion m_expansion;
    std::optional<QString> m_chosen;
    HierarchyTreeModel* m_model;
    LayoutModeWatcher* m_layoutMode;
    StyledOutlinedIconButton* m_download;
    QStackedLayout* m_pages;
    QLabel* m_empty;
    HierarchyTreeView* m_tree = nullptr;
    StyledOutlinedIconButton* m_ovenPreview = nullptr;
    StyledOutlinedIconButton* m_preview = nullptr;
};
