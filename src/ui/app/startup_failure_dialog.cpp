#include "ui/app/startup_failure_dialog.h"

#include "core/app/cubit/state/app_cubit_state.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/dialog_closure.h"

#include <QGuiApplication>
#include <QPushButton>

StartupFailureDialog::StartupFailureDialog(const QString& failure, QWidget* parent)
    : QMessageBox(parent) {
    setObjectName(QStringLiteral("StartupFailureDialog"));
    // No root set the interface language yet; it is the one every run starts in.
    setLocale(AppCubitState{}.locale);
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setIcon(QMessageBox::Critical);
    setWindowTitle(texts.appBarTitle());
    // Plain text: the error may quote a configuration value.
    setTextFormat(Qt::PlainText);
    setText(texts.startupFailed() + QStringLiteral("\n\n") + failure);
    m_ok = addButton(texts.ok(), QMessageBox::AcceptRole);
    setDefaultButton(m_ok);
}

QCoro::Task<> StartupFailureDialog::show(QString failure) {
    auto* dialog = new StartupFailureDialog(failure);
    if (co_await openUntilFinished(dialog))
        dialog->deleteLater();
}

bool StartupFailureDialog::hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}
