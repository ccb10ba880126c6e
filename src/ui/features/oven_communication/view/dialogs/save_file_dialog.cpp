/*
 * Follows the download through the cubit's state and shows it as loading, success or error. The
 * caller supplies the success text through show(), and it is kept for the dialog's life.
 */
#include "ui/features/oven_communication/view/dialogs/save_file_dialog.h"

#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QPushButton>

SaveFileDialog::SaveFileDialog(OvenCommunicationCubit& cubit, const QString& successText,
                               QWidget* parent)
    : OvenCommunicationDialog(LocalizationsGetter::of(parent).fileSaved(), cubit, parent)
    , m_successText(successText) {
    setObjectName(QStringLiteral("SaveFileDialog"));
    // m_successText is already set by the initializer list, which matters when the download has
    // ended before the dialog is built: this first render() then shows it.
    render();
}

QCoro::Task<std::optional<bool>>
SaveFileDialog::show(QWidget* context, OvenCommunicationCubit& cubit, QString successText) {
    return answerOf<bool>(new SaveFileDialog(cubit, successText, context));
}

void SaveFileDialog::render() {
    // The error text is shown as the state holds it, without translation.
    const OvenCommunicationState& state = cubit().state();
    if (state.isLoading)
        showContent(
            LocalizationsGetter::of(this).downloading(), DialogContent::Variant::loading,
            [this](QWidget* parent) { return QList<QWidget*>{createCancelButton(parent)}; });
    else if (!state.errorMessage)
        showContent(m_successText, DialogContent::Variant::success);
    else
        showContent(*state.errorMessage, DialogContent::Variant::error);
}
