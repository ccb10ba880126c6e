/*
 * Ties a dialog to a transfer holder for as long as it is open. State changes lead to render, and
 * closing leads to onFinished, which ends the following before it clears the error.
 */
#include "ui/features/oven_communication/view/dialogs/oven_communication_dialog.h"

#include "core/features/oven_communication/cubit/oven_communication_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"

#include <QPushButton>

OvenCommunicationDialog::OvenCommunicationDialog(const QString& title,
                                                 OvenCommunicationCubit& cubit, QWidget* parent)
    : ContentDialog(title, parent)
    , m_cubit(cubit) {
    // Connected before the subclass is built, so the holder's state must not change during
    // construction: render would run before the subclass has its widgets.
    m_following = connect(&m_cubit, &CubitBase::stateChanged, this, [this] { render(); });
    connect(this, &QDialog::finished, this, &OvenCommunicationDialog::onFinished);
}

QPushButton* OvenCommunicationDialog::createCancelButton(QWidget* parent) {
    auto* button = new QPushButton(LocalizationsGetter::of(this).cancel(), parent);
    button->setObjectName(QStringLiteral("cancelButton"));
    connect(button, &QPushButton::clicked, this, [this] { finishWith(false); });
    return button;
}

// A closed dialog no longer follows the holder, so clearing the error changes nothing here.
void OvenCommunicationDialog::onFinished() {
    disconnect(m_following);
    m_cubit.clearError();
}
