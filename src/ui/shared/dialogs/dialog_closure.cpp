#include "ui/shared/dialogs/dialog_closure.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QDialog>
#include <QPointer>

namespace {

// Outlives the dialog, so that waiting for it also ends when the dialog is destroyed. Says
// closed() once only: the waiting coroutine resumes in a later turn, and a second queued
// resumption (a dialog that finished and was destroyed in the same turn) would reach a
// coroutine that is gone by then.
class DialogClosure : public QObject {
    Q_OBJECT
public:
    explicit DialogClosure(QDialog* dialog)
        : QObject(QCoreApplication::instance()) {
        connect(dialog, &QDialog::finished, this, &DialogClosure::close);
        connect(dialog, &QObject::destroyed, this, &DialogClosure::close);
    }

signals:
    void closed();

private:
    void close() {
        if (m_closed)
            return;
        m_closed = true;
        emit closed();
    }

    bool m_closed = false;
};

} // namespace

QCoro::Task<bool> openUntilFinished(QDialog* dialog) {
    QPointer<QDialog> guard(dialog);
    auto* closure = new DialogClosure(dialog);
    dialog->open();
    co_await qCoro(closure, &DialogClosure::closed);
    closure->deleteLater();
    co_return !guard.isNull();
}

#include "dialog_closure.moc"
