/*
 * Builds the row of upload, send and optional export buttons and keeps it in step with the cubit.
 * Each stateChanged signal runs render(), which decides from the cubit's state whether upload and
 * send can be pressed, while retranslate() sets their labels at construction and on a language
 * change. A click starts one of two coroutines, upload() or sendToOven(). Both can outlast the
 * click by a long way, so what they use after a co_await has to survive the footer.
 */
#include "ui/features/oven_settings/view/widgets/oven_settings_page_footer.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "ui/features/oven_settings/view/dialogs/oven_settings_upload_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/page_footer.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

OvenSettingsPageFooter::OvenSettingsPageFooter(OvenSettingsCubit& cubit,
                                               const OvenSettingsActions& actions, bool isMobile,
                                               QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_sendToOven(actions.sendToOven)
    , m_upload(new StyledOutlinedIconButton(QString()))
    , m_send(new StyledOutlinedIconButton(QString())) {
    setObjectName(QStringLiteral("ovenSettingsFooter"));
    m_upload->setObjectName(QStringLiteral("cloudUploadButton"));
    m_send->setObjectName(QStringLiteral("sendToOvenButton"));
    m_upload->setFillsWidth(isMobile);
    m_send->setFillsWidth(isMobile);
    // The order of this list is handed to the bar: upload, send, then export if the actions supply
    // a factory for it. Without one, m_export keeps its nullptr.
    QList<QWidget*> buttons{m_upload, m_send};
    if (actions.exportButton) {
        m_export = actions.exportButton(this);
        buttons.append(m_export);
    }
    m_bar = new PageFooter(buttons, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);

    // The returned task is dropped. QCoro starts a coroutine at once and lets it run on without
    // its task object, so the click handler returns at the first suspension.
    connect(m_upload, &QPushButton::clicked, this, [this] { upload(); });
    connect(m_send, &QPushButton::clicked, this, [this] { sendToOven(); });
    connect(&m_cubit, &CubitBase::stateChanged, this, &OvenSettingsPageFooter::render);
    retranslate();
    // The signal reports only later changes, so the state the cubit already has is applied once by
    // hand.
    render();
}

void OvenSettingsPageFooter::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void OvenSettingsPageFooter::render() {
    const OvenSettingsCubitState& state = m_cubit.state();
    m_upload->setEnabled(!state.isLoading && state.oven.has_value());
    // An empty handler converts to false, so the button stays disabled for good when the actions
    // bring no sendToOven.
    m_send->setEnabled(!state.isLoading && m_sendToOven);
}

void OvenSettingsPageFooter::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_upload->setLabel(texts.buttonCloudUpload());
    m_send->setLabel(texts.buttonSendToOven());
}

QCoro::Task<> OvenSettingsPageFooter::upload() {
    // Not awaited here: the dialog shows the upload's progress and waits for its answer.
    QCoro::Task<> running = m_cubit.saveSettings();
    // The save has already started when the dialog opens. A QCoro task can only be moved, so the
    // dialog takes it over, and nothing after this line touches the footer.
    co_await OvenSettingsUploadDialog::show(this, m_cubit, std::move(running));
}

// The oven gets the settings the back-end holds, so edits that were not uploaded would not
// reach it: the user decides whether to send the stored settings all the same.
QCoro::Task<> OvenSettingsPageFooter::sendToOven() {
    // Calling an empty std::function throws, so this check holds even if the coroutine is reached
    // without the button.
    if (!m_sendToOven)
        co_return;
    if (m_cubit.state().hasUnsavedEdits()) {
        // The footer can be destroyed while the question is open. The coroutine then resumes with
        // a null self and must leave before it reads a member.
        QPointer<OvenSettingsPageFooter> self(this);
        const AppLocalizations& texts = LocalizationsGetter::of(this);
        // See CODING_STYLE.md, "GCC 12 and co_await".
        auto question = GenericDialog::ask(this, texts.ok(), texts.sendStoredSettingsQuestion(),
                                           texts.buttonSendToOven());
        const bool confirmed = co_await std::move(question);
        if (!self || !confirmed)
            co_return;
    }
    // A copy: the handler runs on even if the footer goes meanwhile.
    const auto send = m_sendToOven;
    co_await send(this);
}
