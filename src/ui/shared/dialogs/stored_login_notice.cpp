#include "ui/shared/dialogs/stored_login_notice.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/dialogs/generic_dialog.h"

#include <QWidget>

void StoredLoginNotice::showUnlessForgotten(QWidget* context, bool forgotten) {
    if (forgotten || !context)
        return;
    QWidget* window = context->window();
    // Not awaited: the log-out has ended; the dialog only tells.
    GenericDialog::showError(window, LocalizationsGetter::of(window).storedLoginKept());
}
