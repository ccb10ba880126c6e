#pragma once

#include "core/features/menu_transfer/cubit/state/menu_transfer_state.h"
#include "ui/shared/dialogs/content_dialog.h"

#include <QPointer>

class MenuTransferCubit;

// The history page's progress dialogs: the body follows the holder, the progress while it
// loads, then the outcome with the button that closes. Once closed, however, the holder's
// error is cleared.
class MenuTransferProgressDialog : public ContentDialog {
    Q_OBJECT
protected:
    struct Body {
        QString text;
        DialogContent::Variant variant = DialogContent::Variant::loading;
    };

    MenuTransferProgressDialog(const QString& title, MenuTransferCubit& cubit, QWidget* parent);

    // Opens the dialog, waits until it is closed, then clears the holder's error.
    static QCoro::Task<> showUntilClosed(MenuTransferProgressDialog* dialog);
    // Fills the body for the state current now; the subclass's constructor calls it first.
    void follow();

private:
    // The body while not loading and without an error.
    virtual Body successBody() const = 0;
    virtual QString loadingText() const = 0;
    Body bodyFor(const MenuTransferState& state) const;

    QPointer<MenuTransferCubit> m_cubit;
};
