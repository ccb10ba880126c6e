/*
 * Offers the button that makes the loaded tree the latest revision. The button follows the cubit's
 * state through render; a click starts the upload in the cubit and then opens the success dialog
 * on the same cubit.
 */
#include "ui/features/menu_transfer/view/widgets/history_section_footer.h"

#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "ui/features/menu_transfer/view/dialogs/menu_transfer_success_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include <QEvent>
#include <QHBoxLayout>

HistorySectionFooter::HistorySectionFooter(MenuTransferCubit& cubit, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_useRevision(new StyledOutlinedIconButton(LocalizationsGetter::of(this).useRevision(),
                                                 QIcon(), this)) {
    setObjectName(QStringLiteral("HistorySectionFooter"));
    m_useRevision->setObjectName(QStringLiteral("useRevisionButton"));
    // The phone's buttons have a fixed width; a long label takes a second line.
    m_useRevision->setMaximumLines(2);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_useRevision);
    // The returned task is dropped: a QCoro task starts at once and keeps running without its
    // handle, so the click handler need not wait for the dialog.
    connect(m_useRevision, &QPushButton::clicked, this, [this] { useRevision(); });
    connect(&m_cubit, &CubitBase::stateChanged, this, &HistorySectionFooter::render);
    // Sets the button for the state that already holds, before any stateChanged arrives.
    render();
}

void HistorySectionFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_useRevision->setLabel(LocalizationsGetter::of(this).useRevision());
    QWidget::changeEvent(event);
}

void HistorySectionFooter::render() {
    const MenuTransferState& state = m_cubit.state();
    // Both conditions count: a loaded tree under a closed lock, or an open lock without a tree,
    // leaves the button disabled.
    m_useRevision->setEnabled(state.isEditingEnabled && state.hierarchyRoot.has_value());
}

// The upload has to start before the dialog is shown, since the dialog watches the cubit's state.
QCoro::Task<> HistorySectionFooter::useRevision() {
    // Not awaited: the dialog follows the upload from its first state on.
    m_cubit.useSelectedHierarchy();
    co_await MenuTransferSuccessDialog::show(this, m_cubit,
                                             LocalizationsGetter::of(this).revisionSetLatest());
}
