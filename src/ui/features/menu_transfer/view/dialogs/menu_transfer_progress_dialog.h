#pragma once

#include "core/features/menu_transfer/cubit/state/menu_transfer_state.h"
#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <QPointer>

class MenuTransferCubit;
class QLabel;
class QVBoxLayout;

// The frame of the history page's progress dialogs: at most 400 wide, the title in bold
// capitals, a divider and a body between 150 and 350 high that follows the holder: the
// progress while it loads, then the outcome with the button that closes. It cannot be closed
// while it loads. Once closed, however, the holder's error is cleared.
class MenuTransferProgressDialog : public DialogHost {
    Q_OBJECT
public:
    static constexpr int maximumWidth = 400;
    static constexpr int minimumBodyHeight = 150;
    static constexpr int maximumBodyHeight = 350;

    QLabel* titleLabel() const { return m_title; }
    DialogContent* content() const { return m_content; }

    void reject() override;

protected:
    struct Body {
        QString text;
        DialogContent::Variant variant = DialogContent::Variant::loading;

        bool operator==(const Body&) const = default;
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
    QLabel* m_title;
    QVBoxLayout* m_body;
    DialogContent* m_content = nullptr;
    Body m_shown;
};
