#pragma once

#include "ui/shared/dialogs/content_dialog.h"

#include <QPointer>

class CategoryCubit;
struct CategoryCubitState;

// The menu editor's download and upload dialogs: the body follows the state holder, the
// progress while it loads, then the outcome with the button that closes. Closing clears the
// holder's errors.
class CategoryProgressDialog : public ContentDialog {
    Q_OBJECT
public:
    struct Body {
        QString text;
        DialogContent::Variant variant = DialogContent::Variant::loading;
    };

protected:
    CategoryProgressDialog(const QString& title, CategoryCubit& cubit, QWidget* parent);

    // Opens the dialog, waits until it is closed, then clears the errors.
    static QCoro::Task<> showUntilClosed(CategoryProgressDialog* dialog);
    // Fills the body for the state current now; called by the subclass's constructor.
    void follow();

private:
    virtual Body bodyFor(const CategoryCubitState& state) const = 0;

    QPointer<CategoryCubit> m_cubit;
};
