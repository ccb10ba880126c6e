/*
 * Turns the state of a transfer into one of four contents: fetching, sending, completed or failed.
 * show() builds the dialog and hands it to answerOf(), which gives the user's answer. render()
 * picks the content from the cubit's current state alone, so it can run again after any change.
 * While texts are sent it also keeps a label for the progress figure.
 */
#include "ui/features/oven_communication/view/dialogs/recipe_set_send_dialog.h"

#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "core/features/oven_communication/utils/transfer_error_text.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QPushButton>

RecipeSetSendDialog::RecipeSetSendDialog(OvenCommunicationCubit& cubit, QWidget* parent)
    : OvenCommunicationDialog(LocalizationsGetter::of(parent).buttonSendToOven(), cubit, parent) {
    setObjectName(QStringLiteral("RecipeSetSendDialog"));
    render();
}

QCoro::Task<std::optional<bool>> RecipeSetSendDialog::show(QWidget* context,
                                                           OvenCommunicationCubit& cubit) {
    // This is a plain function, not a coroutine: the dialog is built during the call, before the
    // returned task is awaited.
    return answerOf<bool>(new RecipeSetSendDialog(cubit, context));
}

// The outcome waits for the end of the transfer: the last text may still be refused.
void RecipeSetSendDialog::render() {
    const OvenCommunicationState& state = cubit().state();
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // Loading is tested before the error, so an error message present during a transfer is not
    // shown until loading ends.
    if (state.isLoading && state.data.isEmpty()) {
        showContent(texts.downloading(), DialogContent::Variant::loading, [this](QWidget* parent) {
            return QList<QWidget*>{createCancelButton(parent)};
        });
    } else if (state.isLoading) {
        showContent(texts.sendingData(), DialogContent::Variant::loading, [this](QWidget* parent) {
            // showContent() runs this factory with the parent for the new widgets; the QPointer
            // turns null by itself when the label is destroyed.
            m_progress = new QLabel(parent);
            m_progress->setObjectName(QStringLiteral("progressFigure"));
            m_progress->setAlignment(Qt::AlignCenter);
            m_progress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            return QList<QWidget*>{m_progress, createCancelButton(parent)};
        });
        // The label exists only after showContent() has run the factory, so its text is set
        // afterwards. With index 3 of 12 texts, the bar below gets setProgress(3, 12).
        if (m_progress)
            m_progress->setText(state.progressFigure());
        // The bar shows the same share of the texts as the figure.
        content()->setProgress(state.currentDataIndex, static_cast<int>(state.data.size()));
    } else if (!state.errorMessage) {
        showContent(texts.transferCompleted(), DialogContent::Variant::success);
    } else {
        showContent(transferErrorText(*state.errorMessage, texts), DialogContent::Variant::error);
    }
}
