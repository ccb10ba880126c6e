/*
 * Binds the revision table to the cubit's state. Each stateChanged runs render, which hands the
 * list and the chosen revision to the model and decides whether the header and the empty text
 * show; a tap goes the other way, from the table's row through the model's revision to the cubit.
 * Taps change nothing here directly: the highlight moves only when the cubit reports a new state.
 */
#include "ui/features/menu_transfer/view/widgets/history_section.h"

#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "ui/features/menu_transfer/view/widgets/history_table_model.h"
#include "ui/features/menu_transfer/view/widgets/history_table_view.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

// The empty label is a child of the table's viewport, so m_table has to be declared, and thereby
// constructed, before m_empty.
HistorySection::HistorySection(MenuTransferCubit& cubit, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_model(new HistoryTableModel(this))
    , m_table(new HistoryTableView(this))
    , m_empty(new QLabel(m_table->viewport()))
    , m_layoutMode(new LayoutModeWatcher(this)) {
    setObjectName(QStringLiteral("HistorySection"));
    m_table->setModel(m_model);
    m_empty->setObjectName(QStringLiteral("noAvailableHistoryItems"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    // Centred in the table's body, under the header.
    auto* body = new QVBoxLayout(m_table->viewport());
    body->addWidget(m_empty);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_table);

    connect(m_table, &HistoryTableView::rowTapped, this,
            [this](int row) { m_cubit.selectRecipeHistory(m_model->revisionAt(row)); });
    connect(&m_cubit, &CubitBase::stateChanged, this, &HistorySection::render);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, m_table,
            &HistoryTableView::setMobile);
    // The connection covers later changes only; the mode at construction is applied here.
    m_table->setMobile(m_layoutMode->isMobile());
    retranslate();
    render();
}

void HistorySection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HistorySection::render() {
    const MenuTransferState& state = m_cubit.state();
    const std::optional<QList<RecipeHistory>>& revisions = state.recipeHistories;
    // A missing list becomes an empty one for the model; the difference shows only in the header
    // below.
    m_model->setRevisions(revisions.value_or(QList<RecipeHistory>()));
    // Must follow setRevisions: a reset clears the chosen row, and the row is looked up in the new
    // list.
    m_model->setChosen(state.selectedRecipeHistory);
    // No list at all shows the text alone; an empty one shows it under the header.
    m_table->horizontalHeader()->setVisible(revisions.has_value());
    m_empty->setVisible(!revisions || revisions->isEmpty());
}

void HistorySection::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_model->setHeaderTexts(
        {texts.dateTime(), texts.categoryCount(), texts.recipeCount(), texts.version()});
    m_empty->setText(texts.noAvailableHistoryItems());
}
