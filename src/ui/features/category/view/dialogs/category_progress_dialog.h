#pragma once

#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/titled_dialog.h"

#include <QPointer>

class CategoryCubit;
struct CategoryCubitState;

// The frame of the menu editor's download and upload dialogs: a title in capitals and a body
// that follows the state holder, the progress while it loads, then the outcome with the
// button that closes. It cannot be closed while it loads. Closing clears the holder's errors.
class CategoryProgressDialog : public TitledDialog {
    Q_OBJECT
public:
    struct Body {
        QString text;
        DialogContent::Variant variant = DialogContent::Variant::loading;

        bool operator==(const Body&) const = default;
    };

    DialogContent* content() const { return m_content; }

    void reject() override;

protected:
    CategoryProgressDialog(const QString& title, CategoryCubit& cubit, QWidget* parent);

    // Opens the dialog, waits until it is closed, then clears the errors.
    static QCoro::Task<> showUntilClosed(CategoryProgressDialog* dialog);
    // Fills the body for the state current now; called by the subclass's constructor.
    void follow();

private:
    virtual Body bodyFor(const CategoryCubitState& state) const = 0;

    QPointer<CategoryCubit> m_cubit;
    QWidget* m_bodyFrame;
    DialogContent* m_content = nullptr;
    Body m_body;
};
