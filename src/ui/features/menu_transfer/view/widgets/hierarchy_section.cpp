/*
 * Connects the cubit's state to the tree, its empty message and the preview buttons. An event with
 * a history item starts loading that revision's tree; the new state reaches render, which hands
 * the root to the model and picks the page to show. A tap goes through handleSelect to the cubit,
 * and the state that comes back enables the previews. The open nodes are tracked both here and in
 * the tree view, the chosen row both here and in the model, so a handler that changes one copy
 * must change the other.
 */
#include "ui/features/menu_transfer/view/widgets/hierarchy_section.h"

#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/menu_transfer/utils/hierarchy_preview_source.h"
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_download_dialog.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_model.h"
#include "ui/features/menu_transfer/view/widgets/hierarchy_tree_view.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/oven_preview_dialog.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
constexpr int gap = 8;

// The whole tree of a stored revision: wider than the menu editor's, its levels sharing the
// row.
OvenPreviewArrangement revisionArrangement() {
    return OvenPreviewArrangement{
        .maximumWidth = 1000, .columnWidth = std::nullopt, .mobileColumnWidth = 252};
}

// The label stays empty here; retranslate fills it in.
StyledOutlinedIconButton* sectionButton(const char* objectName, QWidget* parent) {
    auto* button = new StyledOutlinedIconButton(QString(), QIcon(), parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}
} // namespace

HierarchySection::HierarchySection(MenuTransferCubit& cubit,
                                   PreviewDialog::OvenPreviewFactory recipeOvenPreview,
                                   QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_recipeOvenPreview(std::move(recipeOvenPreview))
    , m_model(new HierarchyTreeModel(this))
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_download(sectionButton("downloadButton", this))
    , m_pages(new QStackedLayout)
    , m_empty(new QLabel(this)) {
    setObjectName(QStringLiteral("HierarchySection"));
    m_empty->setObjectName(QStringLiteral("noAvailableCategories"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_pages->addWidget(m_empty);
    // This call creates m_tree and the two preview buttons, which are null before it, so it must
    // come before the connections and setMobile calls below. The order of the pages matters too:
    // render shows the message as index 0 and the tree as index 1.
    m_pages->addWidget(buildTreePanel());

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addStretch();
    top->addWidget(m_download);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    column->addLayout(top);
    column->addLayout(m_pages, 1);

    // The returned task is dropped: a QCoro task starts at once and runs on without anyone
    // awaiting it.
    connect(m_download, &QPushButton::clicked, this, [this] { handleDownloadPressed(); });
    // A new tree: its nodes carry new identities, so nothing of it is open or chosen yet.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // The model clears its own chosen node during the reset, and this keeps the section's
        // copies in step.
        m_expansion.clear();
        m_chosen.reset();
    });
    connect(&m_cubit, &CubitBase::stateChanged, this, &HierarchySection::render);
    connect(&m_cubit, &MenuTransferCubit::eventAdded, this, &HierarchySection::onEvent);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, m_tree,
            &HierarchyTreeView::setMobile);
    m_tree->setMobile(m_layoutMode->isMobile());
    // On a phone the two preview buttons share the row, each label on up to two lines: the
    // longer translations do not fit one line of half the width.
    const auto shareTheRow = [this](bool isMobile) {
        m_ovenPreview->setFillsWidth(isMobile);
        m_preview->setFillsWidth(isMobile);
    };
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, shareTheRow);
    shareTheRow(m_layoutMode->isMobile());
    // Texts and state are filled in once by hand, since the events and signals only report later
    // changes.
    retranslate();
    render();
}

QWidget* HierarchySection::buildTreePanel() {
    auto* panel = new QWidget(this);
    m_tree = new HierarchyTreeView(panel);
    m_tree->setModel(m_model);
    m_ovenPreview = sectionButton("ovenPreviewButton", panel);
    m_preview = sectionButton("previewButton", panel);
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(0, 0, 0, 0);
    footer->setSpacing(gap);
    footer->addStretch();
    footer->addWidget(m_ovenPreview);
    footer->addWidget(m_preview);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(gap);
    column->addWidget(m_tree, 1);
    column->addLayout(footer);

    connect(m_tree, &HierarchyTreeView::rowTapped, this, &HierarchySection::handleSelect);
    connect(m_tree, &HierarchyTreeView::expandRequested, this, &HierarchySection::handleExpand);
    connect(m_ovenPreview, &QPushButton::clicked, this, [this] { openOvenPreview(); });
    connect(m_preview, &QPushButton::clicked, this, [this] { openPreview(); });
    return panel;
}

void HierarchySection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Runs on each state change, a mere selection included. That keeps the open nodes, because setRoot
// ignores the tree it already holds. The buttons follow the cubit's selection, not m_chosen, as
// that is what openPreview reads.
void HierarchySection::render() {
    const MenuTransferState& state = m_cubit.state();
    m_model->setRoot(state.hierarchyRoot);
    m_pages->setCurrentIndex(m_model->hasTree() ? 1 : 0);
    const bool hasChosenNode = state.selectedHierarchyNode.has_value();
    m_ovenPreview->setEnabled(hasChosenNode);
    m_preview->setEnabled(hasChosenNode);
}

void HierarchySection::onEvent(const MenuTransferEvent& event) {
    // Events without a history item are ignored here.
    if (event.historyItem)
        getAndInitHierarchy();
}

QCoro::Task<> HierarchySection::getAndInitHierarchy() {
    // Not awaited: the dialog follows the load from its first state on.
    m_cubit.getHierarchy();
    co_await MenuTransferDownloadDialog::show(this, m_cubit);
}

QCoro::Task<> HierarchySection::handleDownloadPressed() {
    m_cubit.getHistory();
    // m_chosen decides what the next tap does and the model's copy what is highlighted, so both
    // are cleared together.
    m_chosen.reset();
    m_model->setChosen(std::nullopt);
    co_await MenuTransferDownloadDialog::show(this, m_cubit);
}

void HierarchySection::handleSelect(const QModelIndex& index) {
    const HierarchyNode* node = m_model->nodeAt(index);
    if (!node)
        return;
    std::optional<HierarchyNode> choice;
    // A tap on the chosen row takes the choice back. With A chosen, tapping A leaves none and
    // tapping B chooses B; with none chosen the comparison is unequal for any node, so the first
    // tap chooses.
    if (m_chosen != node->deviceUuid)
        choice = *node;
    // The section and the model are settled before the cubit is told, since its state change may
    // lead back into render. The choice is a copy of the node, so it does not depend on the
    // model's pointer.
    m_chosen = choice ? std::optional(choice->deviceUuid) : std::nullopt;
    m_model->setChosen(m_chosen);
    m_cubit.selectHierarchyNode(choice);
}

void HierarchySection::handleExpand(const QModelIndex& index) {
    const HierarchyNode* node = m_model->nodeAt(index);
    if (!node || !index.data(HierarchyTreeModel::isExpandableRole).toBool())
        return;
    // The expansion is changed first and the view then follows its answer, so the two cannot drift
    // apart on a toggle.
    m_expansion.toggle(*node);
    if (m_expansion.isExpanded(*node))
        m_tree->expand(index);
    else
        collapseInView(index);
}

// Closes the node and every open node below it, as the expansion closed their subtree.
void HierarchySection::collapseInView(const QModelIndex& index) {
    // QTreeView remembers open nodes below a collapsed one and would show them open again on the
    // next expand, while m_expansion has them closed. So open children are collapsed first, depth
    // first. A closed child needs no visit, as closing it already closed what was below it.
    for (int row = 0; row < m_model->rowCount(index); ++row) {
        const QModelIndex child = m_model->index(row, 0, index);
        if (m_tree->isExpanded(child))
            collapseInView(child);
    }
    m_tree->collapse(index);
}

// Previews the whole tree from the root; the chosen node only decides whether the button is
// enabled. The reference into the cubit's state is not read again after the dialog opens, when
// that state may have changed.
QCoro::Task<> HierarchySection::openOvenPreview() {
    const std::optional<HierarchyNode>& root = m_cubit.state().hierarchyRoot;
    if (!root)
        co_return;
    co_await OvenPreviewDialog::show(this, std::make_shared<HierarchyPreviewSource>(*root),
                                     revisionArrangement());
}

QCoro::Task<> HierarchySection::openPreview() {
    const std::optional<HierarchyNode>& node = m_cubit.state().selectedHierarchyNode;
    // Ends without a dialog when nothing is chosen or the chosen node carries no content.
    if (!node || !node->content)
        co_return;
    co_await PreviewDialog::show(this, node->content->category, node->content->recipe,
                                 m_recipeOvenPreview);
}

// The one place that sets these texts, at construction and on each change of language; a new label
// needs its line here.
void HierarchySection::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_download->setLabel(texts.buttonDownload());
    m_empty->setText(texts.noAvailableCategories());
    m_ovenPreview->setLabel(texts.buttonOvenPreview());
    m_preview->setLabel(texts.buttonPreview());
}
