/*
 * Shows a success-styled text that asks for the oven to be active, and lets the caller wait until
 * the dialog is closed. The text depends only on the language: render() reads nothing from the
 * cubit's state.
 */
#include "ui/features/oven_communication/view/dialogs/oven_communication_initialize_information_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

OvenCommunicationInitializeInformationDialog::OvenCommunicationInitializeInformationDialog(
    OvenCommunicationCubit& cubit, QWidget* parent)
    : OvenCommunicationDialog(LocalizationsGetter::of(parent).initializeOven(), cubit, parent) {
    setObjectName(QStringLiteral("OvenCommunicationInitializeInformationDialog"));
    // Called here and not left to the base constructor, where a virtual call would not reach this
    // class's render().
    render();
}

QCoro::Task<> OvenCommunicationInitializeInformationDialog::show(QWidget* context,
                                                                 OvenCommunicationCubit& cubit) {
    co_await openUntilClosed(new OvenCommunicationInitializeInformationDialog(cubit, context));
}

void OvenCommunicationInitializeInformationDialog::render() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    showContent(texts.makeSureTheOvenIsActive().toUpper() + QStringLiteral("\n\n") +
                    texts.ovenInstruction(),
                DialogContent::Variant::success);
}
